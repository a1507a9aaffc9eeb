/*
 * Builds textures that draw from part of an atlas page, converts 8-bit RGBA between straight and
 * premultiplied alpha, and reads a PNG's size from its header alone. A region holds a reference to
 * its page and borrows its handle, so the page must be uploaded before the region is made. The
 * pixel conversions work in place, and nothing here calls the GL.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/render/PackIndex.h"

namespace eng {

Texture::~Texture() {
    // Runs before the members are destroyed, so the callback can still read the name.
    if (onRelease_) onRelease_(this, ctx_);
}

Ref<Texture> makeRegion(const std::string& name, const PackImage& image, const PackPage& pageInfo, Ref<Texture> page) {
    const auto w = static_cast<float>(pageInfo.width), h = static_cast<float>(pageInfo.height);
    auto region = make<Texture>(name, image.width, image.height);
    region->setOpaque(image.opaque);
    // Texture coordinates are fractions of the page: x 256 and width 128 on a page 1024 wide give
    // 0.25 and 0.125.
    region->setRegion(std::move(page),
                      Rect(static_cast<float>(image.x) / w, static_cast<float>(image.y) / h,
                           static_cast<float>(image.regionWidth) / w, static_cast<float>(image.regionHeight) / h));
    if (!image.wholeRegion()) {
        // From the stored image's pixels to the full size; the stored rows
        // count from the top, the texture's units from the bottom.
        const float kx = static_cast<float>(image.width) / static_cast<float>(image.scaledWidth);
        const float ky = static_cast<float>(image.height) / static_cast<float>(image.scaledHeight);
        // For a 200 x 100 image stored at 100 x 50, a region with top 10 and height 30 starts (50
        // - 10 - 30) * 2 = 20 units up and is 60 high.
        region->setStored(Rect(static_cast<float>(image.left) * kx,
                               static_cast<float>(image.scaledHeight - image.top - image.regionHeight) * ky,
                               static_cast<float>(image.regionWidth) * kx,
                               static_cast<float>(image.regionHeight) * ky));
    }
    return region;
}

// A tab separates the fields of the index, so no listed name contains one and two different pairs
// cannot give the same key.
std::string regionKey(const std::string& page, const std::string& image) { return "@" + page + "\t" + image; }

void premultiplyInPlace(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;  // most of a picture: nothing to do
        // Adding 127 rounds to nearest: 200 at alpha 128 becomes 100.
        for (size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    }
}

namespace {

void unpremultiplyRow(uint8_t* row, size_t bytes) {
    for (size_t i = 0; i < bytes; i += 4) {
        const unsigned a = row[i + 3];
        // Alpha 0 would divide by zero, and its colour is already lost.
        if (a == 255 || a == 0) continue;
        for (size_t c = 0; c < 3; ++c) {
            const unsigned v = (row[i + c] * 255u + a / 2) / a;
            // A channel above its alpha would overflow the byte: 130 at alpha 128 gives 259, held
            // to 255.
            row[i + c] = static_cast<uint8_t>(v > 255 ? 255 : v);
        }
    }
}

}  // namespace

Image uprightStraight(FramebufferPixels pixels) {
    Image out;
    if (pixels.width <= 0 || pixels.height <= 0) return out;
    out.width = pixels.width;
    out.height = pixels.height;
    out.rgba = std::move(pixels.rgba);
    const size_t row = static_cast<size_t>(out.width) * 4;
    out.rgba.resize(row * static_cast<size_t>(out.height));
    // Rows are swapped in pairs from the outside in; with an odd height the middle row meets
    // itself and must be converted just once.
    for (int top = 0, bottom = out.height - 1; top <= bottom; ++top, --bottom) {
        uint8_t* a = &out.rgba[row * static_cast<size_t>(top)];
        uint8_t* b = &out.rgba[row * static_cast<size_t>(bottom)];
        if (a != b) std::swap_ranges(a, a + row, b);
        unpremultiplyRow(a, row);
        if (a != b) unpremultiplyRow(b, row);
    }
    return out;
}

bool pngSize(const std::string& path, int& width, int& height) {
    // Signature, then the first chunk, which must be IHDR: length, type,
    // width and height as big-endian 32-bit numbers.
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    std::string bytes;
    if (!Assets::readHead(path, 24, bytes) || bytes.size() < 24) return false;
    const auto* head = reinterpret_cast<const unsigned char*>(bytes.data());
    for (int i = 0; i < 8; ++i) {
        if (head[i] != kSignature[i]) return false;
    }
    if (head[12] != 'I' || head[13] != 'H' || head[14] != 'D' || head[15] != 'R') return false;
    auto be32 = [&](int at) {
        // Widened before shifting, since a top byte of 0x80 or more would overflow a signed int.
        return (static_cast<uint32_t>(head[at]) << 24) | (static_cast<uint32_t>(head[at + 1]) << 16) |
               (static_cast<uint32_t>(head[at + 2]) << 8) | static_cast<uint32_t>(head[at + 3]);
    };
    const uint32_t w = be32(16), h = be32(20);
    // PNG limits both to 2^31 - 1; zero is not a valid image.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    // Written only once every check has passed, so a failure leaves the caller's values alone.
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace eng
