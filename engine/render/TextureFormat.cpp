/*
 * Sizes textures, converts pixels between 8-bit RGBA and 5-6-5 words, and checks and unpacks ETC1
 * files, all without state. textureBytes() is the size rule the ETC1 functions share: inflatePkm()
 * sizes its buffer by it and readPkm() holds the block data against it. A deflated file has to go
 * through inflatePkm() before readPkm(), which knows only the raw header.
 */
#include "engine/render/TextureFormat.h"

#include <cmath>

#include <zlib.h>

namespace eng {

const char* formatName(TextureFormat format) {
    switch (format) {
        case TextureFormat::Rgb565:
            return "rgb565";
        case TextureFormat::Etc1:
            return "etc1";
        case TextureFormat::Rgba8888:
            break;
    }
    return "rgba8888";
}

int64_t textureBytes(TextureFormat format, int width, int height) {
    // Widened before multiplying, so that large sides do not overflow an int.
    const int64_t w = width, h = height;
    switch (format) {
        case TextureFormat::Rgb565:
            return w * h * 2;
        case TextureFormat::Etc1:
            // Each side is rounded up to whole blocks: 5 x 5 takes 2 x 2 blocks, 32 bytes.
            return ((w + 3) / 4) * ((h + 3) / 4) * 8;
        case TextureFormat::Rgba8888:
            break;
    }
    return w * h * 4;
}

std::vector<uint16_t> toRgb565(const Image& image) {
    const size_t n = static_cast<size_t>(image.width) * static_cast<size_t>(image.height);
    std::vector<uint16_t> out(n);
    // The second test stops at a pixel buffer shorter than width x height; the words not reached
    // stay 0 (black).
    for (size_t i = 0; i < n && i * 4 + 3 < image.rgba.size(); ++i) {
        const unsigned r = image.rgba[i * 4], g = image.rgba[i * 4 + 1], b = image.rgba[i * 4 + 2];
        // Adding 127, half of 255, rounds to nearest: 128 gives 4095 / 255 = 16 of 31 for red and
        // blue, and 8191 / 255 = 32 of 63 for green.
        out[i] = static_cast<uint16_t>((((r * 31 + 127) / 255) << 11) | (((g * 63 + 127) / 255) << 5) |
                                       ((b * 31 + 127) / 255));
    }
    return out;
}

Image fromRgb565(const std::vector<uint16_t>& pixels, int width, int height) {
    Image out;
    out.width = width;
    out.height = height;
    out.rgba.resize(pixels.size() * 4);
    for (size_t i = 0; i < pixels.size(); ++i) {
        const unsigned v = pixels[i];
        // The rounding again adds half the divisor: 16 of 31 comes back as 4095 / 31 = 132, and 31
        // as exactly 255.
        out.rgba[i * 4] = static_cast<uint8_t>(((v >> 11) * 255 + 15) / 31);
        out.rgba[i * 4 + 1] = static_cast<uint8_t>((((v >> 5) & 63) * 255 + 31) / 63);
        out.rgba[i * 4 + 2] = static_cast<uint8_t>(((v & 31) * 255 + 15) / 31);
        out.rgba[i * 4 + 3] = 255;
    }
    return out;
}

double psnr(const Image& a, const Image& b) {
    if (a.width != b.width || a.height != b.height || a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 0;
    double sum = 0;
    for (size_t i = 0; i < a.rgba.size(); i += 4) {
        for (size_t c = 0; c < 3; ++c) {
            const double d = double(a.rgba[i + c]) - double(b.rgba[i + c]);
            sum += d * d;
        }
    }
    const double mse = sum / (double(a.rgba.size() / 4) * 3);
    // Equal images would divide by zero below. A difference of 1 in every channel has an mse of 1
    // and gives about 48.1 dB.
    if (mse <= 0) return 99;
    return 10 * std::log10(255.0 * 255.0 / mse);
}

bool readPkm(const std::string& bytes, int& width, int& height, std::string* error) {
    auto fail = [&](const char* why) {
        if (error) *error = why;
        return false;
    };
    if (bytes.size() < kPkmHeaderBytes || bytes.compare(0, 6, "PKM 10") != 0) return fail("not a PKM 1.0 file");
    const auto* h = reinterpret_cast<const unsigned char*>(bytes.data());
    auto be16 = [&](int at) { return (static_cast<int>(h[at]) << 8) | h[at + 1]; };
    if (be16(6) != 0) return fail("not ETC1 without mipmaps");
    const int codedW = be16(8), codedH = be16(10), w = be16(12), h16 = be16(14);
    // The coded size is the image's rounded up to blocks: 100 x 50 must be coded as 100 x 52, and
    // then 25 x 13 blocks follow, 2600 bytes.
    if (w <= 0 || h16 <= 0 || codedW != (w + 3) / 4 * 4 || codedH != (h16 + 3) / 4 * 4)
        return fail("a header whose sizes disagree");
    if (bytes.size() - kPkmHeaderBytes != static_cast<size_t>(textureBytes(TextureFormat::Etc1, w, h16)))
        return fail("blocks that do not fill its size");
    width = w;
    height = h16;
    return true;
}

bool isDeflatedPkm(const std::string& fileName) {
    const std::string suffix = kDeflatedPkmSuffix;
    // The name must be longer than the suffix: ".z" alone is not a deflated file.
    return fileName.size() > suffix.size() &&
           fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) == 0;
}

bool inflatePkm(std::string& bytes, int width, int height, std::string* error) {
    std::string raw(kPkmHeaderBytes + static_cast<size_t>(textureBytes(TextureFormat::Etc1, width, height)), '\0');
    // One byte more than a PKM of this size takes, so that a longer stream
    // shows as such instead of being cut to fit.
    raw.push_back('\0');
    uLongf size = static_cast<uLongf>(raw.size());
    const int status = uncompress(reinterpret_cast<Bytef*>(raw.data()), &size,
                                  reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uLong>(bytes.size()));
    // `size` now holds the bytes written. The spare byte must be left over; if it was filled, the
    // stream is too long.
    if (status != Z_OK || size != raw.size() - 1) {
        if (error)
            *error = status == Z_OK || status == Z_BUF_ERROR ? "it does not inflate to its image's size"
                                                             : "it does not inflate";
        return false;
    }
    raw.pop_back();
    // Replaced only on success: after a failure the caller still has the deflated bytes.
    bytes = std::move(raw);
    return true;
}

}  // namespace eng
