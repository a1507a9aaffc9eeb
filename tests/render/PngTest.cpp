// PNG reading and writing: orientation, alpha kept straight, errors as
// results with a reason.
#include <gtest/gtest.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>

#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "tests/harness/PngBytes.h"
#include "tests/harness/TempDir.h"

namespace {

using eng::Image;
using testing_support::appendBigEndian;
using testing_support::appendChunk;
using testing_support::TempDir;

// An 8-bit RGB PNG (colour type 2) written by hand, so decoding is checked
// against bytes our own encoder did not make. `rows` top first.
std::string handMadeRgbPng(int width, const std::vector<std::string>& rows) {
    std::string ihdr;
    appendBigEndian(ihdr, static_cast<uint32_t>(width));
    appendBigEndian(ihdr, static_cast<uint32_t>(rows.size()));
    // Bit depth 8 and colour type 2, then zero for compression, filter and interlace. The explicit
    // length 5 is needed because the literal holds zero bytes, at which a plain C string would
    // end.
    ihdr += std::string("\x08\x02\x00\x00\x00", 5);
    std::string raw;
    // Each row must hold width * 3 bytes, which nothing here checks. With its filter byte, a 2 x 2
    // image gives 2 * (1 + 6) = 14 raw bytes.
    for (const std::string& row : rows) raw += '\0' + row;  // filter type 0
    // compressBound gives the worst-case length; compress then overwrites size with the real one,
    // and the resize below drops the unused tail, which would otherwise end up inside IDAT.
    uLongf size = compressBound(static_cast<uLong>(raw.size()));
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(&packed[0]), &size, reinterpret_cast<const Bytef*>(raw.data()),
             static_cast<uLong>(raw.size()));
    packed.resize(size);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    // IHDR has to come straight after the signature: withClaimedSize patches the size and checksum
    // at fixed offsets.
    appendChunk(png, "IHDR", ihdr);
    appendChunk(png, "IDAT", packed);
    appendChunk(png, "IEND", "");
    return png;
}

TEST(Png, DecodesTopRowFirstAsRgba) {
    const std::string red("\xFF\x00\x00", 3), blue("\x00\x00\xFF", 3);
    Image img;
    std::string error;
    // Both pixels of a row share a colour, so a flipped image would put blue first. The source has
    // no alpha, so 255 has to be filled in.
    ASSERT_TRUE(eng::decodePng(handMadeRgbPng(2, {red + red, blue + blue}), img, &error)) << error;
    ASSERT_EQ(img.width, 2);
    ASSERT_EQ(img.height, 2);
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 255, 0, 0, 255, 255};
    EXPECT_EQ(img.rgba, expected);
}

TEST(Png, SaveThenLoadKeepsEveryPixelAndStraightAlpha) {
    TempDir dir;
    Image img;
    img.width = 3;
    img.height = 2;
    // Colours under low alpha would lose precision if anything premultiplied.
    img.rgba = {200, 100, 50, 1, 10, 20, 30, 0, 255, 255, 255, 255, 1, 2, 3, 4, 90, 180, 250, 128, 0, 0, 0, 255};
    // The second pixel has colour 10, 20, 30 at alpha 0; a premultiplying step anywhere on the way
    // would bring it back as 0, 0, 0.
    ASSERT_TRUE(eng::savePng(dir / "a.png", img));
    Image back;
    std::string error;
    ASSERT_TRUE(eng::loadPng(dir / "a.png", back, &error)) << error;
    EXPECT_EQ(back.width, 3);
    EXPECT_EQ(back.height, 2);
    EXPECT_EQ(back.rgba, img.rgba);
}

// libpng's own two passes (ask the size, then write), which photos were
// always written with: the one-pass encoder must give the same file.
std::string twoPassPng(const Image& image) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(image.width);
    img.height = static_cast<png_uint_32>(image.height);
    img.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_get_memory_size(img, size, 0, image.rgba.data(), 0, nullptr)) return "";
    std::string bytes(size, '\0');
    if (!png_image_write_to_memory(&img, &bytes[0], &size, 0, image.rgba.data(), 0, nullptr)) return "";
    bytes.resize(size);
    return bytes;
}

TEST(FramebufferPixels, ComeUprightWithStraightAlpha) {
    // Bottom row first and premultiplied, as the GL hands them back: an
    // opaque pixel, a half-covered one and a clear one, one to a row.
    const std::vector<std::vector<uint8_t>> rows = {{10, 20, 30, 255}, {64, 32, 0, 128}, {0, 0, 0, 0}};
    const std::vector<std::vector<uint8_t>> straight = {{10, 20, 30, 255}, {128, 64, 0, 128}, {0, 0, 0, 0}};
    for (size_t height = 1; height <= rows.size(); ++height) {
        SCOPED_TRACE(height);
        eng::FramebufferPixels pixels;
        pixels.width = 1;
        pixels.height = static_cast<int>(height);
        for (size_t y = 0; y < height; ++y) pixels.rgba.insert(pixels.rgba.end(), rows[y].begin(), rows[y].end());
        const eng::Image image = eng::uprightStraight(pixels);
        ASSERT_EQ(image.height, static_cast<int>(height));
        ASSERT_EQ(image.rgba.size(), height * 4);
        for (size_t y = 0; y < height; ++y) {
            const std::vector<uint8_t> got(image.rgba.begin() + static_cast<long>(y * 4),
                                           image.rgba.begin() + static_cast<long>(y * 4 + 4));
            EXPECT_EQ(got, straight[height - 1 - y]) << "row " << y;
        }
    }
}

TEST(Png, EncodingGivesTheFileSavingWritesAndLibpngsTwoPassBytes) {
    TempDir dir;
    // A photo-like picture (gradients and noise, which compress unevenly)
    // and a flat one, which compresses to almost nothing.
    Image busy, flat;
    busy.width = flat.width = 301;
    busy.height = flat.height = 97;
    uint32_t seed = 12345;
    for (int i = 0; i < busy.width * busy.height; ++i) {
        seed = seed * 1103515245u + 12345u;
        const uint8_t noise = static_cast<uint8_t>(seed >> 24);
        busy.rgba.insert(busy.rgba.end(), {static_cast<uint8_t>(i % 256), noise, static_cast<uint8_t>(i / 301), 255});
        flat.rgba.insert(flat.rgba.end(), {10, 20, 30, 255});
    }
    for (const Image* image : {&busy, &flat}) {
        std::string encoded, error;
        ASSERT_TRUE(eng::encodePng(*image, encoded, &error)) << error;
        EXPECT_EQ(encoded, twoPassPng(*image));
        ASSERT_TRUE(eng::savePng(dir / "e.png", *image, &error)) << error;
        EXPECT_EQ(testing_support::readFile(dir / "e.png"), encoded);
    }
    std::string out = "stale", error;
    EXPECT_FALSE(eng::encodePng(Image{}, out, &error));
    EXPECT_TRUE(out.empty());
    EXPECT_NE(error.find("no pixels"), std::string::npos) << error;
}

TEST(Png, BadBytesFailWithAReasonAndLeaveTheImage) {
    const std::string good = handMadeRgbPng(1, {std::string("\x01\x02\x03", 3)});
    struct Case {
        const char* what;
        std::string bytes;
    };
    // Cutting at 20 bytes leaves the signature, the IHDR length and type, and the width, but no
    // height. Cutting 20 from the end removes the 12-byte IEND, the IDAT checksum and the last 4
    // bytes of the compressed stream. As RGBA, 50000 x 50000 would take 10,000,000,000 bytes,
    // while 9000 x 1 would take only 36,000, so a limit on memory alone could let it through.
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
        // A marker value: a failed decode must leave the caller's width as it was.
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
    // Emptied before each further call, or the previous message would satisfy the next check.
    error.clear();
    // The image itself is valid, so the missing directories are what must make this fail; savePng
    // is not expected to create them.
    EXPECT_FALSE(eng::savePng(dir / "no/such/dir/x.png", one, &error));
    EXPECT_FALSE(error.empty());

    Image wrongLength;
    wrongLength.width = 2;
    wrongLength.height = 2;
    // 2 x 2 needs 16 bytes and this has 4, while the path is writable.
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

// A PNG of 16-bit samples written by libpng itself, `samples` row by row
// (channels of the colour type per pixel), optionally interlaced and with
// a gamma chunk.
std::string sixteenBitPng(int width, int height, int colorType, bool interlaced, double gamma,
                          const std::vector<uint16_t>& samples) {
    std::string out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng hands its output over in pieces; each is appended to the string passed as the io
    // pointer. The flush callback has nothing to do for memory.
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<char*>(data), n);
        },
        [](png_structp) {});
    png_set_IHDR(png, info, width, height, 16, colorType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // Zero means no gamma chunk. It must be set before png_write_info, which writes the chunks
    // that precede the pixels.
    if (gamma > 0) png_set_gAMA(png, info, gamma);
    png_write_info(png, info);
    // Only grey, RGB and RGBA are told apart; anything else is counted as four channels.
    const int channels = colorType == PNG_COLOR_TYPE_GRAY ? 1 : colorType == PNG_COLOR_TYPE_RGB ? 3 : 4;
    std::vector<std::vector<png_byte>> rows(height);
    std::vector<png_bytep> pointers;
    for (int y = 0; y < height; ++y) {
        for (int i = 0; i < width * channels; ++i) {
            const uint16_t v = samples[static_cast<size_t>(y * width * channels + i)];
            // PNG stores 16-bit samples high byte first, whatever the machine's own order.
            rows[y].push_back(static_cast<png_byte>(v >> 8));
            rows[y].push_back(static_cast<png_byte>(v & 0xFF));
        }
        // Taken only once the row is full, since push_back may move its storage. All rows stay
        // alive until png_write_image, which goes over them several times when interlaced.
        pointers.push_back(rows[y].data());
    }
    png_set_interlace_handling(png);
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// Art is authored as stored: whatever the bit depth, interlacing or gamma
// chunk, each sample comes out as its stored value scaled to 8 bits
// (v * 255 / 65535, rounded), never brightened.
TEST(Png, SixteenBitAndGammaTaggedImagesDecodeToTheirStoredValues) {
    // 3 x 3 RGB: every sample k * 257 (exactly k), and 0x00FF (0.99 -> 1).
    std::vector<uint16_t> rgb;
    std::vector<uint8_t> rgbWant;
    // 65535 is 255 * 257, so k * 257 scales back to exactly k; the largest here is 25 * 9 = 225.
    // The last sample, 0x00FF, is 255 / 257 = 0.99 and must round to 1, where keeping just the
    // high byte would give 0. An opaque alpha follows every third sample.
    for (int i = 0; i < 27; ++i) {
        const uint16_t k = static_cast<uint16_t>(i * 9);
        rgb.push_back(i == 26 ? 0x00FF : static_cast<uint16_t>(k * 257));
        rgbWant.push_back(i == 26 ? 1 : static_cast<uint8_t>(k));
        if (i % 3 == 2) rgbWant.push_back(255);
    }
    const std::vector<uint16_t> grey = {0, 0x8080, 0xFFFF, 0x4040};
    // Each grey sample is repeated in red, green and blue: 0x8080 is 128 * 257, hence 128, 128,
    // 128, 255.
    const std::vector<uint8_t> greyWant = {0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 255, 64, 64, 64, 255};
    const std::vector<uint16_t> rgba = {0x2020, 0x4040, 0x6060, 0x8080};
    // Correcting linear gamma for a 2.2 display would lift 32 to about 99, and premultiplying by
    // alpha 128 would halve it to 16.
    const std::vector<uint8_t> rgbaWant = {32, 64, 96, 128};
    struct Case {
        const char* what;
        std::string bytes;
        int width, height;
        std::vector<uint8_t> want;
    };
    const Case cases[] = {
        {"16-bit RGB", sixteenBitPng(3, 3, PNG_COLOR_TYPE_RGB, false, 0, rgb), 3, 3, rgbWant},
        {"interlaced 16-bit RGB", sixteenBitPng(3, 3, PNG_COLOR_TYPE_RGB, true, 0, rgb), 3, 3, rgbWant},
        {"interlaced 16-bit RGB, linear gamma", sixteenBitPng(3, 3, PNG_COLOR_TYPE_RGB, true, 1.0, rgb), 3, 3, rgbWant},
        {"16-bit grey, gamma 1/2.2", sixteenBitPng(2, 2, PNG_COLOR_TYPE_GRAY, false, 1 / 2.2, grey), 2, 2, greyWant},
        {"16-bit RGBA, linear gamma", sixteenBitPng(1, 1, PNG_COLOR_TYPE_RGB_ALPHA, false, 1.0, rgba), 1, 1, rgbaWant},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image img;
        std::string error;
        ASSERT_TRUE(eng::decodePng(c.bytes, img, &error)) << error;
        EXPECT_EQ(img.width, c.width);
        EXPECT_EQ(img.height, c.height);
        EXPECT_EQ(img.rgba, c.want);
    }
}

// Sizes are checked before memory is taken: a header may claim pixels its
// few bytes cannot hold, and a file may carry a huge tail.
TEST(Png, ClaimsAndFilesLargerThanTheyCanBeAreRefusedBeforeReading) {
    const std::string small = handMadeRgbPng(1, {std::string("\x01\x02\x03", 3)});
    Image img;
    std::string error;
    // Those rows would unpack to 8192 * (1 + 3 * 8192) = 201,334,784 bytes. Deflate shrinks data
    // by about 1032 to 1 at best, so some 195,000 compressed bytes would be needed, far more than
    // this file has.
    EXPECT_FALSE(eng::decodePng(testing_support::withClaimedSize(small, 8192, 8192), img, &error));
    EXPECT_NE(error.find("8192 x 8192"), std::string::npos) << error;

    TempDir dir;
    const std::string tailed = dir / "tailed.png";
    testing_support::writeFile(tailed, small);
    // The file still begins with a complete, valid PNG, so its length is the only ground for
    // refusal.
    ASSERT_EQ(::truncate(tailed.c_str(), 1l << 30), 0);  // a 1 GB tail, sparse
    error.clear();
    EXPECT_FALSE(eng::loadPng(tailed, img, &error));
    EXPECT_NE(error.find("larger than an image may be"), std::string::npos) << error;
    // Neither failed call may have touched the image, which still has its initial width.
    EXPECT_EQ(img.width, 0);
}

}  // namespace
