#include "engine/render/Texture.h"

#include "engine/assets/Assets.h"
#include "engine/render/PackIndex.h"

namespace eng {

Texture::~Texture() {
    if (onRelease_) onRelease_(this, ctx_);
}

Ref<Texture> makeRegion(const std::string& name, const PackImage& image, const PackPage& pageInfo, Ref<Texture> page) {
    const auto w = static_cast<float>(pageInfo.width), h = static_cast<float>(pageInfo.height);
    auto region = make<Texture>(name, image.width, image.height);
    region->setOpaque(image.opaque);
    region->setRegion(std::move(page),
                      Rect(static_cast<float>(image.x) / w, static_cast<float>(image.y) / h,
                           static_cast<float>(image.regionWidth) / w, static_cast<float>(image.regionHeight) / h));
    if (!image.wholeRegion()) {
        // From the stored image's pixels to the full size; the stored rows
        // count from the top, the texture's units from the bottom.
        const float kx = static_cast<float>(image.width) / static_cast<float>(image.scaledWidth);
        const float ky = static_cast<float>(image.height) / static_cast<float>(image.scaledHeight);
        region->setStored(Rect(static_cast<float>(image.left) * kx,
                               static_cast<float>(image.scaledHeight - image.top - image.regionHeight) * ky,
                               static_cast<float>(image.regionWidth) * kx,
                               static_cast<float>(image.regionHeight) * ky));
    }
    return region;
}

std::string regionKey(const std::string& page, const std::string& image) { return "@" + page + "\t" + image; }

void premultiplyInPlace(std::vector<uint8_t>& rgba) {
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        const unsigned a = rgba[i + 3];
        if (a == 255) continue;  // most of a picture: nothing to do
        for (size_t c = 0; c < 3; ++c) rgba[i + c] = static_cast<uint8_t>((rgba[i + c] * a + 127) / 255);
    }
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
        return (static_cast<uint32_t>(head[at]) << 24) | (static_cast<uint32_t>(head[at + 1]) << 16) |
               (static_cast<uint32_t>(head[at + 2]) << 8) | static_cast<uint32_t>(head[at + 3]);
    };
    const uint32_t w = be32(16), h = be32(20);
    // PNG limits both to 2^31 - 1; zero is not a valid image.
    if (w == 0 || h == 0 || w > 0x7fffffffu || h > 0x7fffffffu) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

}  // namespace eng
