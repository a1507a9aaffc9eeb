/*
 * Turns image names into GL textures and decides how long they live. get() resolves a name to a
 * region of an atlas page, an ETC1 copy or a PNG, and gives a checker placeholder when none can be
 * used. preload() queues files ahead, and pump(), run once a frame, uploads them within a byte
 * budget into waiting_; get() moves what it takes from there to kept_, a recently-used list
 * bounded by keepBudget_. The registry, keyed by resolved path, is what stops a file from being
 * uploaded twice. GL calls need the context current, and after its loss remakeAfterContextLoss()
 * rebuilds the live textures.
 */
#include "engine/render/gles2/GlTextureCache.h"

#include <GLES2/gl2ext.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/render/TextureFormat.h"

namespace eng {
namespace {

// Placeholders share the cache's checker texture, which stays; a region's
// name is its page's, which the page itself gives back.
void dropGlName(Texture* texture) {
    if (!texture->placeholder() && !texture->page() && texture->handle()) {
        const GLuint name = texture->handle();
        glDeleteTextures(1, &name);
    }
    // Zeroed so that a second call, on the texture's release after the cache's destructor has
    // already dropped it, deletes nothing.
    texture->setHandle(0);
}

Image checkerImage() {
    constexpr int n = GlTextureCache::kPlaceholderSize, cell = 8;
    Image img;
    img.width = img.height = n;
    img.rgba.resize(static_cast<size_t>(n) * n * 4);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Cells of 8 pixels alternate: x = 0 to 7 of the first row is magenta, x = 8 to 15
            // black.
            const bool magenta = ((x / cell) + (y / cell)) % 2 == 0;
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * n + x) * 4];
            p[0] = magenta ? 255 : 0;
            p[1] = 0;
            p[2] = magenta ? 255 : 0;
            p[3] = 255;
        }
    }
    return img;
}

}  // namespace

GLuint makeGlTexture(int width, int height, const uint8_t* premultipliedRgba) {
    return makeGlTexture(TextureFormat::Rgba8888, width, height, premultipliedRgba);
}

// Null pixels reserve the storage only; pump() uses that to fill a large image over several
// frames. The 2D texture binding is left at 0, not at what it was before.
GLuint makeGlTexture(TextureFormat format, int width, int height, const void* pixels) {
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    // No mipmaps are made, and the default minifying filter would need them. Without clamping,
    // GLES 2 does not sample sizes that are not powers of two.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == TextureFormat::Etc1) {
        glCompressedTexImage2D(GL_TEXTURE_2D, 0, GL_ETC1_RGB8_OES, width, height, 0,
                               static_cast<GLsizei>(textureBytes(format, width, height)), pixels);
    } else if (format == TextureFormat::Rgb565) {
        // Rows are 2 bytes a pixel: 3 pixels take 6 bytes, and an alignment of 4 would make GL
        // step 8.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB, width, height, 0, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, pixels);
    } else {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    return name;
}

bool glOffersEtc1() {
    const auto* list = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    // Null when no context is current.
    if (!list) return false;
    static const char kName[] = "GL_OES_compressed_ETC1_RGB8_texture";
    const size_t n = sizeof kName - 1;
    // A whole name of the space-separated list, not the start of a longer one.
    for (const char* at = std::strstr(list, kName); at; at = std::strstr(at + 1, kName)) {
        if ((at == list || at[-1] == ' ') && (at[n] == ' ' || at[n] == '\0')) return true;
    }
    return false;
}

// Needs a current context: it asks for the device's limits and uploads the white texture. The
// registry gets dropGlName() so that a texture's last reference also frees its GL name.
GlTextureCache::GlTextureCache(int maxTextureSize) : registry_(&dropGlName) {
    GLint device = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &device);
    // 2048 stands in when the device reports no limit.
    deviceMax_ = device > 0 ? device : 2048;
    setMaxTextureSize(maxTextureSize);
    etc1Offered_ = glOffersEtc1();
    const uint8_t white[4] = {255, 255, 255, 255};
    // Not tracked by the registry, so the destructor and the context-loss code have to handle it
    // themselves.
    white_ = make<Texture>("<white>", 1, 1);
    white_->setHandle(makeGlTexture(1, 1, white));
}

// The order matters: the decoder goes first so that no more work arrives, then the half-sent name,
// which no texture owns yet, then the cache's own references. Textures still held elsewhere lose
// their GL name through forEachLive() while their objects live on with handle 0. The white and
// checker names come last, as dropGlName() does not delete them.
GlTextureCache::~GlTextureCache() {
    decoder_.reset();
    if (sending_) glDeleteTextures(1, &sending_->gl);
    sending_.reset();
    waiting_.clear();
    kept_.clear();
    resident_.clear();
    registry_.forEachLive(&dropGlName);
    const GLuint white = white_->handle();
    glDeleteTextures(1, &white);
    white_->setHandle(0);
    if (checker_) glDeleteTextures(1, &checker_);
}

void GlTextureCache::setMaxTextureSize(int size) { maxSize_ = size > 0 ? size : deviceMax_; }

// Loads the pack index at first use. Code that reads index_ directly relies on an earlier call to
// this in the same path.
const PackIndex& GlTextureCache::index() {
    if (!indexLoaded_) {
        index_.load();
        indexLoaded_ = true;
    }
    return index_;
}

const PackImage* GlTextureCache::placeOf(const std::string& file) {
    if (!atlases_) return index().image(file);
    // A page asked for ahead counts as up: whether the worker has finished
    // it yet must not decide which page a sprite draws from.
    return index().place(file, preferred_, [this](const std::string& page) {
        const std::string& path = pagePathOf(page);
        return !path.empty() &&
               (registry_.find(path) != nullptr || ahead_.count(path) != 0 || (sending_ && sending_->key == path));
    });
}

const std::string& GlTextureCache::pagePathOf(const std::string& page) {
    // An unresolved page is cached too, as an empty path: callers test for that.
    auto found = pagePaths_.find(page);
    // Pages of the same pixels share one file, and so one texture.
    if (found == pagePaths_.end()) found = pagePaths_.emplace(page, Assets::resolve(index().fileOf(page))).first;
    return found->second;
}

std::string GlTextureCache::filePathOf(const std::string& file) {
    auto found = filePaths_.find(file);
    if (found != filePaths_.end()) return found->second;
    std::string path = Assets::resolve(file);
    // Only a hit is cached, so a file that is missing now is looked for again the next time.
    if (!path.empty()) filePaths_.emplace(file, path);
    return path;
}

void GlTextureCache::setKeepBudget(int64_t bytes) {
    // A negative budget counts as 0, which empties the list. Dropping an entry frees the texture
    // only if nobody else holds it.
    keepBudget_ = bytes < 0 ? 0 : bytes;
    while (keptBytes_ > keepBudget_ && !kept_.empty()) {
        keptBytes_ -= kept_.back()->bytes();
        kept_.pop_back();
    }
}

// Takes a live texture into use: it leaves waiting_, if it was uploaded ahead, and goes to the
// front of the recent list. The reference is taken first, so that erasing the one in waiting_
// cannot free it.
Ref<Texture> GlTextureCache::touch(Texture* known) {
    Ref<Texture> texture(known);
    for (auto it = waiting_.begin(); it != waiting_.end(); ++it) {
        if (it->get() == known) {
            waiting_.erase(it);
            break;
        }
    }
    remember(texture);
    return texture;
}

// Puts a texture at the front of kept_ and trims the back to the budget. keptBytes_ must stay the
// sum of the entries' bytes(), so a texture's size may not change while it is in the list.
// Placeholders and textures without bytes are passed over, as keeping them saves nothing.
void GlTextureCache::remember(const Ref<Texture>& texture) {
    if (!texture || texture->placeholder() || texture->bytes() <= 0) return;
    // Sprites built one after another mostly share a page.
    if (!kept_.empty() && kept_.front() == texture) return;
    for (auto it = kept_.begin(); it != kept_.end(); ++it) {
        if (it->get() == texture.get()) {
            // Moves the entry without copying it; the sum does not change.
            kept_.splice(kept_.begin(), kept_, it);
            return;
        }
    }
    kept_.push_front(texture);
    keptBytes_ += texture->bytes();
    // The least recently used go first; what a scene still shows stays
    // alive through its sprites.
    while (keptBytes_ > keepBudget_ && !kept_.empty()) {
        keptBytes_ -= kept_.back()->bytes();
        kept_.pop_back();
    }
}

void GlTextureCache::keepResident(const std::vector<std::string>& files) {
    for (const std::string& file : files) {
        Ref<Texture> texture = get(file);
        // For a region the page is held: it has the GL name, and regions can be made from it
        // again.
        resident_.push_back(texture->page() ? Ref<Texture>(texture->page()) : texture);
    }
}

// Builds the scene's load list and hands it to preload(), which keeps the order: first the start
// pages, then the later pages that `shown` needs, then the files the index lists for the atlas
// itself. With atlases off, pages are replaced by the images on them. Afterwards it lists the
// start pages' regions for pump() to make.
void GlTextureCache::preloadAtlas(const std::string& atlas, const std::vector<std::string>& shown) {
    preferred_ = atlas;
    const std::vector<std::string> startPages = index().pagesOf(atlas, true);
    std::vector<std::string> files = startPages;
    if (!atlases_) {
        std::vector<std::string> images;
        for (const std::string& page : startPages) {
            const std::vector<std::string> on = index_.imagesOn(page);
            images.insert(images.end(), on.begin(), on.end());
        }
        files = std::move(images);
    }
    // Earlier choices the scene shows from one of its later pages: that page
    // too, else the scene's first frame reads it. An image on several of
    // them (the body drawn around each dress) needs only one: one already
    // brought for another choice where there is one.
    std::vector<std::pair<std::string, std::vector<std::string>>> laterPlaces;  // image, its later pages
    for (const std::string& image : shown) {
        const std::vector<PackImage>* places = index_.places(image);
        if (!places) continue;
        std::vector<std::string> later;
        bool onStart = false;
        for (const PackImage& place : *places) {
            // A place without a page is the image's own file, and a page of another atlas is no
            // use here: both are skipped.
            const PackPage* page = place.page.empty() ? nullptr : index_.page(place.page);
            if (!page || page->atlas != atlas) continue;
            if (page->start) onStart = true;
            if (!page->start) later.push_back(place.page);
        }
        // An image that is also on a start page needs nothing more, as that page is loaded anyway.
        if (!onStart && !later.empty()) laterPlaces.emplace_back(image, std::move(later));
    }
    const auto add = [&files](const std::string& file) {
        if (std::find(files.begin(), files.end(), file) == files.end()) files.push_back(file);
    };
    // Images with a single later page go first, so that the others can share theirs. With A on p2
    // and B on p1 and p2, the first pass adds p2 and the second finds it there for B; taking B
    // first would have added p1 as well.
    for (bool several : {false, true}) {
        for (const auto& [image, pages] : laterPlaces) {
            if ((pages.size() > 1) != several) continue;
            if (!atlases_) {
                add(image);
                continue;
            }
            const auto brought = std::find_first_of(pages.begin(), pages.end(), files.begin(), files.end());
            add(brought != pages.end() ? *brought : pages.front());
        }
    }
    const std::vector<std::string> own = index_.filesOf(atlas);
    files.insert(files.end(), own.begin(), own.end());
    preload(files);
    // Cleared only after preload(), so that what lives just through these references is still live
    // while preload() looks for it.
    regionsAhead_.clear();
    regionsToMake_.clear();
    nextRegion_ = 0;
    regionsAtlas_ = atlas;
    if (!atlases_) return;
    for (const std::string& page : startPages)
        for (const std::string& image : index_.imagesOn(page)) regionsToMake_.emplace_back(page, image);
}

// Replaces the set of images held ahead. Each name is resolved to a page, a page's own name or a
// file, and is then skipped, held because it is live, queued as ETC1, or sent to the decoder.
// Earlier queues are not emptied, so what they still hold goes on loading.
void GlTextureCache::preload(const std::vector<std::string>& asked) {
    std::vector<std::string> files;
    for (const std::string& name : asked) {
        // A trailing '*' asks for each image whose name starts with the rest.
        if (!name.empty() && name.back() == '*') {
            const std::vector<std::string> found = index().imagesStartingWith(name.substr(0, name.size() - 1));
            files.insert(files.end(), found.begin(), found.end());
        } else {
            files.push_back(name);
        }
    }
    // What the last preload brought and nobody took joins the recent ones.
    for (const Ref<Texture>& t : waiting_) remember(t);
    waiting_.clear();
    for (const std::string& file : files) {
        std::string name = file, path;
        bool premultiply = true;
        const PackImage* packed = placeOf(file);
        if (packed && !packed->page.empty() && atlases_) {
            name = packed->page;
            // A page stored premultiplied must not be multiplied by its alpha a second time.
            premultiply = !index_.page(packed->page)->premultiplied;
            path = pagePathOf(name);
        } else if (const PackPage* page = index_.page(file)) {
            // A page asked for by its own name.
            premultiply = !page->premultiplied;
            path = pagePathOf(file);
        } else {
            path = filePathOf(name);
        }
        if (path.empty()) continue;                       // get() warns about it
        if (sending_ && sending_->key == path) continue;  // taken ahead like the others
        if (Texture* live = registry_.find(path)) {
            // Shown now and wanted next: held like an image uploaded ahead,
            // so the budget cannot drop it while the next scene takes the
            // others.
            Ref<Texture> held(live);
            if (std::find(waiting_.begin(), waiting_.end(), held) == waiting_.end()) waiting_.push_back(held);
            continue;
        }
        int w = 0, h = 0;
        // Files that are unreadable or too large are not queued; get() deals with them if they are
        // really asked for.
        if (!pngSize(path, w, h) || w > maxSize_ || h > maxSize_) continue;
        // Only an image loaded from its own file can use its ETC1 copy; `name` differs from `file`
        // when a page was chosen. The search keeps a repeated preload from queuing it twice.
        if (name == file && etc1Of(file)) {
            const std::pair<std::string, std::string> job(path, file);
            if (std::find(etc1Ahead_.begin(), etc1Ahead_.end(), job) == etc1Ahead_.end()) etc1Ahead_.push_back(job);
            continue;
        }
        decodeAhead(path, name, premultiply);
    }
}

// Queues one file on the decoder, created at first need. ahead_ remembers the name that pump()
// will need, as the decoder knows the file only by path, and straightFiles_ remembers for a
// context loss whether the pixels have to be premultiplied.
void GlTextureCache::decodeAhead(const std::string& path, const std::string& name, bool premultiply) {
    if (!decoder_) decoder_ = std::make_unique<ImageDecoder>();
    if (decoder_->has(path)) return;
    ahead_[path] = name;
    straightFiles_[path] = premultiply;
    decoder_->request(path, path, premultiply);
}

// One frame's share of the loading. `most` limits how many images are started and
// kUploadBytesPerFrame how many bytes go up. ETC1 files come first, then decoded images, a large
// one in slices of rows held in sending_ from frame to frame. At most one image is in sending_,
// and it is finished before another starts. Afterwards one old texture may be dropped and a few
// regions are made.
void GlTextureCache::pump(int most) {
    int64_t budget = kUploadBytesPerFrame;
    int started = 0;
    std::string key;
    bool ready = false;
    // Without a worker thread the decoding is this frame's: one image.
    if (decoder_ && !ImageDecoder::threaded()) decoder_->decodeNext();
    // ETC1 blocks need no decoding: read and sent as they come, in the
    // same budget.
    while (budget > 0 && started < most && etc1Due_ > 0 && !sending_) {
        const auto [path, file] = etc1Ahead_.front();
        etc1Ahead_.erase(etc1Ahead_.begin());
        --etc1Due_;
        ++started;
        // get() may have brought it up in the meantime.
        if (registry_.find(path)) continue;
        Ref<Texture> texture = etc1Texture(file, path);
        if (!texture) {
            // Blocks that cannot be read: its PNG goes up ahead instead.
            decodeAhead(path, file, true);
            continue;
        }
        budget -= texture->bytes();
        waiting_.push_back(texture);
    }
    while (budget > 0) {
        if (!sending_) {
            // Only what has been decoded: an image still on the worker waits
            // for a later frame (or for the scene that needs it, which then
            // takes it itself).
            if (started >= most || !decoder_ || !decoder_->oldest(key, ready) || !ready) break;
            ++started;
            // Copied before the entry is erased.
            const std::string name = ahead_[key];
            ahead_.erase(key);
            Image image;
            std::string error;
            // A failure is left to get(), which reads the file again and warns.
            if (!decoder_->take(key, image, error) || registry_.find(key)) continue;
            const TextureFormat format = pngFormatOf(name);
            const int64_t bytes = textureBytes(format, image.width, image.height);
            // An image that fits goes up whole. One that is too large goes the same way, as
            // upload() turns it into a placeholder without sending pixels. Anything else is
            // started in sending_.
            if (bytes <= budget || tooLarge(name, image.width, image.height)) {
                waiting_.push_back(upload(name, image, key, true));
                budget -= bytes;
                continue;
            }
            sending_ = std::make_unique<Sending>();
            sending_->key = key;
            sending_->name = name;
            sending_->format = format;
            if (format == TextureFormat::Rgb565) {
                // The 5-6-5 words replace the RGBA pixels, which are freed here; the image's width
                // and height are still used.
                sending_->rgb565 = toRgb565(image);
                image.rgba = std::vector<uint8_t>();
            }
            sending_->image = std::move(image);
            sending_->gl = makeGlTexture(format, sending_->image.width, sending_->image.height, nullptr);
        }
        // Less than a row left of the frame's share: the next frame goes on.
        if (budget < textureBytes(sending_->format, sending_->image.width, 1) && budget < kUploadBytesPerFrame) break;
        budget -= sendRows(budget);
        if (sending_->rows == sending_->image.height) waiting_.push_back(finishSending());
    }
    // What is queued by now may be read from the next call on.
    etc1Due_ = etc1Ahead_.size();
    makeRoomAhead();
    makeRegionsAhead(kRegionsPerFrame);
}

// Makes regions in list order, picking up where the last frame stopped. `most` counts entries
// passed, including those that turn out to be known or unusable.
void GlTextureCache::makeRegionsAhead(int most) {
    for (int made = 0; made < most && nextRegion_ < regionsToMake_.size(); ++made) {
        const auto& [page, image] = regionsToMake_[nextRegion_];
        const std::string& pagePath = pagePathOf(page);
        Texture* pageTexture = pagePath.empty() ? nullptr : registry_.find(pagePath);
        // Pages go up in the order they were asked for: the next regions
        // wait for theirs. One that is never up leaves the rest to get().
        if (!pageTexture) return;
        ++nextRegion_;
        // The page failed: no region is made from it, and get() falls back to the image's own
        // file.
        if (pageTexture->placeholder() || !pageTexture->handle()) continue;
        const std::string key = regionKey(page, image);
        if (Texture* known = registry_.find(key)) {
            // Held here so that the region lives until get() hands it out.
            regionsAhead_.emplace(image, Ref<Texture>(known));
            continue;
        }
        const std::vector<PackImage>* places = index_.places(image);
        const PackPage* info = index_.page(page);
        if (!places || !info) continue;
        checkPageSize(page, *pageTexture, *info);
        for (const PackImage& place : *places) {
            if (place.page != page) continue;
            Ref<Texture> region = makeRegion(image, place, *info, Ref<Texture>(pageTexture));
            regionsAhead_.emplace(image, registry_.track(region.get(), key));
            break;
        }
    }
}

// Sends the next rows of the half-sent image and returns the bytes sent, which may exceed the
// budget when one row does. At least one row must be left, or the clamp's bounds would cross; both
// callers see to that. ETC1 does not come here, so rows can be cut anywhere.
int64_t GlTextureCache::sendRows(int64_t budget) {
    Sending& s = *sending_;
    const int64_t rowBytes = textureBytes(s.format, s.image.width, 1);
    // With 10000 bytes and 100 RGBA pixels a row (400 bytes), 25 rows go, or fewer if fewer are
    // left.
    const int rows = static_cast<int>(std::clamp<int64_t>(budget / rowBytes, 1, s.image.height - s.rows));
    glBindTexture(GL_TEXTURE_2D, s.gl);
    const size_t first = static_cast<size_t>(s.rows) * static_cast<size_t>(s.image.width);
    if (s.format == TextureFormat::Rgb565) {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 2);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, s.rows, s.image.width, rows, GL_RGB, GL_UNSIGNED_SHORT_5_6_5,
                        s.rgb565.data() + first);
    } else {
        glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, s.rows, s.image.width, rows, GL_RGBA, GL_UNSIGNED_BYTE,
                        s.image.rgba.data() + first * 4);
    }
    glBindTexture(GL_TEXTURE_2D, 0);
    s.rows += rows;
    uploadedBytes_ += static_cast<uint64_t>(rows * rowBytes);
    return rows * rowBytes;
}

// Makes the sent image a tracked texture, sending what is left first. The GL name passes to the
// texture, so resetting sending_ must not delete it.
Ref<Texture> GlTextureCache::finishSending() {
    if (sending_->rows < sending_->image.height) sendRows(INT64_MAX);
    const Sending& s = *sending_;
    auto* texture = new Texture(s.name, s.image.width, s.image.height);
    texture->setHandle(s.gl);
    texture->setFormat(s.format);
    texture->setBytes(textureBytes(s.format, s.image.width, s.image.height));
    ++uploads_;
    // Copied because `s` and its key go with sending_.
    const std::string key = s.key;
    sending_.reset();
    return registry_.track(texture, key);
}

void GlTextureCache::finishDecoding() {
    if (decoder_) decoder_->finishAll();
}

// Makes room for what waits in waiting_ before it is taken. Without this, the get() calls of a new
// scene would push many old textures out of kept_ in one frame. Only one goes per call, which
// spreads the deletions over frames.
void GlTextureCache::makeRoomAhead() {
    int64_t ahead = 0;
    for (const Ref<Texture>& t : waiting_) {
        // Its bytes are already in keptBytes_ and must not be counted twice. With 60 kept, 50 more
        // waiting and a budget of 100, the sum of 110 drops one texture.
        const bool kept = std::find(kept_.begin(), kept_.end(), t) != kept_.end();
        if (!kept && !t->placeholder()) ahead += t->bytes();
    }
    if (keptBytes_ + ahead > keepBudget_ && !kept_.empty()) {
        keptBytes_ -= kept_.back()->bytes();
        kept_.pop_back();
    }
}

// Gets a file's texture now, from whatever stage its loading has reached: live, half sent, queued,
// decoding or not begun. `premultiplied` describes the pixels in the file. The checks go from the
// cheapest to the dearest, and a file found at one stage is not started again at another.
Ref<Texture> GlTextureCache::fileTexture(const std::string& file, const std::string& path, const std::string& key,
                                         bool premultiplied) {
    Ref<Texture> texture;
    if (Texture* known = registry_.find(key)) {
        return touch(known);
    } else if (sending_ && sending_->key == key) {
        // Needed now: the rows still to go are sent at once, as nothing may
        // draw from a texture half sent.
        texture = finishSending();
    } else if (decoder_ && decoder_->withdraw(key)) {
        // Not started on the worker: read here rather than wait behind what
        // it decodes before.
        ahead_.erase(key);
        texture = fromFile(file, path, key, premultiplied);
    } else if (decoder_ && decoder_->has(key)) {
        // Being decoded (or decoded, not yet uploaded): wait for it rather
        // than decode it twice.
        Image image;
        std::string error;
        ahead_.erase(key);
        // The decoder has premultiplied the pixels if that was asked for, hence `true` in the
        // upload. If decoding failed, the file is read again here so that the warning is given.
        if (decoder_->take(key, image, error))
            texture = upload(file, image, key, true);
        else
            texture = fromFile(file, path, key, premultiplied);
    } else {
        texture = fromFile(file, path, key, premultiplied);
    }
    remember(texture);
    return texture;
}

// Finds or makes the region of `file` on its page, loading the page if needed. Returns null when
// the page is missing or unusable, which tells the callers to try another way.
Ref<Texture> GlTextureCache::regionAt(const std::string& file, const PackImage& packed) {
    const std::string key = regionKey(packed.page, file);
    if (Texture* known = registry_.find(key)) {
        // The page is what counts as used: the region's GL name is the page's.
        remember(Ref<Texture>(known->page()));
        return Ref<Texture>(known);
    }
    const PackPage* info = index_.page(packed.page);
    const std::string& pagePath = pagePathOf(packed.page);
    Ref<Texture> page;
    if (!pagePath.empty()) page = fileTexture(packed.page, pagePath, pagePath, info->premultiplied);
    if (!page || page->placeholder() || !page->handle()) return nullptr;
    checkPageSize(packed.page, *page, *info);
    // The temporary from makeRegion() lives to the end of this statement, long enough for track()
    // to take its own reference.
    return registry_.track(makeRegion(file, packed, *info, page).get(), key);
}

// Prefers the given page, so that a caller can draw several images from one texture. If the image
// is not on it, or the page cannot be used, the normal choice of get() applies.
Ref<Texture> GlTextureCache::getOnPage(const std::string& file, const std::string& page) {
    if (atlases_ && !page.empty()) {
        if (const std::vector<PackImage>* places = index().places(file)) {
            for (const PackImage& p : *places) {
                if (p.page != page) continue;
                if (Ref<Texture> region = regionAt(file, p)) return region;
                break;
            }
        }
    }
    return get(file);
}

// Tries in turn: a region made ahead, a region on a page, a live texture, the ETC1 copy, the PNG.
// It returns a texture in each case, a placeholder at worst.
Ref<Texture> GlTextureCache::get(const std::string& file) {
    if (atlases_ && !regionsAhead_.empty() && preferred_ == regionsAtlas_) {
        // The scene being built: its start pages' regions are ready.
        const auto ready = regionsAhead_.find(file);
        if (ready != regionsAhead_.end()) {
            remember(Ref<Texture>(ready->second->page()));
            return ready->second;
        }
    }
    const PackImage* packed = placeOf(file);
    if (packed && !packed->page.empty() && atlases_) {
        if (Ref<Texture> region = regionAt(file, *packed)) return region;
        // A page that cannot be read: the image's own file stands in.
    }
    const std::string path = filePathOf(file);
    // An image that was not found is tracked under its plain name, so asking again while its
    // placeholder lives finds that one.
    const std::string& key = path.empty() ? file : path;
    if (Texture* known = registry_.find(key)) {
        Ref<Texture> texture = touch(known);
        if (packed && packed->opaque && !texture->placeholder()) texture->setOpaque(true);
        return texture;
    }

    if (path.empty()) {
        if (warned_.insert(file).second) logWarn("image not found: %s", file.c_str());
        return placeholder(file, key);
    }
    // The header says the size: an oversized file is refused undecoded.
    int width = 0, height = 0;
    // A header that cannot be read is not refused here: the full read below fails and warns.
    if (pngSize(path, width, height) && tooLarge(file, width, height)) {
        return placeholder(file, key);
    }
    Ref<Texture> texture;
    if (etc1Of(file)) {
        // Loaded now, so it leaves the queue. Its place decides whether the due count shrinks: of
        // 5 entries with 3 due, taking index 1 leaves 2 due, taking index 4 leaves 3.
        const auto ahead = std::find(etc1Ahead_.begin(), etc1Ahead_.end(), std::make_pair(key, file));
        if (ahead != etc1Ahead_.end()) {
            if (static_cast<size_t>(ahead - etc1Ahead_.begin()) < etc1Due_) --etc1Due_;
            etc1Ahead_.erase(ahead);
        }
        texture = etc1Texture(file, key);
        if (texture) remember(texture);
    }
    if (!texture) texture = fileTexture(file, path, key, false);
    if (packed && packed->opaque && !texture->placeholder()) texture->setOpaque(true);
    return texture;
}

// The format in which an image's PNG goes up. Any format entry gives 5-6-5, so an image listed for
// ETC1 becomes 5-6-5 when its blocks cannot be used.
TextureFormat GlTextureCache::pngFormatOf(const std::string& file) {
    return index().format(file) ? TextureFormat::Rgb565 : TextureFormat::Rgba8888;
}

const PackFormat* GlTextureCache::etc1Of(const std::string& file) {
    if (!etc1Offered_ || !etc1Enabled_) return nullptr;
    const PackFormat* format = index().format(file);
    // warned_ also serves as the list of ETC1 copies that failed: readEtc1() adds them under this
    // prefix, and from then on the PNG is used without another try.
    if (!format || format->format != TextureFormat::Etc1 || warned_.count("etc1 " + format->file)) return nullptr;
    return format;
}

// Reads an ETC1 copy into `pkm`, inflating it if its name says so, and checks it against the size
// in the index. A failure is logged once per file, and that entry also makes etc1Of() pass the
// file over afterwards.
bool GlTextureCache::readEtc1(const std::string& file, const PackFormat& format, std::string& pkm) {
    const PackImage* image = index().image(file);
    const std::string path = filePathOf(format.file);
    std::string error;
    int width = 0, height = 0;
    bool ok = !path.empty() && Assets::read(path, FileKind::Image, pkm, &error);
    // The index gives design units; the blocks are the art set's pixels.
    const int perUnit = path.empty() ? 1 : Assets::pixelsPerUnitOf(path);
    // A listed 50 x 30 at 2 pixels a unit must be 100 x 60 pixels.
    const int wantW = image ? image->width * perUnit : 0, wantH = image ? image->height * perUnit : 0;
    if (ok && isDeflatedPkm(format.file)) {
        // Inflating needs the size beforehand, so an image that is not in the index cannot be
        // inflated.
        ok = image && inflatePkm(pkm, wantW, wantH, &error);
        if (!image) error = "its image is not listed";
    }
    ok = ok && readPkm(pkm, width, height, &error);
    if (path.empty()) error = "not found";
    if (ok && image && (width != wantW || height != wantH)) {
        ok = false;
        error = "it is " + std::to_string(width) + " x " + std::to_string(height) + ", not the image's " +
                std::to_string(wantW) + " x " + std::to_string(wantH);
    }
    if (!ok && warned_.insert("etc1 " + format.file).second)
        logWarn("cannot read %s, the ETC1 copy of %s (%s): it is drawn from its PNG", format.file.c_str(), file.c_str(),
                error.c_str());
    return ok;
}

// An empty result means that there is no usable ETC1 copy and the caller takes the PNG. A
// placeholder for an oversized image is a result, so the caller stops there.
Ref<Texture> GlTextureCache::etc1Texture(const std::string& file, const std::string& key) {
    const PackFormat* format = etc1Of(file);
    std::string pkm;
    if (!format || !readEtc1(file, *format, pkm)) return Ref<Texture>();
    int width = 0, height = 0;
    // Read a second time just for the size; readEtc1() has already accepted this header.
    readPkm(pkm, width, height, nullptr);
    if (tooLarge(file, width, height)) return placeholder(file, key);
    auto* texture = new Texture(file, width, height);
    texture->setHandle(makeGlTexture(TextureFormat::Etc1, width, height, pkm.data() + kPkmHeaderBytes));
    texture->setFormat(TextureFormat::Etc1);
    texture->setBytes(textureBytes(TextureFormat::Etc1, width, height));
    ++uploads_;
    uploadedBytes_ += static_cast<uint64_t>(texture->bytes());
    return registry_.track(texture, key);
}

// Reads and uploads a PNG on the calling thread. straightFiles_ is noted first, as
// remakeAfterContextLoss() needs to know whether to premultiply when it reads the file again.
Ref<Texture> GlTextureCache::fromFile(const std::string& file, const std::string& path, const std::string& key,
                                      bool premultiplied) {
    Image image;
    std::string error;
    straightFiles_[path] = !premultiplied;
    if (!loadPng(path, image, &error)) {
        if (warned_.insert(file).second) {
            logWarn("cannot read image %s: %s", file.c_str(), error.c_str());
        }
        return placeholder(file, key);
    }
    return upload(file, image, key, premultiplied);
}

// Uploads an image that has no file. It is tracked without a key, so each call makes a new
// texture. upload() premultiplies `copy` in place, and these pixels are kept because there is
// nothing to read them from again.
Ref<Texture> GlTextureCache::fromImage(const std::string& name, const Image& image) {
    Image copy = image;
    Ref<Texture> texture = upload(name, copy, std::string(), false);
    // Kept for a context loss (labels and embedded particle images are small).
    if (!texture->placeholder() && texture->handle()) {
        forgetDeadImages();
        madeInMemory_[texture.get()] = std::move(copy);
    }
    return texture;
}

namespace {
// Registry keys of shared images made in memory: no file path starts so.
const char* const kSharedPrefix = "memory:";
bool isSharedKey(const std::string& key) { return key.rfind(kSharedPrefix, 0) == 0; }
}  // namespace

// Like fromImage(), but callers with the same key share one texture. make() runs only when no
// texture with that key is live, so it has to give the same picture each time.
Ref<Texture> GlTextureCache::sharedImage(const std::string& key, const std::function<Image()>& make) {
    const std::string registered = kSharedPrefix + key;
    if (Texture* known = registry_.find(registered)) return touch(known);
    Image image = make();
    Image copy = image;
    Ref<Texture> texture = upload(key, image, registered, false);
    if (!texture->placeholder() && texture->handle()) {
        forgetDeadImages();
        madeInMemory_[texture.get()] = std::move(copy);
        remember(texture);
    }
    return texture;
}

void GlTextureCache::forgetDeadImages() {
    // Entries of dead textures are left until the map is about twice the live count, so most calls
    // cost only this test: with 100 live textures it sweeps from 232 entries on.
    if (madeInMemory_.size() < 2 * static_cast<size_t>(registry_.liveCount()) + 32) return;
    std::unordered_map<const Texture*, Image> alive;
    registry_.forEachLiveWithKey([&](Texture* t, const std::string& key) {
        auto found = madeInMemory_.find(t);
        // The key is tested as well because a file's texture may have been given the address of a
        // dead one, whose pixels are not its own.
        if ((key.empty() || isSharedKey(key)) && found != madeInMemory_.end())
            alive.emplace(t, std::move(found->second));
    });
    madeInMemory_.swap(alive);
}

// Gives each live texture a name in the new context, which must be current. The order is fixed:
// old names are zeroed, the recent list is dropped, the shared textures are made, then each
// texture from its source, and regions last. Texture objects stay the same, so sprites holding
// them need no change.
void GlTextureCache::remakeAfterContextLoss() {
    // The lost context's names mean nothing now (or another object of the
    // new one): no texture that goes from here on may delete one.
    registry_.forEachLive([](Texture* t) {
        if (!t->placeholder()) t->setHandle(0);
    });
    // The new context may be another device's, which offers other formats.
    etc1Offered_ = glOffersEtc1();
    // What only the budget kept is not read again now: a scene that asks for
    // it later reads it then. What is shown, resident or preloaded is.
    kept_.clear();
    // Emptied before setFormat() changes sizes below, so that the sum and the list cannot come
    // apart.
    keptBytes_ = 0;
    const uint8_t white[4] = {255, 255, 255, 255};
    white_->setHandle(makeGlTexture(1, 1, white));
    if (checker_) {
        const Image checker = checkerImage();
        checker_ = makeGlTexture(checker.width, checker.height, checker.rgba.data());
    }
    // Set aside because the registry has no order: a region may come up before its page has a new
    // handle.
    std::vector<Texture*> regions;
    registry_.forEachLiveWithKey([&](Texture* t, const std::string& key) {
        if (t->placeholder()) {
            t->setHandle(checker_);
        } else if (t->page()) {
            regions.push_back(t);
        } else if (key.empty() || isSharedKey(key)) {
            // An image made in memory (addresses are reused: only a texture
            // without a file key can be one).
            auto found = madeInMemory_.find(t);
            // The size is compared because an entry may be left over from a dead texture at the
            // same address.
            const bool kept = found != madeInMemory_.end() && found->second.width == t->pixelWidth() &&
                              found->second.height == t->pixelHeight();
            t->setHandle(kept ? makeGlTexture(t->pixelWidth(), t->pixelHeight(), found->second.rgba.data()) : 0);
        } else {
            Image image;
            std::string error, pkm;
            auto straight = straightFiles_.find(key);
            const PackFormat* etc1 = etc1Of(t->name());
            int width = 0, height = 0;
            // The blocks are used only if they have the size the texture already has, as sprites
            // were laid out by it; otherwise the PNG is tried.
            if (etc1 && readEtc1(t->name(), *etc1, pkm) && readPkm(pkm, width, height, nullptr) &&
                width == t->pixelWidth() && height == t->pixelHeight()) {
                t->setHandle(makeGlTexture(TextureFormat::Etc1, width, height, pkm.data() + kPkmHeaderBytes));
                registry_.setFormat(t, TextureFormat::Etc1);
            } else if (loadPng(key, image, &error) && image.width == t->pixelWidth() &&
                       image.height == t->pixelHeight()) {
                // A file without a note is taken to have straight alpha.
                if (straight == straightFiles_.end() || straight->second) premultiplyInPlace(image.rgba);
                const TextureFormat format = pngFormatOf(t->name());
                if (format == TextureFormat::Rgb565)
                    t->setHandle(makeGlTexture(format, image.width, image.height, toRgb565(image).data()));
                else
                    t->setHandle(makeGlTexture(image.width, image.height, image.rgba.data()));
                // Corrects the texture's bytes and the registry's sum, as the format may differ
                // from the one before the loss.
                registry_.setFormat(t, format);
            } else {
                logWarn("cannot read image %s again after a context loss: %s", t->name().c_str(),
                        error.empty() ? "its size changed" : error.c_str());
                t->setHandle(0);
            }
        }
    });
    // An image half sent starts again in a new texture.
    if (sending_) {
        // The old name is overwritten, not deleted: it belonged to the lost context. The pixels
        // are still in sending_, so starting from row 0 is enough.
        sending_->gl = makeGlTexture(sending_->format, sending_->image.width, sending_->image.height, nullptr);
        sending_->rows = 0;
    }
    // A region's handle is its page's.
    for (Texture* region : regions) region->setRegion(Ref<Texture>(region->page()), region->uv());
}

// Makes a tracked texture from decoded pixels. `image` may be changed: straight alpha is
// multiplied in place. An empty key means that the texture cannot be found again by name.
Ref<Texture> GlTextureCache::upload(const std::string& name, Image& image, const std::string& key, bool premultiplied) {
    if (tooLarge(name, image.width, image.height)) return placeholder(name, key);
    auto* texture = new Texture(name, image.width, image.height);
    // A pixel buffer that does not match the size would make GL read past its end; such a texture
    // is tracked without a handle.
    if (image.width > 0 && image.height > 0 &&
        image.rgba.size() == static_cast<size_t>(image.width) * image.height * 4) {
        if (!premultiplied) premultiplyInPlace(image.rgba);
        // Only files have a format; images made in memory have no key.
        const TextureFormat format = key.empty() ? TextureFormat::Rgba8888 : pngFormatOf(name);
        if (format == TextureFormat::Rgb565)
            texture->setHandle(makeGlTexture(format, image.width, image.height, toRgb565(image).data()));
        else
            texture->setHandle(makeGlTexture(image.width, image.height, image.rgba.data()));
        texture->setFormat(format);
        texture->setBytes(textureBytes(format, image.width, image.height));
        // Only uploads under a key count in the statistics.
        if (!key.empty()) {
            ++uploads_;
            uploadedBytes_ += static_cast<uint64_t>(texture->bytes());
        }
    }
    return registry_.track(texture, key);
}

// Warns once per page and changes nothing: the regions are still cut where the index says.
void GlTextureCache::checkPageSize(const std::string& page, const Texture& texture, const PackPage& info) {
    if (texture.pixelWidth() == info.width && texture.pixelHeight() == info.height) return;
    if (!warned_.insert("page " + page).second) return;
    logWarn(
        "atlas page %s is %d x %d, not the %d x %d the pack index says: its images are drawn from the places "
        "the index gives, which may be wrong",
        page.c_str(), texture.pixelWidth(), texture.pixelHeight(), info.width, info.height);
}

// Sides equal to the limit are accepted. The warning is given once per name, but the answer stays
// the same on each call.
bool GlTextureCache::tooLarge(const std::string& name, int width, int height) {
    if (width <= maxSize_ && height <= maxSize_) return false;
    if (warned_.insert(name).second) {
        logWarn("image %s is %d x %d, larger than the device's %d limit", name.c_str(), width, height, maxSize_);
    }
    return true;
}

// Each missing image gets a texture object of its own, so that it can be tracked under its key,
// while they share the one checker GL name made here at first need. The mark keeps dropGlName()
// from deleting that name when one of them goes.
Ref<Texture> GlTextureCache::placeholder(const std::string& name, const std::string& key) {
    if (!checker_) {
        const Image checker = checkerImage();
        checker_ = makeGlTexture(checker.width, checker.height, checker.rgba.data());
    }
    auto* texture = new Texture(name, kPlaceholderSize, kPlaceholderSize);
    texture->markPlaceholder();
    texture->setHandle(checker_);
    return registry_.track(texture, key);
}

}  // namespace eng
