#include "tools/artpack/kit/Png.h"

#include <cstdio>
#include <memory>

#include <png.h>

namespace art {
namespace {

using FilePtr = std::unique_ptr<FILE, int (*)(FILE*)>;

void appendToVector(png_structp png, png_bytep data, png_size_t len) {
    auto* out = static_cast<std::vector<uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + len);
}

void flushNothing(png_structp) {}

// Writes through either a FILE or a byte vector; false on any libpng error.
bool writeWith(const Pixels& px, FILE* file, std::vector<uint8_t>* bytes, bool smallest) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    if (file)
        png_init_io(png, file);
    else
        png_set_write_fn(png, bytes, appendToVector, flushNothing);
    // The development pack is written on every build, so speed counts more
    // than size there; the shipped pack is what a player downloads and
    // keeps: zlib's smallest, and a wholly opaque picture without its alpha
    // channel (decoders give it back as 255).
    const bool opaque = smallest && isOpaque(px);
    png_set_compression_level(png, smallest ? 9 : 1);
    if (smallest) png_set_compression_mem_level(png, 9);
    png_set_filter(png, 0, smallest ? PNG_ALL_FILTERS : PNG_FILTER_SUB);
    png_set_IHDR(png, info, static_cast<png_uint_32>(px.width), static_cast<png_uint_32>(px.height), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    if (opaque) png_set_filler(png, 0, PNG_FILLER_AFTER);  // the rows keep their fourth byte; it is dropped
    for (int y = 0; y < px.height; ++y) png_write_row(png, px.rgba.data() + static_cast<size_t>(y) * px.width * 4);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool isOpaque(const Pixels& px) {
    for (size_t i = 3; i < px.rgba.size(); i += 4)
        if (px.rgba[i] != 255) return false;
    return true;
}

bool writePng(const std::string& path, const Pixels& px, bool smallest) {
    FilePtr f(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!f) return false;
    return writeWith(px, f.get(), nullptr, smallest);
}

std::vector<uint8_t> encodePng(const Pixels& px) {
    std::vector<uint8_t> bytes;
    if (!writeWith(px, nullptr, &bytes, false)) bytes.clear();
    return bytes;
}

bool readPng(const std::string& path, Pixels& out) {
    // Cleared first and filled only after the whole image is decoded, so a failure leaves out
    // empty.
    out = Pixels{};
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> buf(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, buf.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    out.width = static_cast<int>(image.width);
    out.height = static_cast<int>(image.height);
    out.rgba = std::move(buf);
    return true;
}

}  // namespace art
