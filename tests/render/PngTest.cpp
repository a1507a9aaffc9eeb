// PNG reading and writing: orientation, alpha kept straight, errors as
// results with a reason.
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/base/TempDir.h"
#include "tests/render/PngBytes.h"

namespace {

using eng::Image;
using testing_support::TempDir;
using testing_support::appendBigEndian;
using testing_support::appendChunk;

// An 8-bit RGB PNG (colour type 2) written by hand, so decoding is checked
// against bytes our own encoder did not make. `rows` top first.
std::string handMadeRgbPng(int width, const std::vector<std::string>& rows) {
    std::string ihdr;
    appendBigEndian(ihdr, static_cast<uint32_t>(width));
    appendBigEndian(ihdr, static_cast<uint32_t>(rows.size()));
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    std::string raw;
    for (const std::string& row : rows) raw += '\0' + row;  // filter type 0
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size,
             reinterpret_cast<const Bytef*>(raw.data()), static_cast<uLong>(raw.size()));
    packed.resize(size);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    appendChunk(png, "IHDR", ihdr);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}

TEST(Png, DecodesTopRowFirstAsRgba) {
    const std::string red("\xFF\x00\x00", 3), blue("\x00\x00\xFF", 3);
    Image img;
    std::string error;
    ASSERT_TRUE(eng::decodePng(handMadeRgbPng(2, {red + red, blue + blue}), img, &error)) << error;
    ASSERT_EQ(img.width, 2);
    ASSERT_EQ(img.height, 2);
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 255, 0, 0, 255,
                                           0, 0, 255, 255, 0, 0, 255, 255};
    EXPECT_EQ(img.rgba, expected);
}

TEST(Png, SaveThenLoadKeepsEveryPixelAndStraightAlpha) {
    TempDir dir;
    Image img;
    img.width = 3;
    img.height = 2;
    // Colours under low alpha would lose precision if anything premultiplied.
    img.rgba = {200, 100, 50, 1,   10, 20, 30, 0,    255, 255, 255, 255,
                1, 2, 3, 4,        90, 180, 250, 128, 0, 0, 0, 255};
    ASSERT_TRUE(eng::savePng(dir / "a.png", img));
    Image back;
    std::string error;
    ASSERT_TRUE(eng::loadPng(dir / "a.png", back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, img.rgba);
}

TEST(Png, BadBytesFailWithAReasonAndLeaveTheImage) {
    const std::string good = handMadeRgbPng(1, {std::string("\x01\x02\x03", 3)});
    struct Case { const char* what; std::string bytes; };
    const Case cases[] = {
        {"empty", ""},
        {"not a PNG", "hello, this is text"},
        {"cut in the header", good.substr(0, 20)},
        {"cut in the data", good.substr(0, good.size() - 20)},
        // A damaged header must not make the decoder ask for gigabytes.
        {"claims 50000 x 50000", testing_support::withClaimedSize(good, 50000, 50000)},
        {"claims 9000 x 1", testing_support::withClaimedSize(good, 9000, 1)},
    };
    for (const Case& c : cases) {
        Image img;
        img.width = 7;
        std::string error;
        EXPECT_FALSE(eng::decodePng(c.bytes, img, &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
        EXPECT_EQ(img.width, 7) << c.what;
    }
}

TEST(Png, MissingFilesAndUnwritablePathsFailWithAReason) {
    TempDir dir;
    Image img;
    std::string error;
    EXPECT_FALSE(eng::loadPng(dir / "none.png", img, &error));
    EXPECT_FALSE(error.empty());

    Image one;
    one.width = one.height = 1;
    one.rgba = {1, 2, 3, 4};
    error.clear();
    EXPECT_FALSE(eng::savePng(dir / "no/such/dir/x.png", one, &error));
    EXPECT_FALSE(error.empty());

    Image wrongLength;
    wrongLength.width = 2;
    wrongLength.height = 2;
    wrongLength.rgba = {1, 2, 3, 4};
    error.clear();
    EXPECT_FALSE(eng::savePng(dir / "y.png", wrongLength, &error));
    EXPECT_FALSE(error.empty());
}

TEST(Png, SavingOverAnExistingFileReplacesIt) {
    TempDir dir;
    Image a;
    a.width = a.height = 1;
    a.rgba = {1, 2, 3, 255};
    Image b = a;
    b.rgba = {9, 8, 7, 255};
    ASSERT_TRUE(eng::savePng(dir / "c.png", a));
    ASSERT_TRUE(eng::savePng(dir / "c.png", b));
    Image back;
    ASSERT_TRUE(eng::loadPng(dir / "c.png", back));
    EXPECT_EQ(back.rgba, b.rgba);
}

}  // namespace
