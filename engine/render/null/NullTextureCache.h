// Size-only textures: a file's texture carries the PNG's size read from its
// header; nothing is decoded or uploaded. Files are found through
// Assets::resolve and keyed by the resolved path. A missing or unreadable
// image gives a 64 x 64 placeholder and one warning naming the file.
#pragma once
#include <set>
#include <string>

#include "engine/render/PackIndex.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRegistry.h"

namespace eng {

class NullTextureCache : public TextureCache {
public:
    NullTextureCache() = default;
    // Textures still referenced elsewhere keep their sizes and forget the cache.
    ~NullTextureCache() override = default;
    NullTextureCache(const NullTextureCache&) = delete;
    NullTextureCache& operator=(const NullTextureCache&) = delete;

    Ref<Texture> get(const std::string& file) override;
    Ref<Texture> fromImage(const std::string& name, const Image& image) override;
    void setAtlasesEnabled(bool on) override { atlases_ = on; }
    void preferAtlas(const std::string& atlas) override { preferred_ = atlas; }
    void setEtc1Enabled(bool on) override { etc1_ = on; }
    int liveCount() const override { return registry_.liveCount(); }
    int64_t liveBytes() const override { return registry_.liveBytes(); }
    std::vector<std::pair<std::string, int64_t>> liveList() const override { return registry_.list(); }
    uint64_t uploads() const override { return uploads_; }
    uint64_t uploadedBytes() const override { return uploadedBytes_; }

    static constexpr int kPlaceholderSize = 64;

private:
    TextureRegistry registry_;
    uint64_t uploads_ = 0, uploadedBytes_ = 0;
    Ref<Texture> fromFile(const std::string& file, const std::string& path, const std::string& key);
    std::set<std::string> warned_;
    PackIndex index_;
    bool indexLoaded_ = false, atlases_ = true, etc1_ = true;
    std::string preferred_;
};

}  // namespace eng
