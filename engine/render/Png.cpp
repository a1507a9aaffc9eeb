// PNG in and out through libpng: every colour type comes out as 8-bit
// straight-alpha RGBA, top row first, which is what Image holds.
#include <png.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Files.h"

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

void setError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

// Read from memory through libpng's own reader. Every valid PNG comes out
// as its stored values in 8-bit RGBA: 16-bit samples scaled down, palettes
// and grey expanded, transparency keys turned into alpha, interlacing
// undone. No gamma or colour chunk is applied, as art is authored.
struct MemoryReader {
    const std::string& bytes;
    size_t at = 0;
};

void readBytes(png_structp png, png_bytep out, png_size_t n) {
    auto* r = static_cast<MemoryReader*>(png_get_io_ptr(png));
    if (n > r->bytes.size() - r->at) png_error(png, "truncated PNG");
    std::memcpy(out, r->bytes.data() + r->at, n);
    r->at += n;
}

void onPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message ? message : "bad PNG";
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

// Deflate packs at most about 1032 bytes into one: a file smaller than its
// rows can fill (counted at their smallest) is damaged, and is refused
// before any pixel memory is taken.
constexpr uint64_t kMaxDeflateRatio = 1032;

int channelsOf(int colorType) {
    switch (colorType) {
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return 2;
        case PNG_COLOR_TYPE_RGB:
            return 3;
        case PNG_COLOR_TYPE_RGB_ALPHA:
            return 4;
        default:
            return 1;  // grey, palette
    }
}

bool decodeWith(png_structp png, png_infop info, const std::string& bytes, Image& decoded, std::vector<png_bytep>& rows,
                std::string& why) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
    png_set_chunk_malloc_max(png, 8u << 20);
    png_read_info(png, info);
    png_uint_32 w = 0, h = 0;
    int depth = 0, colorType = 0, interlace = 0;
    png_get_IHDR(png, info, &w, &h, &depth, &colorType, &interlace, nullptr, nullptr);
    const uint64_t smallestRow = (uint64_t{w} * channelsOf(colorType) * depth + 7) / 8 + 1;
    if (smallestRow * h > uint64_t{bytes.size()} * kMaxDeflateRatio + 4096) {
        why = strFormat("claims %u x %u, more than its %zu bytes can hold", w, h, bytes.size());
        return false;
    }
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && depth < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (png_get_valid(png, info, PNG_INFO_tRNS)) png_set_tRNS_to_alpha(png);
    if (depth == 16) png_set_scale_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != size_t{w} * 4) {
        why = "unexpected pixel layout";
        return false;
    }
    decoded.width = static_cast<int>(w);
    decoded.height = static_cast<int>(h);
    decoded.rgba.resize(size_t{w} * h * 4);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = decoded.rgba.data() + size_t{y} * w * 4;
    png_read_image(png, rows.data());
    return true;
}

}  // namespace

bool decodePng(const std::string& bytes, Image& out, std::string* error) {
    if (bytes.size() < 8 || png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) != 0) {
        setError(error, "not a PNG");
        return false;
    }
    std::string why;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &why, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        setError(error, "out of memory");
        return false;
    }
    MemoryReader reader{bytes};
    png_set_read_fn(png, &reader, readBytes);
    Image decoded;
    std::vector<png_bytep> rows;
    const bool ok = decodeWith(png, info, bytes, decoded, rows, why);
    png_destroy_read_struct(&png, &info, nullptr);
    if (!ok) {
        setError(error, why.empty() ? "bad PNG" : why);
        return false;
    }
    out = std::move(decoded);
    return true;
}

bool loadPng(const std::string& path, Image& out, std::string* error) {
    std::string bytes;
    if (!Assets::read(path, FileKind::Image, bytes, error)) return false;
    return decodePng(bytes, out, error);
}

bool encodePng(const Image& image, std::string& out, std::string* error) {
    out.clear();
    if (image.width <= 0 || image.height <= 0 ||
        image.rgba.size() != static_cast<size_t>(image.width) * image.height * 4) {
        setError(error, "image has no pixels or a wrong pixel count");
        return false;
    }
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    img.width = static_cast<png_uint_32>(image.width);
    img.height = static_cast<png_uint_32>(image.height);
    img.format = PNG_FORMAT_RGBA;
    // Into a buffer of the largest size the file can have, so the image is
    // compressed once (asking for the size first compresses it twice).
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(img);
    out.resize(size);
    if (!png_image_write_to_memory(&img, &out[0], &size, 0, image.rgba.data(), 0, nullptr)) size = 0;
    out.resize(size);
    if (out.empty()) {
        setError(error, img.message[0] ? img.message : "cannot encode the image");
        png_image_free(&img);
        return false;
    }
    return true;
}

bool savePng(const std::string& path, const Image& image, std::string* error) {
    std::string bytes;
    if (!encodePng(image, bytes, error)) return false;
    // A regular file is replaced whole, so a failed write leaves the old one.
    std::string why;
    if (!Files::writeAll(path, bytes, &why)) {
        setError(error, why);
        return false;
    }
    return true;
}

bool savePng(const std::string& path, const Image& image) {
    std::string error;
    if (savePng(path, image, &error)) return true;
    logWarn("cannot save image %s: %s", path.c_str(), error.c_str());
    return false;
}

}  // namespace eng
