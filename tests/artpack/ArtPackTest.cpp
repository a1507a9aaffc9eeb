// The generated pack holds every file the game loads, in sizes its layout
// works with; its particle files parse with the engine's reader; its sounds
// are real; and the same seed gives the same bytes whatever the threads.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/particles/EmbeddedImage.h"
#include "engine/particles/EmitterConfig.h"
#include "engine/render/PackIndex.h"
#include "engine/render/Texture.h"
#include "game/top/LevelPlaces.h"
#include "tests/harness/TempDir.h"
#include "tools/artpack/AssetTable.h"
#include "tools/artpack/Atlas.h"
#include "tools/artpack/Formats.h"
#include "tools/artpack/Generator.h"

namespace {

namespace fs = std::filesystem;
using testing_support::TempDir;

// Quoted file names the game writes rather than loads.
const std::set<std::string> kNotAssets = {"imageNameToSave.png"};

// The suite makes one pack and its TEST_F tests share it, since generating it for each test would
// repeat the whole run. The tests only read from this pack; one that needs to write or to generate
// again uses a TempDir of its own, so the tests stay independent of their order.
class ArtPack : public ::testing::Test {
protected:
    // Runs once before the first test. Only the folder and the contact sheet are set, so seed and
    // threads keep the defaults of GenerateOptions. Failures are stored rather than asserted here,
    // which leaves IsMadeWithoutFailures to report them under its own name.
    static void SetUpTestSuite() {
        dir_ = new TempDir();
        art::GenerateOptions opt;
        opt.outDir = dir_->path();
        opt.contactSheet = false;
        const art::GenerateReport r = art::generatePack(art::allAssets(), opt);
        failed_ = r.failed;
    }
    static void TearDownTestSuite() {
        delete dir_;
        dir_ = nullptr;
    }
    // Takes a name relative to the pack's root, so an atlas page is reached by the "atlas/..."
    // form that packNames returns.
    static std::string path(const std::string& name) { return (*dir_) / name; }
    // The set sorts the names, so loops over the pack run and report in the same order whatever
    // order the file system lists its entries in.
    static std::set<std::string> packNames() {
        std::set<std::string> names;
        // Files, named from the pack's root ("atlas/GV-0.png").
        for (const auto& e : fs::recursive_directory_iterator(dir_->path()))
            if (e.is_regular_file()) names.insert(fs::relative(e.path(), dir_->path()).string());
        return names;
    }
    // An ASSERT can't be used in a function that returns a value, so a failed load is reported and
    // the test runs on with whatever loadPng left in the picture. Callers that index into the
    // pixels therefore check the width first.
    static eng::Image image(const std::string& name) {
        eng::Image img;
        std::string why;
        EXPECT_TRUE(eng::loadPng(path(name), img, &why)) << name << ": " << why;
        return img;
    }
    // The pack's index; empty after a failure it reports.
    static eng::PackIndex packIndex() {
        std::string text, why;
        eng::PackIndex index;
        EXPECT_TRUE(eng::Files::readAll(path("pack-index.txt"), text));
        EXPECT_TRUE(index.parse(text, &why)) << why;
        return index;
    }

    // Static because GoogleTest builds a new fixture object for each test; members of the object
    // would not outlive the first one.
    static TempDir* dir_;
    static std::vector<std::string> failed_;
};
TempDir* ArtPack::dir_ = nullptr;
std::vector<std::string> ArtPack::failed_;

// Every quoted asset name in the game's sources; "%d" stands for a number.
std::set<std::string> namesTheGameLoads() {
    std::set<std::string> names;
    // Matches a whole string literal made of these characters alone, with capture 1 the name
    // without its quotes. A literal with a space or a slash in it, such as "PhotoShoot Next.png",
    // does not match and so is not looked for in the pack.
    const std::regex quoted("\"([A-Za-z0-9_%.\\-]+\\.(png|mp3|plist|ttf))\"");
    for (const auto& e : fs::recursive_directory_iterator(fs::path(TARVELLE_SOURCE_DIR) / "game")) {
        const std::string ext = e.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        std::string text;
        // An unreadable source is passed over without a report; the caller's floor on the number
        // of names is what catches a scan that came up short.
        if (!eng::Files::readAll(e.path().string(), text)) continue;
        // The iterator refers into text and does not copy it, so text has to stay alive and
        // unchanged until the loop ends.
        for (std::sregex_iterator it(text.begin(), text.end(), quoted), end; it != end; ++it)
            if (!kNotAssets.count((*it)[1])) names.insert((*it)[1]);
    }
    return names;
}

// Turns a name with "%d" in it into an expression for the whole file name: "GV_Panel%d_UI%d.png"
// becomes "GV_Panel[0-9]+_UI[0-9]+\.png", which matches GV_Panel2_UI10.png.
std::regex patternOf(const std::string& name) {
    std::string re;
    for (size_t i = 0; i < name.size(); ++i) {
        if (name.compare(i, 2, "%d") == 0) {
            re += "[0-9]+";
            // Steps over the "d"; the loop's own increment steps over the "%".
            ++i;
        } else if (std::isalnum(static_cast<unsigned char>(name[i])) || name[i] == '_') {
            re += name[i];
        } else {
            // Punctuation is escaped so that "." matches a dot and not any character. Letters and
            // digits must stay bare, because a backslash would give some of them another meaning:
            // "\d" is any digit.
            re += std::string("\\") + name[i];
        }
    }
    return std::regex(re);
}

// The message is evaluated only when the expectation fails, so front() is not called on an empty
// vector.
TEST_F(ArtPack, IsMadeWithoutFailures) { EXPECT_TRUE(failed_.empty()) << failed_.front(); }

TEST_F(ArtPack, HoldsEveryNameTheGameLoads) {
    const std::set<std::string> game = namesTheGameLoads();
    ASSERT_GT(game.size(), 20u) << "the scan of game/ found too little to mean anything";
    const std::set<std::string> pack = packNames();
    for (const std::string& name : game) {
        const std::regex re = patternOf(name);
        bool found = false;
        // regex_match has to cover the entire name. The scanned names hold no slash, so a file in
        // a subfolder can't stand in for one missing from the root. For a "%d" name one matching
        // file is enough here; NumberedFamiliesAreWhole checks full ranges.
        for (const std::string& p : pack) found = found || std::regex_match(p, re);
        EXPECT_TRUE(found) << "the game loads \"" << name << "\" but the pack has no such file";
    }
}

TEST_F(ArtPack, NumberedFamiliesAreWhole) {
    // the ranges the scenes count through
    struct Family {
        // A format with one number has 0 to 0 as its second range, so the inner loop runs once for
        // it. With two numbers each pair is checked: panels 1 to 4 by designs 1 to 10 make 40
        // names.
        std::string format;
        int firstA, lastA, firstB, lastB;
    };
    const Family families[] = {
        {"Level%d.png", 1, 10, 0, 0},         {"LevelName%d.png", 1, 10, 0, 0},     {"Sparkle_%d.mp3", 2, 4, 0, 0},
        {"GV_PanelButton%d.png", 1, 4, 0, 0}, {"GV_Panel%d_UI%d.png", 1, 4, 1, 10}, {"GV_hair%d.png", 1, 2, 0, 0},
    };
    const std::set<std::string> pack = packNames();
    for (const Family& f : families) {
        for (int a = f.firstA; a <= f.lastA; ++a) {
            for (int b = f.firstB; b <= f.lastB; ++b) {
                char name[64];
                // Both numbers are passed for either kind of format; printf ignores arguments left
                // over, so a format with a single "%d" uses just the first.
                std::snprintf(name, sizeof name, f.format.c_str(), a, b);
                EXPECT_TRUE(pack.count(name)) << name;
            }
        }
    }
}

TEST_F(ArtPack, ImagesDecodeInSizesTheLayoutNeeds) {
    // Every image decodes as a PNG of its table's size.
    for (const art::Asset& a : art::allAssets()) {
        if (a.kind != art::AssetKind::Image) continue;
        const eng::Image img = image(a.name);
        EXPECT_GT(img.width, 0) << a.name;
        // Four bytes for each pixel: the later tests find a pixel at (y * width + x) * 4 and its
        // alpha 3 bytes on, which holds only with this size.
        EXPECT_EQ(img.rgba.size(), static_cast<size_t>(img.width) * img.height * 4) << a.name;
    }
    // The sizes the scenes' positions and hit tests rest on.
    struct Rule {
        // The shorter side must reach minSide and neither side may pass its maximum. A minSide of
        // 0 marks a background instead, whose size must equal maxW by maxH exactly.
        std::vector<std::string> names;
        int minSide, maxW, maxH;
        const char* why;
    };
    const Rule rules[] = {
        {{"LoadingScreen.png", "MS_background.png", "Levelbg.png", "GV_bg.png"},
         0,
         768,
         1024,
         "backgrounds fill the portrait design size"},
        {{"more-appss.png", "RateUs.png", "Sound-On.png", "Sound-OFF.png", "share.png"},
         80,
         105,
         105,
         "the title's row buttons stand 105 apart"},
        {{"setting_Menu.png", "setting_next.png", "Setting_Camera.png", "home.png"},
         90,
         100,
         100,
         "the camera button stands 100 below the menu button"},
        {{"GV_PanelButton1.png", "GV_PanelButton2.png", "GV_PanelButton3.png", "GV_PanelButton4.png"},
         120,
         200,
         200,
         "the garland panel buttons stand 200 apart"},
        {{"VideoLock.png"}, 40, 72, 72, "the lock badge sits inside any item it covers"},
    };
    for (const Rule& r : rules) {
        for (const std::string& name : r.names) {
            const eng::Image img = image(name);
            EXPECT_LE(img.width, r.maxW) << name << ": " << r.why;
            EXPECT_LE(img.height, r.maxH) << name << ": " << r.why;
            EXPECT_GE(std::min(img.width, img.height), r.minSide) << name << ": " << r.why;
            // For backgrounds the upper bounds alone would let a smaller picture through and leave
            // part of the screen bare, so equality is required as well.
            if (r.minSide == 0) {
                EXPECT_EQ(img.width, r.maxW) << name << ": " << r.why;
                EXPECT_EQ(img.height, r.maxH) << name << ": " << r.why;
            }
        }
    }
    // Each level button, at the map's scale of 0.9, is a finger-sized target.
    for (int i = 1; i <= 10; ++i) {
        const eng::Image img = image("Level" + std::to_string(i) + ".png");
        // In the picture's own pixels this asks for a width from 98 (98 * 0.9 = 88.2) to 222 (222
        // * 0.9 = 199.8).
        EXPECT_GE(img.width * 0.9, 88) << i;
        EXPECT_LE(img.width * 0.9, 200) << i;
    }
}

TEST_F(ArtPack, LayeredPartsAreTransparentAroundTheirStrokes) {
    // Garlands and hair lie over the bride: their corners must show her through.
    for (const char* name : {"GV_hair1.png", "GV_hair2.png", "GV_Panel1_UI1.png", "GV_Panel2_UI5.png",
                             "GV_Panel3_UI10.png", "GV_Panel4_UI7.png", "VideoLock.png"}) {
        const eng::Image img = image(name);
        // Must stop the test here: with no pixels, size() - 4 below would wrap round to a huge
        // index.
        ASSERT_GT(img.width, 0) << name;
        // Byte offsets of the last pixel and of the last pixel in the top row; adding 3 gives the
        // alpha. In a picture 10 wide rowEnd is 36, so the top right corner's alpha is byte 39.
        const size_t last = img.rgba.size() - 4, rowEnd = static_cast<size_t>(img.width - 1) * 4;
        EXPECT_EQ(img.rgba[3], 0) << name;
        EXPECT_EQ(img.rgba[last + 3], 0) << name;
        EXPECT_EQ(img.rgba[rowEnd + 3], 0) << name;
        size_t opaque = 0;
        // Starts at the first alpha byte and steps a pixel at a time; the comparison adds 1 or 0.
        for (size_t i = 3; i < img.rgba.size(); i += 4) opaque += img.rgba[i] > 200;
        // More than a twentieth of the pixels must be nearly solid: over 1000 of the 20000 in a
        // 200 by 100 picture. Without this an entirely clear picture would pass the corner checks.
        EXPECT_GT(opaque, img.rgba.size() / 4 / 20) << name << " is nearly empty";
    }
}

TEST_F(ArtPack, DesignsOfAPanelDiffer) {
    for (int panel = 1; panel <= 4; ++panel) {
        // Keyed by the pixels, so emplace refuses a picture already seen and hands back the entry
        // with the earlier design's number for the message. The map is new for each panel: only
        // designs of the same panel are compared.
        std::map<std::vector<uint8_t>, int> seen;
        for (int d = 1; d <= 10; ++d) {
            const std::string name = "GV_Panel" + std::to_string(panel) + "_UI" + std::to_string(d) + ".png";
            const auto [it, fresh] = seen.emplace(image(name).rgba, d);
            EXPECT_TRUE(fresh) << name << " is the same picture as design " << it->second;
        }
    }
}

TEST_F(ArtPack, ParticleFilesParseWithTheEngineAndCarryTheirImage) {
    for (const char* name : {"ToolCompleteParticle.plist", "PhaseCompleteParticle.plist", "ToolCompletion.plist"}) {
        std::string xml, why;
        // The checks below read cfg, which means nothing unless the file was read and parsed, so
        // these two steps end the test on failure while the value checks only report.
        ASSERT_TRUE(eng::Files::readAll(path(name), xml)) << name;
        eng::EmitterConfig cfg;
        ASSERT_TRUE(eng::parseEmitterConfig(xml, cfg, &why)) << name << ": " << why;
        EXPECT_GT(cfg.maxParticles, 0) << name;
        EXPECT_GT(cfg.life, 0) << name;
        EXPECT_GT(cfg.emissionRate, 0) << name;
        EXPECT_GT(cfg.startSize, 0) << name;
        EXPECT_GT(cfg.startColor.a, 0) << name;
        // The texture is present twice, as a file next to the plist and as data inside it. Both
        // must decode to the same pixels, so the effect looks the same whichever copy a loader
        // takes.
        EXPECT_TRUE(fs::exists(path(cfg.textureFile))) << name << ": " << cfg.textureFile;
        eng::Image embedded;
        EXPECT_TRUE(eng::decodeEmbeddedImage(cfg.textureData, embedded, &why)) << name << ": " << why;
        const eng::Image beside = image(cfg.textureFile);
        EXPECT_EQ(embedded.rgba, beside.rgba) << name << ": embedded and beside images differ";
    }
    // mirrored vertically above the top edge, the celebration must move down into the screen
    std::string xml;
    ASSERT_TRUE(eng::Files::readAll(path("PhaseCompleteParticle.plist"), xml));
    eng::EmitterConfig phase;
    ASSERT_TRUE(eng::parseEmitterConfig(xml, phase));
    // The vertical speed after one second: the launch speed's vertical part plus one second of
    // gravity. An angle of 90 with speed 100 and gravity -50 gives 50 and passes; gravity -150
    // would give -50 and fail. Positive is up in the file's axes, which the mirroring turns into
    // down.
    EXPECT_GT(std::sin(phase.angle * M_PI / 180) * phase.speed + phase.gravity.y, 0);
}

TEST_F(ArtPack, SoundsAreAudibleFiniteAndTheMusicLoops) {
    // Peaks are fractions of full scale. The music is held to a lower range than the effects, 0.2
    // to 0.6 against 0.6 to 1.0, so that taps stay audible over it.
    struct Limit {
        double maxSeconds;
        double peakMin, peakMax;
    };
    const std::map<std::string, Limit> limits = {
        {"TapItem.mp3", {0.08, 0.6, 1.0}}, {"TapButton.mp3", {0.15, 0.6, 1.0}}, {"ViewDone.mp3", {1.5, 0.6, 1.0}},
        {"camera.mp3", {0.5, 0.6, 1.0}},   {"music.mp3", {40.0, 0.2, 0.6}},
    };
    for (const art::Asset& a : art::allAssets()) {
        if (a.kind != art::AssetKind::Sound) continue;
        // The samples are made again here and measured before any MP3 encoding. The random source
        // is built anew from the seed 1 and the asset's name, so the draws of one sound don't
        // shift those of the next.
        art::Rng rng = art::Rng::forAsset(1, a.name);
        const art::Samples s = a.makeSound(rng);
        // Also guards front() and back() in the seam check, which need at least one sample.
        ASSERT_FALSE(s.empty()) << a.name;
        bool finite = true;
        // Folded into one flag, so a broken sound gives one report instead of one for each bad
        // sample.
        for (float v : s) finite = finite && std::isfinite(v);
        EXPECT_TRUE(finite) << a.name;
        const double seconds = static_cast<double>(s.size()) / art::kSampleRate, peak = art::peakOf(s);
        const auto it = limits.find(a.name);
        // A sound without an entry above gets the general limits: at most 2 seconds, with a peak
        // from 0.6 to 1.0.
        const Limit lim = it != limits.end() ? it->second : Limit{2.0, 0.6, 1.0};
        EXPECT_LE(seconds, lim.maxSeconds) << a.name;
        EXPECT_GE(peak, lim.peakMin) << a.name;
        EXPECT_LE(peak, lim.peakMax) << a.name;
        if (a.name == "music.mp3") {
            EXPECT_GE(seconds, 20.0);
            // the seam: the step from the last sample to the first is no larger than a normal step
            double largest = 0;
            // Widened to double before subtracting. If the largest step between neighbours is
            // 0.08, a jump of 0.05 from the last sample back to the first passes and one of 0.3
            // fails.
            for (size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(double(s[i]) - s[i - 1]));
            EXPECT_LE(std::fabs(double(s.front()) - s.back()), largest) << "the loop clicks";
        }
        // the file is an MP3 that starts with its info frame
        std::string bytes;
        ASSERT_TRUE(eng::Files::readAll(path(a.name), bytes)) << a.name;
        ASSERT_GT(bytes.size(), 400u) << a.name;
        // An MPEG audio frame opens with eleven set bits: all of the first byte and the top three
        // of the second. A file that began with an ID3 tag would fail here. The casts matter
        // because char may be signed, and then 0xFF would compare as -1.
        EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFF) << a.name;
        EXPECT_EQ(static_cast<uint8_t>(bytes[1]) & 0xE0, 0xE0) << a.name;
        EXPECT_NE(bytes.find("Info", 0), std::string::npos) << a.name;
    }
}

TEST_F(ArtPack, SameSeedGivesTheSameBytesWhateverTheThreads) {
    TempDir again;
    art::GenerateOptions opt;
    opt.outDir = again.path();
    // The shared pack was made with the default thread setting, and this one on a single thread.
    // The other options must match the suite's, or the two folders would differ for reasons other
    // than threads.
    opt.threads = 1;
    opt.contactSheet = false;
    ASSERT_TRUE(art::generatePack(art::allAssets(), opt).failed.empty());
    for (const std::string& name : packNames()) {
        std::string a, b;
        ASSERT_TRUE(eng::Files::readAll(path(name), a)) << name;
        ASSERT_TRUE(eng::Files::readAll(again / name, b)) << name;
        // Compared inside EXPECT_TRUE so that a mismatch prints the file's name and not two files'
        // worth of binary data.
        EXPECT_TRUE(a == b) << name << " differs between two runs";
    }
}

// ---- the henna levels: limbs, designs, ornaments, the waist -------------------

// Where a scene shows a sprite: centre, scales (negative mirrors) and the
// engine's clockwise rotation in degrees.
struct Placed {
    // In the tables below this may hold a format such as "LD_Panel2_UI%d.png", filled in for each
    // design, or be empty where the picture's name is built separately; the geometry functions
    // don't read it.
    std::string name;
    double x, y, sx = 1, sy = 1, rotation = 0;
};

// A design point (y up).
struct Dot {
    double x, y;
};

// Where the pixel (px, py) of a picture lands in the design when the
// picture stands where `o` puts it.
Dot landing(const eng::Image& img, const Placed& o, int px, int py) {
    const double a = o.rotation * M_PI / 180;
    // Offsets from the picture's middle to the pixel's centre, hence the half pixel. Rows count
    // down while the design's y goes up, so the vertical term is reversed. Pixel (0, 0) of a 100
    // by 100 picture placed at (200, 300), unscaled and unturned, lands at (150.5, 349.5).
    const double lx = (px + 0.5 - img.width / 2.0) * o.sx, ly = (img.height / 2.0 - py - 0.5) * o.sy;
    // Scaling comes before turning, as mirrored and turned pieces need. A turn of 90 takes a point
    // 10 to the right of the middle to 10 below it, which is clockwise with y up.
    return {o.x + lx * std::cos(a) + ly * std::sin(a), o.y - lx * std::sin(a) + ly * std::cos(a)};
}

// The design points where a placed picture is opaque, every other pixel.
std::vector<Dot> drawnDots(const eng::Image& img, const Placed& o) {
    std::vector<Dot> dots;
    // Stepping by two both ways samples a quarter of the pixels. The alpha limit of 160 leaves
    // faint stroke edges out of the measurements.
    for (int py = 0; py < img.height; py += 2)
        for (int px = 0; px < img.width; px += 2)
            if (img.rgba[(static_cast<size_t>(py) * img.width + px) * 4 + 3] >= 160)
                dots.push_back(landing(img, o, px, py));
    return dots;
}

// The share of `over`'s opaque pixels that land on an opaque pixel of `under`
// when both stand where the scene puts them.
double shareOnTop(const eng::Image& over, const Placed& o, const eng::Image& under, const Placed& u) {
    size_t covered = 0;
    const std::vector<Dot> dots = drawnDots(over, o);
    for (const Dot& d : dots) {
        // Dividing by a negative scale undoes the mirroring: for a limb 200 wide at x 563 with
        // scale -1, the point 553 gives column 100 + 10 = 110. The floor matters at the left and
        // top edges, where a plain cast would turn -0.3 into column 0 instead of rejecting it.
        const int ux = static_cast<int>(std::floor(under.width / 2.0 + (d.x - u.x) / u.sx));
        const int uy = static_cast<int>(std::floor(under.height / 2.0 - (d.y - u.y) / u.sy));
        // A point beyond the lower picture adds nothing to covered but still counts in the total,
        // so it lowers the share.
        if (ux < 0 || uy < 0 || ux >= under.width || uy >= under.height) continue;
        covered += under.rgba[(static_cast<size_t>(uy) * under.width + ux) * 4 + 3] > 200;  // skin, not its shadow
    }
    // An upper picture with nothing opaque scores 0, so a blank design fails the callers' minimum
    // instead of passing for want of points.
    return dots.empty() ? 0 : static_cast<double>(covered) / dots.size();
}

// Formats with one "%d" ignore b. The buffer holds 63 characters and longer names are cut off, so
// formats must stay short.
std::string numbered(const char* format, int a, int b = 0) {
    char name[64];
    std::snprintf(name, sizeof name, format, a, b);
    return name;
}

TEST(ArtPackTable, EveryFileIsMadeByOneRoutine) {
    // two families drawing the same name would overwrite each other, whichever thread ends last
    std::map<std::string, int> count;
    // The first time a name appears its count becomes 1; a second asset with that name makes it 2
    // and is reported. Only the table is read, so this test needs no generated pack.
    for (const art::Asset& a : art::allAssets()) EXPECT_EQ(++count[a.name], 1) << a.name << " is made twice";
}

TEST_F(ArtPack, HennaLevelsHaveEveryPieceInItsSize) {
    const std::set<std::string> pack = packNames();
    for (const char* name : {"Hand_bg.png", "KB_bg.png"}) {
        const eng::Image img = image(name);
        EXPECT_EQ(img.width, 768) << name;
        EXPECT_EQ(img.height, 1024) << name;
    }
    for (const char* name :
         {"Hand_Front.png", "Leg_Front.png", "HD_hand.png", "LD_leg.png", "Panel.png", "Panel_Next.png"})
        EXPECT_TRUE(pack.count(name)) << name;
    struct Family {
        // A lastB of 0 means the format has one number, and the inner loop then runs once with an
        // unused 0. Families with a maxSide of 0 are checked for presence only and not decoded.
        const char* format;
        int lastA, lastB;
        int maxSide;  // 0: any size
        const char* why;
    };
    const Family families[] = {
        {"HM_BlackMehndi_%d.png", 10, 0, 0, ""},
        {"LM_BlackMehandi_%d.png", 10, 0, 0, ""},
        {"HM_RedMehndi_%d.png", 10, 0, 0, ""},
        {"HM_MehandiThumb%d.png", 10, 0, 190, "the thumbnails of a page stand 200 apart"},
        {"LM_MehandiThumb%d.png", 10, 0, 190, "the thumbnails of a page stand 200 apart"},
        {"HD_PanelTool%d.png", 4, 0, 170, "the ornament buttons stand at least 177 apart"},
        {"LD_PanelTool%d.png", 4, 0, 168, "the leg tools stand at least 174 apart"},
        {"LD_Panel%d_UI%d.png", 4, 10, 0, ""},
        {"KB_Thumb%d.png", 3, 0, 190, "the belt thumbnails stand 200 apart"},
    };
    for (const Family& f : families) {
        for (int a = 1; a <= f.lastA; ++a) {
            for (int b = f.lastB ? 1 : 0; b <= f.lastB; ++b) {
                const std::string name = numbered(f.format, a, b);
                ASSERT_TRUE(pack.count(name)) << name;
                if (!f.maxSide) continue;
                const eng::Image img = image(name);
                EXPECT_LE(std::max(img.width, img.height), f.maxSide) << name << ": " << f.why;
                EXPECT_GE(std::min(img.width, img.height), 100) << name << ": a finger-sized target";
            }
        }
    }
    // the page arrows sit between the screen's edge and the outer thumbnails
    EXPECT_LE(image("Panel_Next.png").width, 2 * (718 - 584 - image("HM_MehandiThumb3.png").width / 2));
}

TEST_F(ArtPack, HennaDesignsLieOnTheLimbsWhereTheScenesPutThem) {
    // the guides over both hands and both feet, the red stain over the close-up hand
    struct Case {
        const char* format;
        // The name is left empty because format supplies it for each design. Scales and rotation
        // must follow the scene: a negative sy turns the hand guides upside down, and a negative
        // sx on design and limb gives the second foot.
        Placed design;
        Placed limb;
    };
    const Case cases[] = {
        {"HM_BlackMehndi_%d.png", {"", 198, 756, 0.85, -0.85}, {"Hand_Front.png", 198, 756}},
        {"HM_BlackMehndi_%d.png", {"", 565, 749, -0.85, -0.85}, {"Hand_Front.png", 563, 756, -1, 1}},
        {"LM_BlackMehandi_%d.png", {"", 566, 680}, {"Leg_Front.png", 581, 716}},
        {"LM_BlackMehandi_%d.png", {"", 201, 678, -1, 1}, {"Leg_Front.png", 186, 716, -1, 1}},
        {"HM_RedMehndi_%d.png", {"", 408, 574, 0.85, 0.85, -55}, {"HD_hand.png", 402, 507}},
    };
    for (const Case& c : cases) {
        // One limb serves all ten designs of a case, so it is decoded once outside the inner loop.
        const eng::Image limb = image(c.limb.name);
        for (int d = 1; d <= 10; ++d) {
            const std::string name = numbered(c.format, d);
            const double share = shareOnTop(image(name), c.design, limb, c.limb);
            // Of every 1000 sampled points at most 5 may miss the limb, which tolerates a few edge
            // pixels but not a stroke that runs off the skin.
            EXPECT_GE(share, 0.995) << name << " at (" << c.design.x << ", " << c.design.y << ") leaves the limb";
        }
    }
}

TEST_F(ArtPack, HennaPiecesAreWholeTransparentAroundTheirStrokesAndDiffer) {
    const char* const families[] = {"HM_BlackMehndi_%d.png", "LM_BlackMehandi_%d.png", "HM_RedMehndi_%d.png",
                                    "HM_MehandiThumb%d.png", "LM_MehandiThumb%d.png",  "LD_Panel1_UI%d.png",
                                    "LD_Panel2_UI%d.png",    "LD_Panel3_UI%d.png",     "LD_Panel4_UI%d.png"};
    for (const char* format : families) {
        std::map<std::vector<uint8_t>, int> seen;
        for (int d = 1; d <= 10; ++d) {
            const std::string name = numbered(format, d);
            const eng::Image img = image(name);
            ASSERT_GT(img.width, 0) << name;
            const auto [it, fresh] = seen.emplace(img.rgba, d);
            EXPECT_TRUE(fresh) << name << " is the same picture as number " << it->second;
            // Thumbnails are compared with each other for sameness only; the border and ink checks
            // below are for pieces laid over a limb.
            if (std::string(format).find("Thumb") != std::string::npos) continue;
            // nothing runs into the border: the crop holds the whole piece
            int edge = 0;
            // The first loop takes the top and bottom rows and the second the left and right
            // columns. The largest alpha found must be 0, so even a faint pixel on the border
            // counts as a cut.
            for (int x = 0; x < img.width; ++x)
                edge = std::max(
                    {edge, int(img.rgba[x * 4 + 3]), int(img.rgba[((img.height - 1) * img.width + x) * 4 + 3])});
            for (int y = 0; y < img.height; ++y)
                edge = std::max({edge, int(img.rgba[(y * img.width) * 4 + 3]),
                                 int(img.rgba[(y * img.width + img.width - 1) * 4 + 3])});
            EXPECT_EQ(edge, 0) << name << " is cut at its border";
            size_t inked = 0;
            for (size_t i = 3; i < img.rgba.size(); i += 4) inked += img.rgba[i] > 200;
            // At least one pixel in 200 has to be nearly solid, more than 200 in a 200 by 200
            // picture. The share is far below that for the garlands and hair because these pieces
            // are thin lines.
            EXPECT_GT(inked, img.rgba.size() / 4 / 200) << name << " is nearly empty";
        }
    }
}

TEST_F(ArtPack, OrnamentsSitWhereTheyAreWornAndReachWhatTheyJoin) {
    // every design of a piece, each with the same design of the piece it meets, as the scenes place them
    enum Rule { Near, Reaches };
    struct Case {
        const char* what;
        Rule rule;
        Placed piece, other;
        double limit;  // design units between the middles (Near) or the nearest points (Reaches)
    };
    const Case cases[] = {
        {"the bell anklet rings the ankle, beside the payal",
         Near,
         {"LD_Panel2_UI%d.png", 134, 924},
         {"LD_Panel4_UI%d.png", 289, 719},
         90},
        {"the hand ornament's chain reaches the finger ring",
         Reaches,
         {"HD_Panel3_UI%d.png", 448, 509},
         {"HD_Panel4_UI%d.png", 252, 592},
         6},
        {"the hand ornament's chains reach the bracelet",
         Reaches,
         {"HD_Panel3_UI%d.png", 448, 509},
         {"HD_Panel2_UI%d.png", 676, 365},
         14},
    };
    // The mean of the points. With no points the loop doesn't run, so nothing is divided by zero
    // and the result is (0, 0).
    const auto middle = [](const std::vector<Dot>& dots) {
        Dot m{0, 0};
        for (const Dot& d : dots) m = {m.x + d.x / dots.size(), m.y + d.y / dots.size()};
        return m;
    };
    for (const Case& c : cases) {
        for (int d = 1; d <= 10; ++d) {
            // Working copies, because the table's names are formats that the next design needs
            // again.
            Placed piece = c.piece, other = c.other;
            piece.name = numbered(c.piece.name.c_str(), d);
            other.name = numbered(c.other.name.c_str(), d);
            const eng::Image a = image(piece.name), b = image(other.name);
            // Starts far above any limit, so if either picture has no opaque points the Reaches
            // case keeps this value and fails.
            double got = 1e9;
            if (c.rule == Near) {
                const Dot m = middle(drawnDots(a, piece)), n = middle(drawnDots(b, other));
                got = std::hypot(m.x - n.x, m.y - n.y);
            } else {
                // Collected once outside the pair loop. Each list holds about a quarter of its
                // picture's opaque pixels, so roughly a sixteenth of all pairs are measured.
                const std::vector<Dot> there = drawnDots(b, other);
                for (const Dot& p : drawnDots(a, piece))
                    for (const Dot& q : there) got = std::min(got, std::hypot(p.x - q.x, p.y - q.y));
            }
            EXPECT_LE(got, c.limit) << c.what << " (" << piece.name << " and " << other.name << ")";
        }
    }
}

// The hue (a sixth of the wheel split in three: 18 steps) of a strongly
// coloured, opaque pixel, or -1 for a pale, dark or clear one.
int hueStep(const uint8_t* p) {
    const double r = p[0] / 255.0, g = p[1] / 255.0, b = p[2] / 255.0;
    const double hi = std::max({r, g, b}), lo = std::min({r, g, b});
    // Leaves out pixels that are partly clear, whose brightest channel is under 35 percent, or
    // whose channels spread by less than 45 percent of the brightest. A grey pixel has no spread
    // and returns here, so the division below can't be by zero.
    if (p[3] < 200 || hi < 0.35 || hi - lo < 0.45 * hi) return -1;
    // The hue in sixths of the wheel, with red at 0, green at 2 and blue at 4, moved by the
    // balance of the other two channels. Reds leaning to blue come out negative and go up by 6.
    double h = hi == r ? (g - b) / (hi - lo) : hi == g ? 2 + (b - r) / (hi - lo) : 4 + (r - g) / (hi - lo);
    if (h < 0) h += 6;
    // The gold (237, 190, 58) has hue 132 / 179 = 0.74, times 3 is 2.2, so step 2. The remainder
    // brings 18 back to 0, which a tiny negative hue could reach when adding 6 rounds to exactly
    // 6.
    return static_cast<int>(h * 3) % 18;
}

// The share of a picture's strongly coloured pixels in each hue step.
std::vector<double> hueShares(const eng::Image& img) {
    // Shares are of the strongly coloured pixels and not of the whole picture, so a small piece on
    // a clear ground can be compared with a full scene.
    std::vector<double> share(18, 0);
    size_t n = 0;
    for (size_t i = 0; i < img.rgba.size(); i += 4) {
        const int h = hueStep(&img.rgba[i]);
        if (h < 0) continue;
        share[h] += 1;
        ++n;
    }
    // A picture without a strongly coloured pixel gets zeros throughout instead of a division by
    // zero.
    for (double& s : share) s = n ? s / n : 0;
    return share;
}

TEST_F(ArtPack, BeltThumbnailsShowTheColoursOfWhatTheyPutOn) {
    // A thumbnail shows the waist of the scene with the piece its first tap puts on: each colour it holds
    // is one of the piece's or one of the scene's, and the piece's own main colour is in it.
    const std::vector<double> scene = hueShares(image("KB_bg.png"));
    for (int p = 1; p <= 3; ++p) {
        const std::string thumb = numbered("KB_Thumb%d.png", p), piece = numbered("KB_Panel%d_UI1.png", p);
        const std::vector<double> shown = hueShares(image(thumb)), worn = hueShares(image(piece));
        int main = -1;
        for (int h = 0; h < 18; ++h) {
            // Asks hueStep for gold's step, so the exclusion follows if the steps are ever divided
            // differently. Leaving it in could make gold the main colour of a piece, and finding
            // gold in the thumbnail would prove nothing about that piece.
            if (h == hueStep(std::array<uint8_t, 4>{0xED, 0xBE, 0x3A, 0xFF}.data())) continue;  // gold is everywhere
            // The first step considered is taken whatever its share, so main is a valid index
            // after the loop.
            if (main < 0 || worn[h] > worn[main]) main = h;
        }
        EXPECT_GT(shown[main], 0.01) << thumb << " lacks the main colour of " << piece;
        // A hue counts as shown above 1 percent and as missing below 0.2 percent. With 3 percent
        // in the thumbnail and 0.1 in both sources this fails; with 0.5 in either source it
        // passes. The gap keeps blended edge pixels from deciding the result.
        for (int h = 0; h < 18; ++h)
            EXPECT_FALSE(shown[h] > 0.01 && worn[h] < 0.002 && scene[h] < 0.002)
                << thumb << " shows a colour (hue step " << h << ", " << shown[h] << " of it) that neither " << piece
                << " nor the scene has";
    }
}

TEST_F(ArtPack, MapPathRunsUnderEveryMedallion) {
    // The paving is warm (red over green); the lawn around it is green. A
    // disc half the medallion's size round each spot must be all paving.
    const eng::Image map = image("Levelbg.png");
    ASSERT_GT(map.width, 0);
    // Level places are given in a design 768 wide, and k takes them to the map's own pixels. Rows
    // use the same factor, so the map must keep the proportions of 768 by 1024.
    const double k = map.width / 768.0, reach = 20 * k;
    for (int level = 1; level <= kLevelCount; ++level) {
        const LevelPlace& lv = kLevelPlaces[level - 1];
        // mapY counts up from the bottom while rows count down from the top: at full size a mapY
        // of 1000 is row 24.
        const double cx = lv.mapX * k, cy = (1024 - lv.mapY) * k;
        int lawn = 0;
        // Samples the square around the spot every 2 design units; the test on the squared
        // distance drops its corners and leaves the disc.
        for (double dy = -reach; dy <= reach; dy += 2 * k) {
            for (double dx = -reach; dx <= reach; dx += 2 * k) {
                if (dx * dx + dy * dy > reach * reach) continue;
                const uint8_t* p =
                    &map.rgba[(static_cast<size_t>(cy + dy) * map.width + static_cast<size_t>(cx + dx)) * 4];
                // Counted rather than checked pixel by pixel, so a misplaced medallion gives one
                // failure for its level.
                lawn += p[1] > p[0];
            }
        }
        EXPECT_EQ(lawn, 0) << "level " << level << "'s medallion stands off the path";
    }
}

TEST(AtlasOf, ScenesByTheStartOfTheName) {
    // Pairs of file name and expected group. The rule is not simply the text before the
    // underscore: "MDV_" joins "MD" while "HM2_" stays apart, both spellings of "setting" are
    // shared, and names without an underscore, such as Level7.png, have groups too.
    const std::pair<const char*, const char*> cases[] = {
        {"GV_bg.png", "GV"},
        {"GV_Panel3_UI7.png", "GV"},
        {"MD_Face1.png", "MD"},
        {"MDV_Panel1_UI2.png", "MD"},
        {"HM2_Tool1.png", "HM2"},
        {"MS_play-button.png", "title"},
        {"Level7.png", "map"},
        {"Levelbg.png", "map"},
        {"LoadingTextDot.png", "loading"},
        {"PhotoShoot Next.png", "photo"},
        {"setting_Menu.png", "shared"},
        {"Setting_Camera.png", "shared"},
        {"home.png", "shared"},
        {"Sound-On.png", "title"},
        {"_odd.png", "shared"},
    };
    for (const auto& [name, atlas] : cases) EXPECT_EQ(art::atlasOf(name), atlas) << name;
}

TEST_F(ArtPack, AtlasPagesHoldEachImageAsItsOwnFileShowsIt) {
    const eng::PackIndex index = packIndex();
    ASSERT_FALSE(index.empty());
    int packed = 0;
    for (const std::string& name : packNames()) {
        // Only the loose pictures in the root are compared; a slash marks a file in a subfolder,
        // such as an atlas page. The length test comes before substr because size() - 4 would wrap
        // round for a shorter name.
        if (name.find('/') != std::string::npos || name.size() < 4 || name.substr(name.size() - 4) != ".png" ||
            name == "contact-sheet.png")
            continue;
        const eng::PackImage* entry = index.image(name);
        ASSERT_NE(entry, nullptr) << name << " is not in the index";
        const eng::Image own = image(name);
        EXPECT_EQ(entry->width, own.width) << name;
        EXPECT_EQ(entry->height, own.height) << name;
        bool opaque = true;
        // One pixel below full alpha makes the whole picture count as not opaque, and the index
        // has to agree.
        for (size_t i = 3; i < own.rgba.size(); i += 4) opaque = opaque && own.rgba[i] == 255;
        EXPECT_EQ(entry->opaque, opaque) << name;
        // Every place of it, on each scene's pages that show it.
        for (const eng::PackImage& place : *index.places(name)) {
            // A place with no page means the picture is used from its own file, so there is no
            // page to compare it with.
            if (place.page.empty()) continue;
            ++packed;
            const eng::PackPage* page = index.page(place.page);
            ASSERT_NE(page, nullptr);
            EXPECT_LE(page->width, art::kMaxPage);
            EXPECT_LE(page->height, art::kMaxPage);
            EXPECT_TRUE(page->premultiplied);
            const eng::Image sheet = image(index.fileOf(place.page));
            // The page stores the image at its stored size, area-averaged
            // where that is smaller, cut to a part outside which it is clear.
            EXPECT_LE(place.scaledWidth, own.width) << name;
            EXPECT_LE(place.scaledHeight, own.height) << name;
            // Shrinks the loose picture to the size the page stores, with the artpack tool's own
            // averaging, so the pixels below can be compared exactly and not within a tolerance.
            const art::Pixels stored =
                art::areaAveraged(art::Pixels{own.width, own.height, own.rgba}, place.scaledWidth, place.scaledHeight);
            for (int y = 0; y < stored.height; y += 3)
                for (int x = 0; x < stored.width; x += 3) {
                    const bool inPart = x >= place.left && x < place.left + place.regionWidth && y >= place.top &&
                                        y < place.top + place.regionHeight;
                    if (!inPart) {
                        ASSERT_EQ(stored.rgba[(static_cast<size_t>(y) * stored.width + x) * 4 + 3], 0)
                            << name << " left out a visible pixel at " << x << "," << y;
                    }
                }
            // Premultiplied as the engine would, rounded to nearest; the edge
            // pixels repeat into the bleed around the region.
            for (int y = -art::kAtlasBleed; y < place.regionHeight + art::kAtlasBleed; y += 7) {
                for (int x = -art::kAtlasBleed; x < place.regionWidth + art::kAtlasBleed; x += 5) {
                    // Clamping finds the source pixel for positions in the bleed: at x = -1 the
                    // page is read one column left of the region but compared with the region's
                    // first column.
                    const int sx = place.left + std::clamp(x, 0, place.regionWidth - 1),
                              sy = place.top + std::clamp(y, 0, place.regionHeight - 1);
                    const uint8_t* o = &stored.rgba[(static_cast<size_t>(sy) * stored.width + sx) * 4];
                    // Here x and y are not clamped and can be negative, so a region must stand at
                    // least kAtlasBleed pixels in from the page's left and top edges.
                    const uint8_t* p = &sheet.rgba[(static_cast<size_t>(place.y + y) * sheet.width + place.x + x) * 4];
                    ASSERT_EQ(p[3], o[3]) << name << " at " << x << "," << y;
                    // Adding 127 before dividing by 255 rounds to nearest. A channel of 201 at
                    // alpha 128 is 25728 / 255 = 100.9 and must be stored as 101, where plain
                    // division would give 100.
                    for (int c = 0; c < 3; ++c)
                        ASSERT_EQ(p[c], (o[c] * o[3] + 127) / 255) << name << " at " << x << "," << y;
                }
            }
        }
    }
    // Counts places, so a picture on two scenes' pages adds two. Without this floor an index that
    // put nothing on pages would pass with no pixel compared.
    EXPECT_GT(packed, 40);
}

// The close-up's large hairs are not on the pages it opens with (only the
// one it opens in is): each waits on a later page, with its back hair of
// the same number where there is one, so a choice brings up one page.
TEST_F(ArtPack, LargeItemsWaitOnLaterPagesBesideTheirNumbersPartners) {
    const eng::PackIndex index = packIndex();
    // Finds the first page of the given atlas that shows the picture, or null when the name is
    // unknown or is only on other atlases' pages. The loop goes over a copy of the places, but the
    // returned page comes from index and so outlives that copy.
    auto pageIn = [&](const std::string& name, const std::string& atlas) -> const eng::PackPage* {
        const std::vector<eng::PackImage>* places = index.places(name);
        for (const eng::PackImage& place : places ? *places : std::vector<eng::PackImage>{}) {
            const eng::PackPage* page = place.page.empty() ? nullptr : index.page(place.page);
            if (page && page->atlas == atlas) return page;
        }
        return nullptr;
    };
    const eng::PackPage* opensIn = pageIn("MV_Hair1.png", "level1");
    ASSERT_NE(opensIn, nullptr);
    EXPECT_TRUE(opensIn->start);
    for (int hair : {4, 6, 9}) {
        const std::string front = "MV_Hair" + std::to_string(hair) + ".png",
                          back = "MV_HairBack" + std::to_string(hair) + ".png";
        const eng::PackPage* page = pageIn(front, "level1");
        ASSERT_NE(page, nullptr) << front;
        EXPECT_FALSE(page->start) << front;
        // Compares pointers, so it must be the very same page. A back hair missing from this atlas
        // gives null, which differs from the front's page and fails.
        EXPECT_EQ(pageIn(back, "level1"), page) << back;
    }
}

// Every opaque image of its own has the format its PSNR allows, and what a
// GL uploads for it (the ETC1 blocks, or 565 made from the PNG) is at least
// kMinPsnr dB against the PNG; images with alpha stay RGBA 8888.
TEST_F(ArtPack, OpaqueImagesOfTheirOwnAreHeldAsCloseAsTheirFormatAllows) {
    const eng::PackIndex index = packIndex();
    ASSERT_FALSE(index.empty());
    std::string why;
    // Set beyond the expected range on both sides, so the first measured picture replaces them.
    double lowest = 99, highest = 0;
    int etc1 = 0;
    for (const std::string& name : index.imagesStartingWith("")) {
        // The first place stands for the picture: an empty page there means it has its own file.
        // Pictures on pages or with alpha must have no format entry.
        const eng::PackImage& first = index.places(name)->front();
        const eng::PackFormat* format = index.format(name);
        if (!first.page.empty() || !first.opaque) {
            EXPECT_EQ(format, nullptr) << name;
            continue;
        }
        ASSERT_NE(format, nullptr) << name << ": an opaque background without a format";
        art::Pixels png, blocks;
        ASSERT_TRUE(art::readPng(path(name), png)) << name;
        // Measured for each opaque background, including those kept as ETC1, so RGB 565 would be
        // close enough for any of them.
        const double rgb565 = art::psnrOf(png, art::through565(png));
        EXPECT_GE(rgb565, art::kMinPsnr) << name << " as RGB 565";
        lowest = std::min(lowest, rgb565);
        highest = std::max(highest, rgb565);
        // Looked up before the format is known because a picture held as RGB 565 must have no
        // block file beside it.
        const bool pkmThere = fs::exists(path(art::pkmNameOf(name)));
        if (format->format == eng::TextureFormat::Rgb565) {
            EXPECT_FALSE(pkmThere) << name << ": a stale .pkm";
            continue;
        }
        ++etc1;
        EXPECT_EQ(format->file, art::pkmNameOf(name));
        std::string pkm;
        ASSERT_TRUE(eng::Files::readAll(path(format->file), pkm)) << format->file;
        // The file holds the blocks compressed. This call expands them within the same string, so
        // it has to come before readPkm and decodeEtc1, which work on the expanded data.
        ASSERT_TRUE(eng::inflatePkm(pkm, first.width, first.height, &why)) << format->file << ": " << why;
        int width = 0, height = 0;
        ASSERT_TRUE(eng::readPkm(pkm, width, height, &why)) << format->file << ": " << why;
        EXPECT_EQ(width, first.width) << name;
        EXPECT_EQ(height, first.height) << name;
        ASSERT_TRUE(art::decodeEtc1(pkm, blocks)) << format->file;
        const double coded = art::psnrOf(png, blocks);
        EXPECT_GE(coded, art::kMinPsnr) << name << " as ETC1";
        lowest = std::min(lowest, coded);
        highest = std::max(highest, coded);
    }
    // Guards against a pack that turned its backgrounds into RGB 565, which would skip the ETC1
    // checks above and still pass them.
    EXPECT_GE(etc1, 10) << "most backgrounds are ETC1";
    std::printf("PSNR of the ETC1 and RGB 565 images against their PNGs: %.1f to %.1f dB\n", lowest, highest);
}

// A background ETC1 would lose too much of (fine stripes of far colours)
// is RGB 565 instead; smooth colour is ETC1; alpha keeps its PNG alone.
TEST(Formats, EachImageGetsTheSmallestFormatThatStaysCloseAndTheRecordReadsBack) {
    TempDir dir;
    art::Pixels smooth{64, 64, {}}, stripes{64, 64, {}}, clear{64, 64, {}};
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            // Runs from 0 to 63 * 3 + 63 = 252, so it fits a byte without wrapping and the ramp
            // has no sudden jump.
            const auto v = static_cast<uint8_t>(x * 3 + y);
            smooth.rgba.insert(smooth.rgba.end(), {v, static_cast<uint8_t>(200 - y), 90, 255});
            // Neighbouring pixels alternate between strong red and strong green. ETC1 gives each
            // half of a 4 by 4 block one base colour and lets its pixels differ only in
            // brightness, so it can't hold both colours.
            const bool odd = (x + y) % 2 != 0;
            stripes.rgba.insert(stripes.rgba.end(),
                                {static_cast<uint8_t>(odd ? 250 : 10), static_cast<uint8_t>(odd ? 0 : 240),
                                 static_cast<uint8_t>((x * 37) % 256), 255});
            // Alpha rises by 4 a row to 252 at most, so no row is fully opaque.
            clear.rgba.insert(clear.rgba.end(), {v, v, v, static_cast<uint8_t>(y * 4)});
        }
    }
    ASSERT_TRUE(art::writePng(dir / "smooth.png", smooth));
    ASSERT_TRUE(art::writePng(dir / "stripes.png", stripes));
    ASSERT_TRUE(art::writePng(dir / "clear.png", clear));
    // Blocks left from an earlier pack where the image was ETC1, and from
    // one that kept them raw.
    testing_support::writeFile(dir / "stripes.pkm.z", "stale");
    testing_support::writeFile(dir / "smooth.pkm", "stale");
    // A small index written by hand, with the 64 by 64 size the pictures were drawn in. Only the
    // first two are marked opaque, and they are the two expected to get a format.
    std::string index;
    for (const char* name : {"smooth.png", "stripes.png"})
        index += std::string("image\t") + name + "\t-\t0\t0\t64\t64\topaque\n";
    index += "image\tclear.png\t-\t0\t0\t64\t64\t-\n";
    testing_support::writeFile(dir / "pack-index.txt", index);

    // The second pass starts from the index and the block file the first one left, so it also
    // covers writing formats over an index that already has them.
    for (int run = 0; run < 2; ++run) {  // a second run gives the same index
        const art::FormatReport r = art::writeFormats(dir.path());
        ASSERT_TRUE(r.failed.empty()) << r.failed.front();
        EXPECT_EQ(r.etc1, 1);
        EXPECT_EQ(r.rgb565, 1);
        // The picture with alpha is not counted here, although it stays RGBA 8888; the counts are
        // for opaque pictures.
        EXPECT_EQ(r.rgba8888, 0);
        EXPECT_GE(r.lowestPsnr, art::kMinPsnr);
        std::string text, why;
        ASSERT_TRUE(eng::Files::readAll(dir / "pack-index.txt", text));
        eng::PackIndex read;
        ASSERT_TRUE(read.parse(text, &why)) << why;
        ASSERT_NE(read.format("smooth.png"), nullptr);
        EXPECT_EQ(read.format("smooth.png")->format, eng::TextureFormat::Etc1);
        EXPECT_EQ(read.format("smooth.png")->file, "smooth.pkm.z");
        ASSERT_NE(read.format("stripes.png"), nullptr);
        EXPECT_EQ(read.format("stripes.png")->format, eng::TextureFormat::Rgb565);
        EXPECT_EQ(read.format("clear.png"), nullptr);
        // Seven lines after either pass: the three image lines written above and four that
        // writeFormats adds. A second pass that appended its lines without dropping the old ones
        // would give more.
        EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 3 + 2 + 2) << text;
        // Only the compressed blocks of the ETC1 picture may remain. The raw file planted for it
        // and the stale blocks planted for the RGB 565 picture must both be gone.
        EXPECT_TRUE(fs::exists(dir / "smooth.pkm.z"));
        EXPECT_FALSE(fs::exists(dir / "smooth.pkm"));
        EXPECT_FALSE(fs::exists(dir / "stripes.pkm.z"));
    }
}

}  // namespace
