// Textures and the texture cache seam. The GL back-end makes real textures;
// the null back-end makes size-only ones (it reads a PNG's size from its
// header), so scenes lay out the same without a GPU.
#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

struct Image {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;  // straight (not premultiplied) alpha, top row first
};

// Pixels as a GL framebuffer hands them back: premultiplied alpha, the
// bottom row first. Making an Image of them is a pass over every pixel
// (3 MiB for a screen), which a caller may leave to a worker thread.
struct FramebufferPixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

// The same pixels upright with straight alpha, converted in place.
Image uprightStraight(FramebufferPixels pixels);

// Images wider or taller than this are refused before decoding: no device
// takes them as one texture, and a damaged header could otherwise ask for
// gigabytes.
constexpr int kMaxImageSide = 8192;

bool loadPng(const std::string& path, Image& out, std::string* error = nullptr);
bool decodePng(const std::string& bytes, Image& out, std::string* error = nullptr);
bool savePng(const std::string& path, const Image& image);
// As above, with the reason for a failure in `error` instead of a warning.
bool savePng(const std::string& path, const Image& image, std::string* error);
// The PNG file savePng writes, in `out`; safe on any thread.
bool encodePng(const Image& image, std::string& out, std::string* error = nullptr);
bool pngSize(const std::string& path, int& width, int& height);
// Straight alpha to premultiplied, 8 bits rounded to nearest, in place.
void premultiplyInPlace(std::vector<uint8_t>& rgba);

// How a texture's pixels are held on the device (TextureFormat.h): opaque
// backgrounds as ETC1 where the GL offers it, else as RGB 565; everything
// else as premultiplied RGBA 8888.
enum class TextureFormat { Rgba8888, Rgb565, Etc1 };

class Texture : public RefCounted {
public:
    Texture(std::string name, int w, int h) : name_(std::move(name)), w_(w), h_(h) {}
    ~Texture() override;
    const std::string& name() const { return name_; }
    // In design units: what a sprite of it measures, whatever the art set.
    int width() const { return w_ / pixelsPerUnit_; }
    int height() const { return h_ / pixelsPerUnit_; }
    // What the device holds.
    int pixelWidth() const { return w_; }
    int pixelHeight() const { return h_; }
    // An image of the large screens' art set holds 2 pixels per design unit
    // each way: drawn over its design size, from all of its pixels.
    int pixelsPerUnit() const { return pixelsPerUnit_; }
    void setPixelsPerUnit(int n) { pixelsPerUnit_ = n > 0 ? n : 1; }
    bool placeholder() const { return placeholder_; }
    void markPlaceholder() { placeholder_ = true; }
    // Device memory this texture holds on its own (0 for placeholders, which
    // share one checker, and for textures drawn from an atlas page).
    int64_t bytes() const { return bytes_; }
    void setBytes(int64_t b) { bytes_ = b; }
    // How the device holds the pixels; bytes() is what that format takes.
    TextureFormat format() const { return format_; }
    void setFormat(TextureFormat format) { format_ = format; }
    // Every pixel fully opaque (the pack says so): drawn without blending
    // when the sprite itself is opaque.
    bool opaque() const { return opaque_; }
    void setOpaque(bool on) { opaque_ = on; }
    // A region of an atlas page: the page's handle, the region's size, and
    // where it lies on the page in 0..1 (v = 0 the page's top row).
    void setRegion(Ref<Texture> page, Rect uv) {
        page_ = std::move(page);
        uv_ = uv;
        handle_ = page_ ? page_->handle() : 0;
    }
    Texture* page() const { return page_.get(); }
    // What a draw call binds: the page of a region, else the texture itself.
    const Texture* sheet() const { return page_ ? page_.get() : this; }
    Rect uv() const { return uv_; }
    // Where the stored pixels lie within the texture's width and height, in
    // its units with y up from its bottom edge, as a node's content: an atlas
    // region cut to its visible part, or stored at fewer pixels than it is
    // drawn, covers less than all of it. Drawing a quad over this rectangle
    // shows what the whole image would.
    Rect stored() const {
        return stored_ ? *stored_ : Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
    }
    bool storedWhole() const { return !stored_; }
    void setStored(Rect r) { stored_ = r; }
    // Back-end handle (a GL texture name); 0 in the null back-end.
    uint32_t handle() const { return handle_; }
    void setHandle(uint32_t h) { handle_ = h; }
    // Called once when the last reference goes (the cache forgets the name).
    void setOnRelease(void (*fn)(Texture*, void*), void* ctx) {
        onRelease_ = fn;
        ctx_ = ctx;
    }

private:
    std::string name_;
    int w_, h_;
    int pixelsPerUnit_ = 1;
    bool placeholder_ = false;
    bool opaque_ = false;
    int64_t bytes_ = 0;
    TextureFormat format_ = TextureFormat::Rgba8888;
    Ref<Texture> page_;
    Rect uv_{0, 0, 1, 1};
    std::optional<Rect> stored_;  // none: the whole of it
    uint32_t handle_ = 0;
    void (*onRelease_)(Texture*, void*) = nullptr;
    void* ctx_ = nullptr;
};

// Textures by file name. An entry lives while something references it; the
// cache itself does not keep textures alive. A missing or unreadable image,
// or one larger than the device allows, gives a 64 x 64 magenta checker
// placeholder and one warning naming the file.
struct PackImage;
struct PackPage;

// A texture for the region `image` of an atlas page: the image's full size,
// its region's place on the page as texture coordinates and where that lies
// within the full size, and its opacity. It holds the page, and no bytes of
// its own.
Ref<Texture> makeRegion(const std::string& name, const PackImage& image, const PackPage& pageInfo, Ref<Texture> page);
// A region's key in a texture cache: apart from the image's own file and
// from the image's places on other pages.
std::string regionKey(const std::string& page, const std::string& image);

class TextureCache {
public:
    virtual ~TextureCache() = default;
    virtual Ref<Texture> get(const std::string& file) = 0;
    // `file` from the atlas page `page` where the pack has it there (what is
    // drawn in one run with a picture on several pages joins that picture's
    // page), else as get() gives it.
    virtual Ref<Texture> getOnPage(const std::string& file, const std::string& page) {
        (void)page;
        return get(file);
    }
    // An image made in memory (labels, embedded particle textures).
    virtual Ref<Texture> fromImage(const std::string& name, const Image& image) = 0;
    // The same for an image many users share (every emitter of a particle
    // file): one texture a `key` while it lives or the kept-after-use budget
    // holds it, which it counts against like a file's. `make` gives the
    // image the first time.
    virtual Ref<Texture> sharedImage(const std::string& key, const std::function<Image()>& make) {
        return fromImage(key, make());
    }
    virtual int liveCount() const = 0;
    // Bytes of device memory the live textures hold.
    virtual int64_t liveBytes() const { return 0; }
    // The live textures that hold bytes of their own (pages, images,
    // labels), by name, with their bytes: what the memory is spent on.
    virtual std::vector<std::pair<std::string, int64_t>> liveList() const { return {}; }
    // Images from files decoded and uploaded since the cache was made; the
    // difference over a frame is that frame's uploads.
    virtual uint64_t uploads() const { return 0; }
    // Bytes of those images' pixels sent to the device so far (a large image
    // asked for ahead goes over several frames).
    virtual uint64_t uploadedBytes() const { return 0; }
    // Starts decoding these files (or the atlas pages they are on) off the
    // main thread, for a scene that is about to come; pump() uploads what is
    // ready. A name ending in '*' stands for every image of the pack's index
    // that starts with what precedes it. A later get() of a file still being decoded waits for it, so
    // what is drawn never depends on how far the decoding got. Files that
    // cannot be found are left to get(), which warns about them.
    virtual void preload(const std::vector<std::string>& files) { (void)files; }
    // Starts uploading up to `most` decoded images, in the order they were
    // asked for, within a budget of bytes a frame; once a frame on the main
    // thread. It never waits for a decode.
    virtual void pump(int most) { (void)most; }
    // Loads these files now and keeps them for the cache's life: what every
    // scene or every loading screen shows.
    virtual void keepResident(const std::vector<std::string>& files) { (void)files; }
    // Images the pack has on several scenes' pages are taken from this
    // scene's atlas from now on (a live page next, else the first listed).
    virtual void preferAtlas(const std::string& atlas) { (void)atlas; }
    // Prefers the atlas and preloads its start pages and the files of their
    // own its scene opens with (with atlases off, the images on the pages);
    // and of `shown` (what the scene is dressed in from earlier choices),
    // those on the atlas's later pages, with the pages they are on.
    virtual void preloadAtlas(const std::string& atlas, const std::vector<std::string>& shown = {}) {
        (void)shown;
        preferAtlas(atlas);
    }
    // Whether images listed on the pack's atlas pages are drawn from them
    // (on by default); off, every image comes from its own file.
    virtual void setAtlasesEnabled(bool on) { (void)on; }
    // Whether opaque images the pack also holds as ETC1 are uploaded so
    // where the device offers it (on by default); off, they go as RGB 565
    // made from their PNG, as on a device without ETC1.
    virtual void setEtc1Enabled(bool on) { (void)on; }
};

}  // namespace eng
