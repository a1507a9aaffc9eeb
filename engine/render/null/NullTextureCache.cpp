/*
 * Serves textures that have a size and a byte count but no pixels, following the steps of a real
 * cache: atlas region first, then the single file, then a placeholder. The registry is asked
 * before anything is made, so repeated requests share one texture while it is registered. Upload
 * figures are counted as if the files had gone to a GPU.
 */
#include "engine/render/null/NullTextureCache.h"

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/TextureFormat.h"

namespace eng {

Ref<Texture> NullTextureCache::get(const std::string& file) {
    // The pack index is read on the first request, not at construction.
    if (!indexLoaded_) {
        index_.load();
        indexLoaded_ = true;
    }
    // The callback tells the index which atlas pages are already registered, so its choice can
    // take them into account.
    const PackImage* packed = atlases_ ? index_.place(file, preferred_,
                                                      [this](const std::string& page) {
                                                          const std::string path = Assets::resolve(index_.fileOf(page));
                                                          return !path.empty() && registry_.find(path) != nullptr;
                                                      })
                                       : index_.image(file);
    if (packed && !packed->page.empty() && atlases_) {
        // The key joins page and file, so one image placed on two pages gives two separate
        // regions.
        const std::string key = regionKey(packed->page, file);
        if (Texture* known = registry_.find(key)) return Ref<Texture>(known);
        const std::string pagePath = Assets::resolve(index_.fileOf(packed->page));
        Ref<Texture> page;
        if (Texture* known = registry_.find(pagePath))
            page = Ref<Texture>(known);
        else if (!pagePath.empty())
            page = fromFile(packed->page, pagePath, pagePath);
        // If the page itself cannot be read, the request falls through to the image's own file.
        if (page && !page->placeholder()) {
            return registry_.track(makeRegion(file, *packed, *index_.page(packed->page), page).get(), key);
        }
    }
    const std::string path = Assets::resolve(file);
    // An image that was not found is keyed by the name asked for, so its placeholder can be found
    // again too.
    const std::string& key = path.empty() ? file : path;
    if (Texture* known = registry_.find(key)) return Ref<Texture>(known);
    Ref<Texture> texture = fromFile(file, path, key);
    if (packed && packed->opaque && !texture->placeholder()) texture->setOpaque(true);
    return texture;
}

Ref<Texture> NullTextureCache::fromFile(const std::string& file, const std::string& path, const std::string& key) {
    int w = 0, h = 0;
    const bool readable = !path.empty() && pngSize(path, w, h);
    if (!readable) {
        // The set outlives the textures, so a file asked for again after its placeholder has gone
        // does not warn twice.
        if (warned_.insert(file).second) {
            if (path.empty())
                logWarn("image not found: %s", file.c_str());
            else
                logWarn("cannot read image %s: not a PNG", file.c_str());
        }
        auto* texture = new Texture(file, kPlaceholderSize, kPlaceholderSize);
        texture->markPlaceholder();
        return registry_.track(texture, key);
    }
    // What a GPU would hold, so memory figures mean the same without one:
    // this back-end offers ETC1, as nearly every phone does.
    const PackFormat* packed = index_.format(file);
    TextureFormat format = TextureFormat::Rgba8888;
    // A packed file counts as ETC1 only if it was packed so and ETC1 is on; otherwise it counts as
    // RGB565. A file the index has no format for stays RGBA8888.
    if (packed) format = packed->format == TextureFormat::Etc1 && etc1_ ? TextureFormat::Etc1 : TextureFormat::Rgb565;
    auto* texture = new Texture(file, w, h);
    texture->setFormat(format);
    texture->setBytes(textureBytes(format, w, h));
    ++uploads_;
    uploadedBytes_ += static_cast<uint64_t>(texture->bytes());
    return registry_.track(texture, key);
}

Ref<Texture> NullTextureCache::fromImage(const std::string& name, const Image& image) {
    auto* texture = new Texture(name, image.width, image.height);
    // Four bytes a pixel, worked out in 64 bits. Images made in memory do not add to the upload
    // figures.
    texture->setBytes(static_cast<int64_t>(image.width) * image.height * 4);
    return registry_.track(texture, std::string());
}

}  // namespace eng
