/*
 * Turns the base64 text of an embedded particle image into pixels. decodeEmbeddedImage runs the
 * steps in order: base64 to bytes, inflating unless they already are a PNG, a size check on the
 * header, then the PNG decoder. The first step to fail ends the run with false and, if asked for,
 * a reason.
 */
#include "engine/particles/EmbeddedImage.h"

#include <zlib.h>

#include <array>
#include <cstdint>

#include "engine/base/Log.h"

namespace eng {
namespace {

// A particle image is small; this bounds what a hostile file can make us allocate.
constexpr size_t kMaxInflated = 16u << 20;

constexpr std::array<int8_t, 256> makeBase64Table() {
    std::array<int8_t, 256> t{};
    // -1 marks characters outside the alphabet; 0 would not do, as it is the value of 'A'.
    for (auto& v : t) v = -1;
    const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(alphabet[i])] = static_cast<int8_t>(i);
    return t;
}
constexpr std::array<int8_t, 256> kBase64 = makeBase64Table();

bool isSpace(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

bool looksLikePng(const std::string& bytes) {
    static const char kSignature[] = "\x89PNG\r\n\x1a\n";
    // Fewer than eight bytes compare unequal, so short input needs no length check.
    return bytes.compare(0, 8, kSignature, 8) == 0;
}

}  // namespace

// On failure `out` may still hold the bytes decoded before the bad character.
bool decodeBase64(const std::string& text, std::string& out) {
    out.clear();
    out.reserve(text.size() / 4 * 3);
    uint32_t bits = 0;
    int held = 0;  // bits waiting in `bits`
    int padding = 0;
    for (char c : text) {
        if (isSpace(c)) continue;
        if (c == '=') {
            ++padding;
            continue;
        }
        const int v = kBase64[static_cast<unsigned char>(c)];
        if (v < 0 || padding > 0) return false;  // nothing but padding may follow padding
        // Only the low `held` bits matter; older ones shift off the top harmlessly. For "TW" (19,
        // 22) bits is 1238 with 12 held, so 1238 >> 4 gives 77, 'M', and 4 bits wait for the next
        // character.
        bits = (bits << 6) | static_cast<uint32_t>(v);
        held += 6;
        if (held >= 8) {
            held -= 8;
            out.push_back(static_cast<char>((bits >> held) & 0xFF));
        }
    }
    // Left-over bits are the zero fill of the last group; 6 would be a lone character.
    return padding <= 2 && held < 6;
}

bool inflateBytes(const std::string& packed, std::string& out) {
    out.clear();
    z_stream zs{};
    // 32 + MAX_WBITS: detect a gzip or a zlib header.
    if (inflateInit2(&zs, 32 + MAX_WBITS) != Z_OK) return false;
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
    zs.avail_in = static_cast<uInt>(packed.size());
    char chunk[16384];
    int rc = Z_OK;
    while (rc == Z_OK) {
        zs.next_out = reinterpret_cast<Bytef*>(chunk);
        zs.avail_out = sizeof chunk;
        rc = inflate(&zs, Z_NO_FLUSH);
        if (rc != Z_OK && rc != Z_STREAM_END) break;
        out.append(chunk, sizeof chunk - zs.avail_out);
        // Checked after each chunk, so the output passes the bound by at most one chunk before the
        // loop stops.
        if (out.size() > kMaxInflated) {
            rc = Z_MEM_ERROR;
            break;
        }
        // Input used up with room left in the chunk means the stream stopped before its end. A
        // full chunk proves nothing, as inflate may hold more output, so the loop goes round
        // again.
        if (rc == Z_OK && zs.avail_in == 0 && zs.avail_out != 0) {
            rc = Z_DATA_ERROR;
            break;
        }  // truncated
    }
    // Each way out of the loop passes here, so zlib's state is freed on errors too.
    inflateEnd(&zs);
    return rc == Z_STREAM_END;
}

bool decodeEmbeddedImage(const std::string& base64, Image& out, std::string* error) {
    std::string packed;
    if (!decodeBase64(base64, packed)) {
        if (error) *error = "textureImageData is not valid base64";
        return false;
    }
    std::string png;
    if (looksLikePng(packed)) {
        png.swap(packed);
    } else if (!inflateBytes(packed, png)) {
        if (error) *error = "textureImageData does not inflate";
        return false;
    }
    // The header's size first (bytes 16 to 23, big-endian): no large image
    // is decoded only to be refused.
    if (png.size() >= 24 && png.compare(12, 4, "IHDR") == 0) {
        // Builds a number from four bytes, highest first: 0, 0, 4, 0 gives 1024, which is still
        // accepted as a side. The cast to unsigned char keeps bytes above 127 from sign-extending
        // over the higher bits.
        auto be32 = [&png](size_t at) {
            uint32_t v = 0;
            for (size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(png[at + i]);
            return v;
        };
        const uint32_t w = be32(16), h = be32(20);
        if (w > kMaxEmbeddedImageSide || h > kMaxEmbeddedImageSide) {
            if (error) {
                *error = strFormat("textureImageData is %u x %u, larger than a particle image may be (%d x %d)", w, h,
                                   kMaxEmbeddedImageSide, kMaxEmbeddedImageSide);
            }
            return false;
        }
    }
    std::string why;
    if (!decodePng(png, out, &why)) {
        if (error) *error = "textureImageData is not a readable PNG" + (why.empty() ? "" : ": " + why);
        return false;
    }
    return true;
}

}  // namespace eng
