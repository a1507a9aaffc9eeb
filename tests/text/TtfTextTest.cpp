// Font lookup through fontconfig, or the asset pack's font without it (as on
// Android), and text drawn by the SDL2_ttf back-end.
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/render/Texture.h"
#include "engine/text/ttf/FontLocator.h"
#include "engine/text/ttf/TtfText.h"
#include "tests/harness/TempDir.h"

namespace {

// Keeps every image it is handed, so the test sees the pixels.
class CapturingCache : public eng::TextureCache {
public:
    eng::Ref<eng::Texture> get(const std::string& file) override { return eng::make<eng::Texture>(file, 0, 0); }
    eng::Ref<eng::Texture> fromImage(const std::string& name, const eng::Image& image) override {
        // Each call overwrites the one before, so only the newest image is held.
        last = image;
        // The texture takes the image's size, which draw() checks against the stored copy.
        return eng::make<eng::Texture>(name, image.width, image.height);
    }
    int liveCount() const override { return 0; }
    eng::Image last;
};

class TtfTextTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Only warnings are collected. The sink captures this, so TearDown must remove it before
        // the fixture is gone.
        eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
            if (level == eng::LogLevel::Warn) warnings.push_back(line);
        });
    }
    void TearDown() override { eng::setLogSink(nullptr); }

    // Returns a reference to cache.last, which the next draw overwrites. A test that compares two
    // drawings has to copy the first.
    const eng::Image& draw(const std::string& text, const std::string& family, float size, int align = 0) {
        eng::Ref<eng::Texture> t = text_->render(cache, text, family, size, align);
        EXPECT_EQ(t->width(), cache.last.width);
        EXPECT_EQ(t->height(), cache.last.height);
        return cache.last;
    }

    std::vector<std::string> warnings;
    CapturingCache cache;
    std::unique_ptr<eng::TextRasterizer> text_ = eng::makeTtfTextRasterizer();
};

// Pixels are four bytes each, row by row, with alpha as the fourth; x and y must lie inside the
// image.
uint8_t alphaAt(const eng::Image& im, int x, int y) { return im.rgba[(static_cast<size_t>(y) * im.width + x) * 4 + 3]; }

// First column with ink in rows [y0, y1); -1 when there is none.
int firstInkColumn(const eng::Image& im, int y0, int y1) {
    // Columns form the outer loop, so the first hit is the leftmost one; the threshold of 128
    // passes over faint antialiased edges.
    for (int x = 0; x < im.width; ++x)
        for (int y = y0; y < y1; ++y)
            if (alphaAt(im, x, y) > 128) return x;
    return -1;
}

TEST_F(TtfTextTest, MetricCompatibleAndGenericFamiliesResolveQuietly) {
    eng::FontLocator fonts;
    const struct {
        const char* asked;
        const char* family;
    } cases[] = {{"arial", "liberation sans"},
                 {"Arial", "liberation sans"},
                 {"Liberation Serif", "liberation serif"},
                 {"times new roman", "liberation serif"}};
    for (const auto& c : cases) {
        const eng::FontFile& f = fonts.find(c.asked);
        EXPECT_EQ(f.family, c.family) << c.asked;
        EXPECT_NE(f.path.find(".ttf"), std::string::npos) << f.path;
    }
    // Only the path is checked here, as the family behind a generic name depends on the system's
    // configuration.
    EXPECT_FALSE(fonts.find("sans-serif").path.empty());
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(TtfTextTest, UnknownFamilyFallsBackToSansWithOneWarning) {
    eng::FontLocator fonts;
    std::string path = fonts.find("Nosuch Display Face").path;
    EXPECT_EQ(path, fonts.find("sans-serif").path);
    const eng::Image& a = draw("Ad is", "Nosuch Display Face", 40);
    EXPECT_GT(a.width, 0);
    // A second size of the same family must not warn again.
    draw("Ad is", "Nosuch Display Face", 20);
    // The test's own locator and the one inside text_ each meet the unknown name for the first
    // time, which makes two.
    ASSERT_EQ(warnings.size(), 2u) << "one per locator: the test's and the rasteriser's";
    EXPECT_NE(warnings[0].find("Nosuch Display Face"), std::string::npos) << warnings[0];
}

TEST_F(TtfTextTest, DrawsWhiteInkOfAPlausibleSize) {
    const eng::Image& im = draw("Resources are", "arial", 50);
    // Liberation Sans: about 0.5 em per character, a line of 1.1 to 1.3 em
    EXPECT_GT(im.width, 13 * 50 * 0.35);
    // The text has 13 characters, so at size 50 the width must lie between 227.5 and 455.
    EXPECT_LT(im.width, 13 * 50 * 0.7);
    EXPECT_GE(im.height, 50);
    EXPECT_LE(im.height, 70);
    ASSERT_EQ(im.rgba.size(), static_cast<size_t>(im.width) * im.height * 4);
    size_t ink = 0, opaque = 0;
    for (size_t i = 0; i < im.rgba.size(); i += 4) {
        if (im.rgba[i + 3] == 0) continue;
        ++ink;
        // Counts fully opaque pixels, which shows that the glyphs have solid insides and not just
        // soft edges.
        opaque += im.rgba[i + 3] == 255;
        // The AND of the three channels is 255 only if each is 255. Colour scaled by alpha would
        // fail at the soft edges.
        ASSERT_EQ(im.rgba[i] & im.rgba[i + 1] & im.rgba[i + 2], 255) << "straight alpha, white";
    }
    EXPECT_GT(opaque, 200u);
    EXPECT_LT(ink, im.rgba.size() / 4 / 2) << "mostly transparent around the glyphs";
    EXPECT_TRUE(warnings.empty());
}

TEST_F(TtfTextTest, AlignmentMovesTheShorterLine) {
    const std::string text = "Resources\nare";
    std::vector<eng::Image> drawn;
    // push_back copies each image, so the three drawings survive the later draws that reuse
    // cache.last.
    for (int align : {0, 1, 2}) drawn.push_back(draw(text, "arial", 30, align));
    const eng::Image& left = drawn[0];
    // Two lines must be over one and a half times as high as one: with a line of 34 pixels, more
    // than 51.
    EXPECT_GT(left.height, draw("are", "arial", 30).height * 3 / 2) << "two lines";

    // Splits the block into an upper half with the long line and a lower half with the short one.
    int mid = left.height / 2;
    int x[3];
    for (int i = 0; i < 3; ++i) {
        ASSERT_EQ(drawn[i].width, left.width);
        ASSERT_EQ(drawn[i].height, left.height);
        EXPECT_EQ(firstInkColumn(drawn[i], 0, mid), firstInkColumn(left, 0, mid))
            << "the widest line fills the block whatever the alignment";
        x[i] = firstInkColumn(drawn[i], mid, drawn[i].height);
    }
    int shortWidth = draw("are", "arial", 30).width;
    // The slack is the room beside the short line. If the block is 140 wide and "are" is 45, it is
    // 95: centring moves the line by about 47 and right alignment by about 95.
    int slack = left.width - shortWidth;
    // A slack this large keeps the three positions well apart, given the tolerance of one pixel
    // below.
    ASSERT_GT(slack, 40);
    EXPECT_NEAR(x[1] - x[0], slack / 2, 1);
    EXPECT_NEAR(x[2] - x[0], slack, 1);
}

// Without fontconfig the pack's Liberation Sans, found along the asset
// search paths, answers the names fontconfig would map to it.
class PackFontTest : public TtfTextTest {
protected:
    void SetUp() override {
        TtfTextTest::SetUp();
        eng::Files::setSearchPaths({kPack});
    }
    void TearDown() override {
        // The environment belongs to the whole process, so the switch is cleared here, where it
        // also happens after a failed assertion.
        unsetenv("TARVELLE_FONTCONFIG");
        eng::Files::setSearchPaths({});
        TtfTextTest::TearDown();
    }
    const std::string kPack = std::string(TARVELLE_ASSET_DIR);
    // Built from kPack, so it must stay declared after it.
    const std::string kPackFont = kPack + "/fonts/LiberationSans-Regular.ttf";
};

TEST_F(PackFontTest, WithoutFontconfigThePacksFontAnswersArialAndTheGenericNames) {
    eng::FontLocator fonts(false);
    for (const char* asked : {"arial", "Arial", "helvetica", "Liberation Sans", "sans-serif", "sans"}) {
        const eng::FontFile& f = fonts.find(asked);
        EXPECT_EQ(f.path, kPackFont) << asked;
        EXPECT_EQ(f.family, "liberation sans") << asked;
    }
    EXPECT_TRUE(warnings.empty()) << warnings.front();

    // Any other family gets the same font, with one warning naming it.
    EXPECT_EQ(fonts.find("Nosuch Display Face").path, kPackFont);
    // The same name in lower case adds no warning, so the two spellings count as one family.
    EXPECT_EQ(fonts.find("nosuch display face").path, kPackFont);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Nosuch Display Face"), std::string::npos) << warnings[0];
    // The licence travels with the font.
    EXPECT_TRUE(eng::Files::exists(kPack + "/fonts/LiberationSans-LICENCE.txt"));
}

TEST_F(PackFontTest, WithoutFontconfigOrThePackThereIsNoFontAndTextIsSkipped) {
    // Undoes the search path from SetUp, which leaves the locator with neither source of fonts.
    eng::Files::setSearchPaths({});
    eng::FontLocator fonts(false);
    EXPECT_EQ(fonts.find("arial").path, "");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("no sans font"), std::string::npos) << warnings[0];
}

TEST_F(PackFontTest, TheEnvironmentSwitchDrawsWithThePackFontAsFontconfigsWouldLook) {
    EXPECT_TRUE(eng::FontLocator::systemFontsAvailable());
    // A copy and not a reference, because the draw with the pack's font below replaces cache.last.
    const eng::Image withFontconfig = draw("Resources are", "arial", 40);
    const std::string systemPath = eng::FontLocator().find("arial").path;

    setenv("TARVELLE_FONTCONFIG", "off", 1);
    EXPECT_FALSE(eng::FontLocator::systemFontsAvailable());
    EXPECT_EQ(eng::FontLocator().find("arial").path, kPackFont);
    // The old rasteriser was made, and has already drawn, before the switch was set, so a new one
    // is needed to draw with the pack's font.
    text_ = eng::makeTtfTextRasterizer();
    const eng::Image withPack = draw("Resources are", "arial", 40);
    EXPECT_TRUE(warnings.empty());
    ASSERT_GT(withPack.width, 0);
    // The pack's copy is the file fontconfig finds here: the same pixels.
    if (systemPath.find("LiberationSans-Regular.ttf") != std::string::npos) {
        EXPECT_EQ(withPack.width, withFontconfig.width);
        EXPECT_EQ(withPack.height, withFontconfig.height);
        EXPECT_TRUE(withPack.rgba == withFontconfig.rgba);
    }
}

// A font file cut short (or otherwise broken) opens and "draws" empty
// glyphs: it is named in one warning and the system sans font draws
// instead. The fonts here are a private fontconfig set: the broken file
// under the family asked for, and a sound sans font.
TEST_F(TtfTextTest, ABrokenFontWarnsOnceAndFallsBackToSans) {
    const std::string liberation = "/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf";
    const std::string dejavu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    std::string font = testing_support::readFile(liberation);
    // Both files are needed, one to break and one to fall back on, so the test is skipped without
    // them.
    if (font.empty() || testing_support::readFile(dejavu).empty()) GTEST_SKIP() << "the packaged fonts are missing";
    // Every glyph outline gone, as in a file cut short; the names stay.
    auto be = [&](size_t at, int n) {
        // Reads n bytes as a big-endian number, the byte order of font files: 00 0C gives 12. The
        // cast to uint8_t keeps bytes above 127 from being sign-extended.
        uint32_t v = 0;
        for (int i = 0; i < n; ++i) v = v << 8 | static_cast<uint8_t>(font[at + i]);
        return v;
    };
    for (uint32_t i = 0, tables = be(4, 2); i < tables; ++i) {
        // The table directory follows a 12-byte header with 16 bytes per record, so record 2
        // starts at 44. A record holds the tag first, the table's offset at byte 8 and its length
        // at byte 12.
        const size_t entry = 12 + 16 * i;
        // Zeroes the outlines in place. The file's length and the other tables stay as they were,
        // so fontconfig can still read the family name.
        if (font.compare(entry, 4, "glyf") == 0) std::fill_n(font.begin() + be(entry + 8, 4), be(entry + 12, 4), '\0');
    }
    testing_support::TempDir tmp;
    std::filesystem::create_directories(tmp / "fonts");
    testing_support::writeFile(tmp / "fonts/Broken.ttf", font);
    std::filesystem::copy_file(dejavu, tmp / "fonts/DejaVuSans.ttf");
    // Lists only the temporary font directory and gives it its own cache, while the system's rule
    // files are still included when they exist.
    testing_support::writeFile(
        tmp / "fonts.conf",
        "<?xml version=\"1.0\"?>\n<fontconfig><dir>" + tmp / "fonts" + "</dir><cachedir>" + tmp / "cache" +
            "</cachedir><include ignore_missing=\"yes\">/etc/fonts/conf.d</include></fontconfig>\n");
    ::setenv("FONTCONFIG_FILE", (tmp / "fonts.conf").c_str(), 1);
    // Fontconfig may have loaded its configuration in an earlier test; this makes it read the file
    // named in the variable just set.
    FcInitReinitialize();
    // Made after the reload, so that its lookups see the private fonts.
    text_ = eng::makeTtfTextRasterizer();
    const eng::Image& im = draw("Hello", "Liberation Sans", 24);
    // im refers to cache.last, so it has to be examined before the next draw.
    EXPECT_GE(firstInkColumn(im, 0, im.height), 0) << "drawn by the fallback";
    // Draws other text in the same broken family, so a warning given per draw would raise the
    // count below to two.
    draw("Again", "Liberation Sans", 24);
    ::unsetenv("FONTCONFIG_FILE");
    // Goes back to the system's fonts for later tests. It stands before the ASSERT, which would
    // leave the function on failure.
    FcInitReinitialize();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Broken.ttf"), std::string::npos) << warnings[0];
}

}  // namespace
