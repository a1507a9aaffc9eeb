// An opaque background the pack also holds as ETC1 goes up as ETC1 where the
// GL offers it and as RGB 565 from its PNG where it does not (or where its
// .pkm cannot be read, after one warning naming it), shown close to its
// PNG either way, read now or ahead, and again after a lost context; the
// scene's live texture bytes are what its format takes.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/nodes/ImageNode.h"
#include "engine/render/TextureFormat.h"
#include "engine/render/null/NullTextureCache.h"
#include "engine/scene/Stage.h"
#include "tests/harness/GoldenImage.h"
#include "tests/harness/HeadlessGl.h"
#include "tools/artpack/Formats.h"

namespace {

using eng::TextureFormat;
using testing_support::LogCapture;

// Both sides are multiples of four, so whole 4 x 4 ETC1 blocks cover the picture exactly. The
// index in NullTextureFormat spells the same size out as 128 and 96, so change them together.
constexpr int kW = 128, kH = 96;

// Smooth colour, as the game's backgrounds are.
eng::Image gradient() {
    eng::Image img;
    img.width = kW;
    img.height = kH;
    // No channel wraps: red ends at 40 + 127 = 167, green at 200 - 95 = 105, blue at 90 + 222 / 3
    // = 164.
    for (int y = 0; y < kH; ++y)
        for (int x = 0; x < kW; ++x)
            img.rgba.insert(img.rgba.end(), {static_cast<uint8_t>(40 + x), static_cast<uint8_t>(200 - y),
                                             static_cast<uint8_t>(90 + (x + y) / 3), 255});
    return img;
}

art::Pixels pixelsOf(const eng::Image& img) { return art::Pixels{img.width, img.height, img.rgba}; }

struct FormatCase {
    const char* name;
    const char* record;  // bg.png's format record, "" for none
    // "small" is a keyword too: a well-formed ETC1 file of half the width, so only its size
    // disagrees with the index.
    const char* pkm;     // "good", "" for none, else bytes written as the record's file
    bool etc1Enabled;
    TextureFormat expected;
    bool warns;  // once, naming bg.pkm
};

// The names become test name suffixes, so they must be unique and hold only letters, digits and
// underscores.
const FormatCase kCases[] = {
    {"Etc1", "etc1\tbg.pkm", "good", true, TextureFormat::Etc1, false},
    {"Etc1SwitchedOff", "etc1\tbg.pkm", "good", false, TextureFormat::Rgb565, false},
    {"Rgb565", "rgb565\t-", "", true, TextureFormat::Rgb565, false},
    {"NoRecord", "", "", true, TextureFormat::Rgba8888, false},
    {"PkmMissing", "etc1\tbg.pkm", "", true, TextureFormat::Rgb565, true},
    {"PkmCorrupt", "etc1\tbg.pkm", "PKM 10 and then nonsense", true, TextureFormat::Rgb565, true},
    {"PkmOfAnotherSize", "etc1\tbg.pkm", "small", true, TextureFormat::Rgb565, true},
    // As the pack keeps them: deflated.
    {"Etc1Deflated", "etc1\tbg.pkm.z", "good", true, TextureFormat::Etc1, false},
    {"PkmDeflatedCorrupt", "etc1\tbg.pkm.z", "x\x9c and then nonsense", true, TextureFormat::Rgb565, true},
    {"PkmDeflatedOfAnotherSize", "etc1\tbg.pkm.z", "small", true, TextureFormat::Rgb565, true},
};

class TextureFormatTest : public testing_support::HeadlessGlTest, public ::testing::WithParamInterface<FormatCase> {
protected:
    void SetUp() override {
        const FormatCase& c = GetParam();
        ASSERT_TRUE(eng::savePng(assets / "bg.png", gradient()));
        std::string index = "image\tbg.png\t-\t0\t0\t" + std::to_string(kW) + "\t" + std::to_string(kH) + "\topaque\n";
        // An empty record writes no format line at all, which is how NoRecord comes to expect
        // plain RGBA.
        if (*c.record) index += std::string("format\tbg.png\t") + c.record + "\n";
        testing_support::writeFile(assets / "pack-index.txt", index);
        // Copied into strings so that the == tests below compare text, not pointers.
        const std::string pkm = c.pkm, record = c.record;
        // The file is what follows the tab: "etc1\tbg.pkm" gives "bg.pkm". With no tab, npos + 1
        // wraps to 0 and the whole record is taken, harmless for the empty one as its pkm is empty
        // too and nothing gets written.
        const std::string file = record.substr(record.find('\t') + 1);
        const bool deflated = eng::isDeflatedPkm(file);
        auto write = [&](const std::string& blocks) {
            testing_support::writeFile(assets / file, deflated ? art::deflatePkm(blocks) : blocks);
        };
        // Only the encoded pictures pass through write(), which deflates them when the file's name
        // asks for it. Nonsense bytes are written raw even under a .z name, so there it is the
        // inflating that has to fail.
        if (pkm == "good")
            write(art::encodeEtc1(pixelsOf(gradient())));
        else if (pkm == "small")
            write(art::encodeEtc1(pixelsOf(testing_support::solidImage(kW / 2, kH, 1, 2, 3, 255))));
        else if (!pkm.empty())
            testing_support::writeFile(assets / file, pkm);
        ASSERT_NO_FATAL_FAILURE(openGl(kW, kH, eng::Extent(kW, kH)));
        // The Etc1 rows cannot pass without this, so setup stops here with a clear message. The GL
        // that lacks ETC1 is played by switching it off below.
        ASSERT_TRUE(cache().etc1Offered()) << "this machine's GL offers ETC1";
        cache().setEtc1Enabled(c.etc1Enabled);
    }
    eng::GlTextureCache& cache() { return gl().glTextures(); }
    // The background alone, filling the frame.
    eng::Image show() {
        // The node is kept in node_ so that expectFormat() can look at its texture afterwards;
        // call this first. Picture, design and frame share one size, so the result can be compared
        // with gradient() pixel for pixel.
        auto stage = eng::make<eng::Stage>();
        node_ = eng::make<eng::ImageNode>("bg.png");
        node_->setAnchor(eng::Point(0, 0));
        stage->addChild(node_);
        eng::conductor().runStage(stage);
        eng::conductor().frame(0);
        return frame();
    }
    void expectFormat(const char* when) {
        const FormatCase& c = GetParam();
        ASSERT_TRUE(node_ && node_->texture()) << when;
        const eng::Texture& t = *node_->texture();
        EXPECT_FALSE(t.placeholder()) << when;
        EXPECT_EQ(t.width(), kW) << when;
        EXPECT_EQ(t.height(), kH) << when;
        EXPECT_EQ(t.format(), c.expected) << when;
        // ETC1 takes 8 bytes per 4 x 4 block, half a byte a pixel: 6144 here, against 24576 as 565
        // and 49152 as RGBA.
        const int64_t bytes = c.expected == TextureFormat::Etc1     ? kW * kH / 2
                              : c.expected == TextureFormat::Rgb565 ? kW * kH * 2
                                                                    : kW * kH * 4;
        EXPECT_EQ(t.bytes(), bytes) << when;
        EXPECT_EQ(cache().liveBytes(), bytes) << when << ": the scene holds the background alone";
    }
    void expectWarnings(const LogCapture& log) {
        if (!GetParam().warns) {
            EXPECT_TRUE(log.warnings.empty()) << log.warnings.front();
            return;
        }
        ASSERT_EQ(log.warnings.size(), 1u);
        // "bg.pkm" is also found inside "bg.pkm.z", so one search serves the deflated rows.
        EXPECT_NE(log.warnings[0].find("bg.pkm"), std::string::npos) << log.warnings[0];
    }

    eng::Ref<eng::ImageNode> node_;
};

TEST_P(TextureFormatTest, TheBackgroundGoesUpInItsFormatAndLooksLikeItsPng) {
    LogCapture log;
    // The counter is a running total, so the difference taken after show() shows that the picture
    // was sent exactly once.
    const uint64_t sent = cache().uploadedBytes();
    const eng::Image shown = show();
    ASSERT_NO_FATAL_FAILURE(expectFormat("read now"));
    EXPECT_EQ(cache().uploadedBytes() - sent, static_cast<uint64_t>(node_->texture()->bytes()));
    EXPECT_GE(eng::psnr(gradient(), shown), art::kMinPsnr);

    ASSERT_TRUE(platform->loseContext());
    eng::conductor().frame(1.0 / 60);
    ASSERT_NO_FATAL_FAILURE(expectFormat("after a lost context"));
    EXPECT_TRUE(testing_support::compareImages(shown, frame(), {0, 0})) << "the frame after the loss differs";
    // Checked last, with one capture over both uploads: falling back again after the loss must not
    // warn a second time.
    expectWarnings(log);
}

TEST_P(TextureFormatTest, AskedForAheadItGoesUpTheSameWithinTheFramesShare) {
    LogCapture log;
    cache().preload({"bg.png"});
    const uint64_t uploads = cache().uploads();
    // A .pkm that cannot be read sends its PNG to the worker in a frame.
    for (int i = 0; i < 4; ++i) {
        // Waiting for the worker before each frame keeps the test independent of its speed. An
        // unreadable .pkm needs a second round for its PNG; the rest are spare.
        cache().finishDecoding();
        eng::conductor().frame(1.0 / 60);
    }
    EXPECT_EQ(cache().uploads(), uploads + 1) << "not up ahead";
    const uint64_t sent = cache().uploadedBytes();
    const eng::Image shown = show();
    ASSERT_NO_FATAL_FAILURE(expectFormat("read ahead"));
    // Showing the picture must use the texture already up, so not one more byte may be sent.
    EXPECT_EQ(cache().uploadedBytes(), sent) << "read again";
    EXPECT_GE(eng::psnr(gradient(), shown), art::kMinPsnr);
    expectWarnings(log);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextureFormatTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<FormatCase>& c) { return c.param.name; });

class LargeRgb565Test : public testing_support::HeadlessGlTest {};

// A 565 picture larger than a frame's upload share goes up in bands of its
// 16-bit rows, and looks as it does read at once.
TEST_F(LargeRgb565Test, GoesUpInBandsWithinTheFramesShare) {
    constexpr int w = 1200, h = 1000;  // 2.3 MiB as 565
    eng::Image big;
    big.width = w;
    big.height = h;
    // Divided to stay within 8 bits: red reaches 1199 / 5 = 239 and green 999 / 4 = 249.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            big.rgba.insert(big.rgba.end(), {static_cast<uint8_t>(x / 5), static_cast<uint8_t>(y / 4), 120, 255});
    ASSERT_TRUE(eng::savePng(assets / "big.png", big));
    testing_support::writeFile(assets / "pack-index.txt",
                               "image\tbig.png\t-\t0\t0\t1200\t1000\topaque\nformat\tbig.png\trgb565\t-\n");
    ASSERT_NO_FATAL_FAILURE(openGl(60, 50, eng::Extent(w, h)));
    eng::GlTextureCache& cache = gl().glTextures();
    // With nothing kept for later, the picture is dropped once no stage shows it, so the preload
    // below really has to upload it again.
    cache.setKeepBudget(0);
    const auto show = [&] {
        auto stage = eng::make<eng::Stage>();
        auto s = eng::make<eng::ImageNode>("big.png");
        s->setAnchor(eng::Point(0, 0));
        stage->addChild(s);
        eng::conductor().runStage(stage);
        eng::conductor().frame(0);
        EXPECT_EQ(s->texture()->format(), TextureFormat::Rgb565);
        EXPECT_EQ(s->texture()->bytes(), int64_t{w} * h * 2);
        return frame();
    };
    const eng::Image sync = show();
    // An empty stage and one frame let go of the first picture; the liveCount check proves it
    // before the counters are read.
    eng::conductor().runStage(eng::make<eng::Stage>());
    eng::conductor().frame(1.0 / 60);
    ASSERT_EQ(cache.liveCount(), 0);

    const uint64_t uploads = cache.uploads(), start = cache.uploadedBytes();
    cache.preload({"big.png"});
    // Decoding is finished before the loop, so the frames counted are spent on uploading alone.
    cache.finishDecoding();
    int frames = 0;
    // The upload count moves only when the picture is complete, while the bytes grow band by band.
    // The limit of 100 turns a stalled upload into a failure instead of a hang.
    while (cache.uploads() == uploads && frames < 100) {
        const uint64_t sent = cache.uploadedBytes();
        eng::conductor().frame(1.0 / 60);
        ++frames;
        EXPECT_LE(cache.uploadedBytes() - sent, static_cast<uint64_t>(eng::GlTextureCache::kUploadBytesPerFrame));
    }
    EXPECT_GE(frames, 2);
    // Exactly 2,400,000 bytes: no band was left out or sent twice.
    EXPECT_EQ(cache.uploadedBytes() - start, static_cast<uint64_t>(w) * h * 2);
    EXPECT_TRUE(testing_support::compareImages(sync, show(), {0, 0}));
}

// Without a GPU the sizes, formats and bytes are the same.
TEST(NullTextureFormat, BytesFollowTheFormatAsOnTheGl) {
    testing_support::TempDir assets;
    ASSERT_TRUE(eng::savePng(assets / "bg.png", gradient()));
    ASSERT_TRUE(eng::savePng(assets / "plain.png", gradient()));
    // The index names bg.pkm but the test never writes it: the format expected here follows from
    // the record and the switch alone.
    testing_support::writeFile(assets / "pack-index.txt",
                               "image\tbg.png\t-\t0\t0\t128\t96\topaque\n"
                               "image\tplain.png\t-\t0\t0\t128\t96\topaque\n"
                               "format\tbg.png\tetc1\tbg.pkm\n");
    // The search paths are shared by the whole process, so they are put back at the end. The
    // checks in between are EXPECTs, which do not return early and skip that.
    const std::vector<std::string> paths = eng::Files::searchPaths();
    eng::Files::addSearchPath(assets.path());
    for (const bool etc1 : {true, false}) {
        // A new cache each time round, so no texture made under the other setting is handed back.
        eng::NullTextureCache cache;
        cache.setEtc1Enabled(etc1);
        const eng::Ref<eng::Texture> bg = cache.get("bg.png"), plain = cache.get("plain.png");
        EXPECT_EQ(bg->width(), kW);
        EXPECT_EQ(bg->format(), etc1 ? TextureFormat::Etc1 : TextureFormat::Rgb565);
        EXPECT_EQ(bg->bytes(), etc1 ? kW * kH / 2 : kW * kH * 2);
        EXPECT_EQ(plain->format(), TextureFormat::Rgba8888);
        // With ETC1 on this is 6144 + 49152 = 55296 bytes, with it off 24576 + 49152 = 73728.
        EXPECT_EQ(cache.liveBytes(), bg->bytes() + kW * kH * 4);
    }
    eng::Files::setSearchPaths(paths);
}

}  // namespace
