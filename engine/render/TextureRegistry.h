// The bookkeeping every texture cache shares: its live textures by key
// (a resolved path, or none for images made in memory), each forgotten when
// its last reference goes. The registry does not keep textures alive; when
// it goes first, the textures still referenced forget it.
#pragma once
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/Texture.h"

namespace eng {

class TextureRegistry {
public:
    // `onRelease`, if any, is called for each texture as its last reference
    // goes (a back-end frees the device's copy there).
    explicit TextureRegistry(void (*onRelease)(Texture*) = nullptr) : onRelease_(onRelease) {}
    ~TextureRegistry();
    TextureRegistry(const TextureRegistry&) = delete;
    TextureRegistry& operator=(const TextureRegistry&) = delete;

    Texture* find(const std::string& key) const;
    // A texture tracked under a file's path takes that file's art set's
    // pixels per unit (Assets::pixelsPerUnitOf).
    Ref<Texture> track(Texture* texture, const std::string& key);
    int liveCount() const { return static_cast<int>(live_.size()); }
    // A live texture made again in another format (a new context that
    // offers others): its bytes follow, and so does the sum.
    void setFormat(Texture* texture, TextureFormat format);
    // The sum of the live textures' bytes() as they were when tracked.
    int64_t liveBytes() const { return bytes_; }
    // The live textures with bytes of their own, largest first.
    std::vector<std::pair<std::string, int64_t>> list() const;
    template <class F>
    void forEachLive(F f) const {
        for (const auto& entry : live_) f(const_cast<Texture*>(entry.first));
    }
    // f(texture, key): the key it was tracked under ("" for none).
    template <class F>
    void forEachLiveWithKey(F f) const {
        for (const auto& entry : live_) f(const_cast<Texture*>(entry.first), entry.second);
    }

private:
    static void released(Texture* texture, void* registry);

    void (*onRelease_)(Texture*);
    std::unordered_map<std::string, Texture*> byKey_;
    std::unordered_map<const Texture*, std::string> live_;  // texture -> its key ("" if none)
    int64_t bytes_ = 0;
};

}  // namespace eng
