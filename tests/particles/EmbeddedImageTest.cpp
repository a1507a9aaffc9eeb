/*
 * Takes base64 text back to RGBA pixels, first through decodeBase64 alone against a table, then
 * through decodeEmbeddedImage as a whole. Good inputs are built by the helpers in EmbeddedPng.h,
 * which apply the opposite steps, so the pixels must come back unchanged. The corrupt inputs are
 * meant to stop decoding at different stages.
 */
#include "engine/particles/EmbeddedImage.h"

#include <gtest/gtest.h>

#include "tests/particles/EmbeddedPng.h"

namespace eng {
namespace {

TEST(EmbeddedImage, Base64Decodes) {
    struct Case {
        const char* in;
        const char* out;
        bool ok;
    };
    const Case cases[] = {
        {"", "", true},        {"TWE=", "Ma", true},
        {"TWFu", "Man", true}, {"TW\nFu\r\n TQ==", "ManM", true},  // editors wrap lines
        {"TWF*", "", false},   {"TQ==TQ==", "", false},            // data after padding
        {"T", "", false},                                          // a lone sextet is no byte
    };
    for (const Case& c : cases) {
        std::string out;
        EXPECT_EQ(decodeBase64(c.in, out), c.ok) << c.in;
        // After a failed decode the content of out is not checked, so the empty strings in the
        // false rows are only fillers.
        if (c.ok) {
            EXPECT_EQ(out, c.out) << c.in;
        }
    }
}

TEST(EmbeddedImage, GzipPngInBase64GivesThePixels) {
    const Image image = testImage();
    // Both framings go in without telling the decoder which one it gets.
    for (bool gzip : {true, false}) {
        Image out;
        std::string why;
        ASSERT_TRUE(decodeEmbeddedImage(embeddedPng(image, gzip), out, &why)) << why;
        EXPECT_EQ(out.width, image.width);
        EXPECT_EQ(out.height, image.height);
        EXPECT_EQ(out.rgba, image.rgba);
    }
}

TEST(EmbeddedImage, CorruptDataFailsWithAReason) {
    const std::string good = embeddedPng(testImage(), true);
    const std::string cases[] = {
        "not base64 at all!", good.substr(0, good.size() / 2 / 4 * 4),  // truncated gzip
        encodeBase64(gzipBytes("no png inside, just text")),            // inflates, is no PNG
    };
    for (const std::string& c : cases) {
        Image out;
        std::string why;
        EXPECT_FALSE(decodeEmbeddedImage(c, out, &why));
        // The reason has to contain the key name whichever stage failed.
        EXPECT_NE(why.find("textureImageData"), std::string::npos) << why;
    }
}

}  // namespace
}  // namespace eng
