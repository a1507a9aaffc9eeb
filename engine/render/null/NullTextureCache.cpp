#include "engine/render/null/NullTextureCache.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"

namespace eng {

NullTextureCache::~NullTextureCache() {
    for (auto& entry : live_) const_cast<Texture*>(entry.first)->setOnRelease(nullptr, nullptr);
}

Ref<Texture> NullTextureCache::get(const std::string& file) {
    const std::string path = Files::resolve(file);
    const std::string& key = path.empty() ? file : path;
    auto found = byKey_.find(key);
    if (found != byKey_.end()) return Ref<Texture>(found->second);

    int w = 0, h = 0;
    const bool readable = !path.empty() && pngSize(path, w, h);
    if (!readable) {
        if (warned_.insert(file).second) {
            if (path.empty()) logWarn("image not found: %s", file.c_str());
            else logWarn("cannot read image %s: not a PNG", file.c_str());
        }
        auto* texture = new Texture(file, kPlaceholderSize, kPlaceholderSize);
        texture->markPlaceholder();
        return track(texture, key);
    }
    return track(new Texture(file, w, h), key);
}

Ref<Texture> NullTextureCache::fromImage(const std::string& name, const Image& image) {
    return track(new Texture(name, image.width, image.height), std::string());
}

Ref<Texture> NullTextureCache::track(Texture* texture, const std::string& key) {
    texture->setOnRelease(&NullTextureCache::released, this);
    live_[texture] = key;
    if (!key.empty()) byKey_[key] = texture;
    return Ref<Texture>(texture);
}

void NullTextureCache::released(Texture* texture, void* cache) {
    auto* self = static_cast<NullTextureCache*>(cache);
    auto found = self->live_.find(texture);
    if (found == self->live_.end()) return;
    if (!found->second.empty()) {
        auto entry = self->byKey_.find(found->second);
        if (entry != self->byKey_.end() && entry->second == texture) self->byKey_.erase(entry);
    }
    self->live_.erase(found);
}

}  // namespace eng
