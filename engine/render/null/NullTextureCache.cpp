#include "engine/render/null/NullTextureCache.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace eng {

Ref<Texture> NullTextureCache::get(const std::string& file) {
    const std::string path = Files::resolve(file);
    const std::string& key = path.empty() ? file : path;
    if (Texture* known = registry_.find(key)) return Ref<Texture>(known);

    int w = 0, h = 0;
    const bool readable = !path.empty() && pngSize(path, w, h);
    if (!readable) {
        if (warned_.insert(file).second) {
            if (path.empty()) logWarn("image not found: %s", file.c_str());
            else logWarn("cannot read image %s: not a PNG", file.c_str());
        }
        auto* texture = new Texture(file, kPlaceholderSize, kPlaceholderSize);
        texture->markPlaceholder();
        return registry_.track(texture, key);
    }
    // What a GPU would hold, so memory figures mean the same without one.
    auto* texture = new Texture(file, w, h);
    texture->setBytes(static_cast<int64_t>(w) * h * 4);
    ++uploads_;
    return registry_.track(texture, key);
}

Ref<Texture> NullTextureCache::fromImage(const std::string& name, const Image& image) {
    auto* texture = new Texture(name, image.width, image.height);
    texture->setBytes(static_cast<int64_t>(image.width) * image.height * 4);
    ++uploads_;
    return registry_.track(texture, std::string());
}

}  // namespace eng
