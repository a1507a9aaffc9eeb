// PNG in and out through libpng's simplified API: every colour type comes
// out as 8-bit straight-alpha RGBA, top row first, which is what Image holds.
#include <png.h>

#include <cstdio>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"
#include "engine/render/Texture.h"

namespace eng {
namespace {

void setError(std::string* error, const std::string& message) {
    if (error) *error = message;
}

}  // namespace

bool decodePng(const std::string& bytes, Image& out, std::string* error) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&img, bytes.data(), bytes.size())) {
        setError(error, img.message[0] ? img.message : "not a PNG");
        png_image_free(&img);
        return false;
    }
    if (img.width > static_cast<png_uint_32>(kMaxImageSide) ||
        img.height > static_cast<png_uint_32>(kMaxImageSide)) {
        setError(error, strFormat("%u x %u is larger than %d x %d", img.width, img.height,
                                  kMaxImageSide, kMaxImageSide));
        png_image_free(&img);
        return false;
    }
    img.format = PNG_FORMAT_RGBA;
    Image decoded;
    decoded.width = static_cast<int>(img.width);
    decoded.height = static_cast<int>(img.height);
    decoded.rgba.resize(PNG_IMAGE_SIZE(img));
    if (!png_image_finish_read(&img, nullptr, decoded.rgba.data(), 0, nullptr)) {
        setError(error, img.message[0] ? img.message : "truncated PNG");
        png_image_free(&img);
        return false;
    }
    out = std::move(decoded);
    return true;
}

bool loadPng(const std::string& path, Image& out, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        setError(error, "cannot open file");
        return false;
    }
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        setError(error, "cannot read file");
        return false;
    }
    return decodePng(bytes, out, error);
}

bool savePng(const std::string& path, const Image& image, std::string* error) {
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
    // Written to a temporary name first so a failed write leaves the old file.
    const std::string tmp = path + ".part";
    if (!png_image_write_to_file(&img, tmp.c_str(), 0, image.rgba.data(), 0, nullptr)) {
        setError(error, img.message[0] ? img.message : "cannot write file");
        png_image_free(&img);
        std::remove(tmp.c_str());
        return false;
    }
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        setError(error, "cannot replace file");
        std::remove(tmp.c_str());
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
