/*
 * Records live textures without owning them: one map finds a texture by its key, the other holds
 * each live texture with its key, and bytes_ is the running sum of their sizes. track() hooks a
 * texture's release so that released() takes the same entries out again, and setFormat() changes a
 * live texture's size and the sum together.
 */
#include "engine/render/TextureRegistry.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/render/TextureFormat.h"

namespace eng {

TextureRegistry::~TextureRegistry() {
    // Without this, a texture that outlives the registry would call released() with a pointer to a
    // dead object.
    forEachLive([](Texture* t) { t->setOnRelease(nullptr, nullptr); });
}

Texture* TextureRegistry::find(const std::string& key) const {
    auto found = byKey_.find(key);
    return found == byKey_.end() ? nullptr : found->second;
}

Ref<Texture> TextureRegistry::track(Texture* texture, const std::string& key) {
    // A file's texture measures as its art set says (a region as its page).
    if (!key.empty() && !texture->page() && !texture->placeholder())
        texture->setPixelsPerUnit(Assets::pixelsPerUnitOf(key));
    texture->setOnRelease(&TextureRegistry::released, this);
    // A texture tracked a second time is not counted twice; only its key changes.
    if (live_.emplace(texture, key).second)
        bytes_ += texture->bytes();
    else
        live_[texture] = key;
    if (!key.empty()) byKey_[key] = texture;
    return Ref<Texture>(texture);
}

void TextureRegistry::setFormat(Texture* texture, TextureFormat format) {
    const int64_t bytes = textureBytes(format, texture->pixelWidth(), texture->pixelHeight());
    // Done before setBytes(), as the difference needs the old size: 4000 bytes becoming 2000 takes
    // 2000 off the sum.
    if (live_.count(texture)) bytes_ += bytes - texture->bytes();
    texture->setFormat(format);
    texture->setBytes(bytes);
}

std::vector<std::pair<std::string, int64_t>> TextureRegistry::list() const {
    std::vector<std::pair<std::string, int64_t>> out;
    for (const auto& entry : live_) {
        if (entry.first->bytes() > 0) out.emplace_back(entry.first->name(), entry.first->bytes());
    }
    std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        return a.second != b.second ? a.second > b.second : a.first < b.first;
    });
    return out;
}

void TextureRegistry::released(Texture* texture, void* registry) {
    auto* self = static_cast<TextureRegistry*>(registry);
    auto found = self->live_.find(texture);
    if (found == self->live_.end()) return;
    if (!found->second.empty()) {
        auto entry = self->byKey_.find(found->second);
        // Another texture may have been tracked under this key since; its entry must stay.
        if (entry != self->byKey_.end() && entry->second == texture) self->byKey_.erase(entry);
    }
    self->live_.erase(found);
    self->bytes_ -= texture->bytes();
    if (self->onRelease_) self->onRelease_(texture);
}

}  // namespace eng
