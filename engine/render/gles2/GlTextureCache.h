// GL textures by file name. Files are found through Assets::resolve and
// keyed by the resolved path; an entry lives while something references the
// texture, and its GL name is deleted when the last reference goes.
// Uploads are premultiplied RGBA8, linear filtering, clamped edges; an
// opaque image the pack also holds as ETC1 goes from its .pkm where the GL
// offers ETC1 (asked at start and again in a new context), else, like one
// the pack marks RGB 565, as 565 made from its PNG. A .pkm that cannot be
// read is one warning naming it, and the PNG stands in.
// A missing, unreadable or oversized image gives a 64 x 64 magenta/black
// checker (one shared GL texture) and one warning naming the file, however
// often it is asked for.
//
// Images of the pack's atlases come as regions of their page; an image on
// several scenes' pages from the page of the preferred scene's atlas (set
// when a loading screen starts), else from a page already up, else from
// the first listed. The regions of a preloaded atlas's start pages are
// made once their page is up, a few a frame, and held until the next
// atlas is preloaded. Files asked for ahead (preload) are decoded on a worker
// thread and uploaded within a byte budget a frame (pump), a large one in
// bands of rows over several frames; it is handed out only once whole, and
// one asked for (get) before that is completed at once. Nothing drawn ever
// waits for the worker unless it is needed now. The textures of files used last
// are kept, within a byte budget, least recently used going first, so a
// scene that comes back soon finds them without decoding them again.
#pragma once
#include <GLES2/gl2.h>

#include <list>
#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/render/ImageDecoder.h"
#include "engine/render/PackIndex.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureRegistry.h"

namespace eng {

class GlTextureCache : public TextureCache {
public:
    // Needs a current GL context. maxTextureSize <= 0: the device's limit.
    explicit GlTextureCache(int maxTextureSize = 0);
    // Textures still referenced elsewhere keep their sizes but lose their GL
    // names (they draw as solid quads if ever drawn).
    ~GlTextureCache() override;
    GlTextureCache(const GlTextureCache&) = delete;
    GlTextureCache& operator=(const GlTextureCache&) = delete;

    Ref<Texture> get(const std::string& file) override;
    Ref<Texture> getOnPage(const std::string& file, const std::string& page) override;
    Ref<Texture> fromImage(const std::string& name, const Image& image) override;
    Ref<Texture> sharedImage(const std::string& key, const std::function<Image()>& make) override;
    void setAtlasesEnabled(bool on) override { atlases_ = on; }
    void setEtc1Enabled(bool on) override { etc1Enabled_ = on; }
    // The context offers GL_OES_compressed_ETC1_RGB8_texture.
    bool etc1Offered() const { return etc1Offered_; }
    // Live textures this cache made (files, images and placeholders).
    int liveCount() const override { return registry_.liveCount(); }
    int64_t liveBytes() const override { return registry_.liveBytes(); }
    std::vector<std::pair<std::string, int64_t>> liveList() const override { return registry_.list(); }
    uint64_t uploads() const override { return uploads_; }
    uint64_t uploadedBytes() const override { return uploadedBytes_; }
    void preload(const std::vector<std::string>& files) override;
    void pump(int most) override;
    void keepResident(const std::vector<std::string>& files) override;
    void preferAtlas(const std::string& atlas) override { preferred_ = atlas; }
    void preloadAtlas(const std::string& atlas, const std::vector<std::string>& shown = {}) override;

    // Bytes of file textures kept after their last use (default 8 MiB).
    void setKeepBudget(int64_t bytes);
    int64_t keptBytes() const { return keptBytes_; }

    // In a new context after the old one was lost: every texture in use
    // (shown, resident or preloaded) gets a new GL name holding its pixels
    // again, read from its file (an atlas page, an image) or from the copy
    // kept of an image made in memory; regions follow their pages,
    // placeholders the checker. Those only kept for a later scene are let go.
    void remakeAfterContextLoss();

    // 1 x 1 opaque white, for solid quads; not counted as live.
    Texture* white() const { return white_.get(); }
    int maxTextureSize() const { return maxSize_; }
    void setMaxTextureSize(int size);  // <= 0: the device's limit

    // Blocks until every image asked for ahead is decoded, so that what the
    // next pumps upload does not hang on the worker's speed (tests, benchmarks).
    void finishDecoding();

    static constexpr int kPlaceholderSize = 64;
    // Pixels sent to the device a frame for images asked for ahead: a 2048 x
    // 2048 page in one call stalls a frame for 6 to 14 ms on a software
    // rasteriser; 2 MiB (256 of its rows) keeps a frame's share near 1-2 ms
    // and still brings a page within 8 frames.
    static constexpr int64_t kUploadBytesPerFrame = int64_t{2} << 20;
    // Regions made ahead a frame: about a microsecond each, a scene's start
    // pages hold up to 200.
    static constexpr int kRegionsPerFrame = 16;

private:
    // Straight-alpha pixels are premultiplied in place, without a copy.
    Ref<Texture> upload(const std::string& name, Image& image, const std::string& key, bool premultiplied);
    Ref<Texture> fromFile(const std::string& file, const std::string& path, const std::string& key, bool premultiplied);
    // A file's texture: live, decoded ahead, or read now; kept as recent.
    Ref<Texture> fileTexture(const std::string& file, const std::string& path, const std::string& key,
                             bool premultiplied);
    void remember(const Ref<Texture>& texture);
    // What was uploaded ahead joins the recent ones when its scene takes it:
    // room for it is made while it waits, one texture a frame, and not all
    // at once in the frame that makes the scene (freeing a large texture
    // takes the driver a while).
    void makeRoomAhead();
    // The regions of the preferred atlas's start pages, made while its
    // loading screen waits once their page is up, `most` a frame: the scene
    // then finds its images ready instead of making each as it is built.
    void makeRegionsAhead(int most);
    // A live texture asked for again: no longer waiting, the most recent.
    Ref<Texture> touch(Texture* known);
    const PackIndex& index();
    // The place `file` is drawn from (see PackIndex::place); null when the
    // pack does not list it.
    const PackImage* placeOf(const std::string& file);
    // The region of `file` at `packed`, its page read now if it is not up.
    Ref<Texture> regionAt(const std::string& file, const PackImage& packed);
    // Where an atlas page lies; looked up once, as the pack does not move
    // while the game runs (a scene asks for hundreds of its regions).
    const std::string& pagePathOf(const std::string& page);
    // Where an image's own file lies, looked up once it is found; a file not
    // found is looked for again (and warned about once).
    std::string filePathOf(const std::string& file);
    Ref<Texture> placeholder(const std::string& name, const std::string& key);
    // The format `file`'s PNG goes up in: RGB 565 when the pack gives it a
    // format (its ETC1 blocks not taken), else RGBA 8888.
    TextureFormat pngFormatOf(const std::string& file);
    // The image's ETC1 record when its blocks are to be uploaded now: ETC1
    // offered and allowed, and its .pkm not found unreadable before.
    const PackFormat* etc1Of(const std::string& file);
    // Reads and checks the .pkm of `file` (its blocks after the header);
    // false after one warning naming it.
    bool readEtc1(const std::string& file, const PackFormat& format, std::string& pkm);
    // `file`'s texture from its ETC1 blocks; null when they cannot be read
    // (its PNG then stands in).
    Ref<Texture> etc1Texture(const std::string& file, const std::string& key);
    // Preloaded images whose ETC1 blocks are still to go up (key, file);
    // read and uploaded by pump() within its budget. Only the first
    // etc1Due_ were asked for before the frame's pump began: what a tap asks
    // for goes up from the next frame on, like a decoded PNG, never in the
    // frame that handles the tap.
    std::vector<std::pair<std::string, std::string>> etc1Ahead_;
    size_t etc1Due_ = 0;
    bool etc1Offered_ = false, etc1Enabled_ = true;
    // True when the device cannot take the image (warned about once).
    bool tooLarge(const std::string& name, int width, int height);

    int deviceMax_ = 0, maxSize_ = 0;
    GLuint checker_ = 0;
    Ref<Texture> white_;
    TextureRegistry registry_;
    uint64_t uploads_ = 0;
    // One warning for a page whose file disagrees with the pack index.
    void checkPageSize(const std::string& page, const Texture& texture, const PackPage& info);
    std::set<std::string> warned_;  // names already warned about: one line each, not per scene
    PackIndex index_;
    bool indexLoaded_ = false, atlases_ = true;
    std::string preferred_;
    std::unordered_map<std::string, std::string> pagePaths_, filePaths_;
    // Start-page regions of `regionsAtlas_` still to make ahead (page,
    // image), the next one first, and those made by image name; held until
    // the next scene's preload.
    std::vector<std::pair<std::string, std::string>> regionsToMake_;
    size_t nextRegion_ = 0;
    std::string regionsAtlas_;
    std::unordered_map<std::string, Ref<Texture>> regionsAhead_;
    std::list<Ref<Texture>> kept_;  // most recently used first
    std::vector<Ref<Texture>> resident_;
    // Uploaded ahead and not yet asked for: held outside the budget until
    // the scene they were meant for takes them, or the next preload.
    std::vector<Ref<Texture>> waiting_;
    // What is kept is live texture memory too, and adds to the peak of a
    // scene change: room for the map's and the title's pictures, not for a
    // level's pages (a level is decoded ahead again when it comes back).
    int64_t keptBytes_ = 0, keepBudget_ = int64_t{8} << 20;
    std::unordered_map<std::string, std::string> ahead_;  // the texture's name, by key
    std::unique_ptr<ImageDecoder> decoder_;
    // What a lost context takes that cannot be read again: the pixels of
    // images made in memory (premultiplied), by texture; and whether each
    // file read holds straight alpha, by path.
    std::unordered_map<const Texture*, Image> madeInMemory_;
    std::unordered_map<std::string, bool> straightFiles_;
    void forgetDeadImages();
    // Queues the PNG at `path` on the worker for the texture `name`.
    void decodeAhead(const std::string& path, const std::string& name, bool premultiply);

    // An image asked for ahead whose pixels go to its texture a band of
    // rows at a time; not in the registry until the last band is sent.
    struct Sending {
        std::string key, name;
        Image image;  // premultiplied
        TextureFormat format = TextureFormat::Rgba8888;
        std::vector<uint16_t> rgb565;  // the pixels, when they go as 565
        GLuint gl = 0;
        int rows = 0;  // rows sent
    };
    std::unique_ptr<Sending> sending_;
    uint64_t uploadedBytes_ = 0;
    // Sends up to `budget` bytes of the rows still to go (one row at least);
    // returns the bytes sent.
    int64_t sendRows(int64_t budget);
    // The texture of the image being sent, completed now.
    Ref<Texture> finishSending();
};

// A new RGBA8 texture (linear, clamped) holding `premultipliedRgba`, or
// undefined pixels when it is null. Leaves no texture bound.
GLuint makeGlTexture(int width, int height, const uint8_t* premultipliedRgba);
// The same in `format`: `pixels` are 5-6-5 words for RGB 565 and ETC1
// blocks for ETC1 (which must have them).
GLuint makeGlTexture(TextureFormat format, int width, int height, const void* pixels);
// Whether the current context lists GL_OES_compressed_ETC1_RGB8_texture.
bool glOffersEtc1();

}  // namespace eng
