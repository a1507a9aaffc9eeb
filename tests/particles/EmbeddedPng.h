// Makes textureImageData the way editors do: PNG bytes, compressed with
// gzip (or zlib), in base64.
#pragma once
#include <zlib.h>

#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/render/Texture.h"

namespace eng {

// 4 x 3 pixels, every one different, alpha varying.
inline Image testImage() {
    Image image;
    image.width = 4;
    image.height = 3;
    // i runs from 0 to 11, so red ends at 220, green at 35 and blue at 121, and no value wraps in
    // its byte. Pixel 3 is 60, 195, 9, 255.
    for (int i = 0; i < image.width * image.height; ++i) {
        image.rgba.push_back(static_cast<uint8_t>(20 * i));
        image.rgba.push_back(static_cast<uint8_t>(255 - 20 * i));
        image.rgba.push_back(static_cast<uint8_t>(i * i));
        image.rgba.push_back(static_cast<uint8_t>(i % 2 ? 255 : 128));
    }
    return image;
}

inline std::string pngBytes(const Image& image) {
    // The process id keeps test processes that run at the same time from overwriting each other's
    // file.
    const std::string path = std::string(TARVELLE_BINARY_DIR) + "/particles-test-" + std::to_string(getpid()) + ".png";
    std::string bytes;
    // If saving fails, bytes stays empty and the caller gets an empty string, not an error. The
    // stream closes at the end of this block, before the file is removed.
    if (savePng(path, image)) {
        std::ifstream in(path, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    std::remove(path.c_str());
    return bytes;
}

// 16 + MAX_WBITS writes a gzip header, MAX_WBITS a zlib one.
inline std::string gzipBytes(const std::string& raw, bool gzip = true) {
    z_stream zs{};
    deflateInit2(&zs, Z_BEST_COMPRESSION, Z_DEFLATED, gzip ? 16 + MAX_WBITS : MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    // deflateBound needs the initialised stream, because the bound depends on its settings. A
    // buffer of that size lets a single Z_FINISH call write everything.
    std::string out(deflateBound(&zs, raw.size()) + 32, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(raw.data()));
    zs.avail_in = static_cast<uInt>(raw.size());
    // zlib writes straight into out, so the string must not be resized until deflate has returned.
    zs.next_out = reinterpret_cast<Bytef*>(&out[0]);
    zs.avail_out = static_cast<uInt>(out.size());
    deflate(&zs, Z_FINISH);
    out.resize(zs.total_out);
    deflateEnd(&zs);
    return out;
}

inline std::string encodeBase64(const std::string& bytes) {
    static const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string out;
    for (size_t i = 0; i < bytes.size(); i += 3) {
        const size_t n = bytes.size() - i < 3 ? bytes.size() - i : 3;
        uint32_t v = 0;
        // Missing bytes count as zero, so v holds 24 bits even for a short last group. "Ma" gives
        // 0x4D6100.
        for (size_t k = 0; k < 3; ++k) v = (v << 8) | (k < n ? static_cast<uint8_t>(bytes[i + k]) : 0u);
        // n bytes fill n + 1 characters and the rest is padding. For "Ma" the sextets 19, 22 and 4
        // give "TWE", and k = 3 is past n = 2, so '=' follows.
        for (size_t k = 0; k < 4; ++k) out += k <= n ? abc[(v >> (18 - 6 * k)) & 63] : '=';
        if (out.size() % 76 == 0) out += '\n';  // wrapped, as editors write it
    }
    return out;
}

inline std::string embeddedPng(const Image& image, bool gzip) { return encodeBase64(gzipBytes(pngBytes(image), gzip)); }

}  // namespace eng
