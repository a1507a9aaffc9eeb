// The art pack's index of its images ("pack-index.txt" beside them), which
// the pack's generator writes: for each image, the atlas page it is drawn
// from and where on it, or that it is a file of its own; and whether all of
// its pixels are opaque. Pages are listed with their size and whether their
// pixels are stored premultiplied.
//
// One record a line, fields separated by tabs (image names may hold spaces):
//   page   NAME  WIDTH  HEIGHT  premultiplied|straight  [ATLAS  start|later  [FILE]]
//   image  NAME  PAGE|-  X  Y  WIDTH  HEIGHT  opaque|-  [LEFT TOP RW RH SW SH]
//   opens  ATLAS  NAME      (its scene opens showing NAME, a file of its own)
//   format NAME  etc1  FILE  (NAME, an opaque file of its own, is also coded as
//                             ETC1 in FILE, a .pkm, deflated when its name
//                             ends in ".z": uploaded so where the GL
//                             offers ETC1, else as RGB 565 made from NAME)
//   format NAME  rgb565  -   (uploaded as RGB 565 made from NAME: ETC1 would
//                             lose too much of it)
// '#' starts a comment line. X and Y are the region's top-left pixel.
// FILE, when given, is the file that holds the page's pixels: another
// page's, of the same pixels (the same dress page in two scenes' atlases),
// which the pack then stores once.
// WIDTH and HEIGHT are the image's size as drawn. Without the last six the
// region is the whole image at that size; with them the image is stored at
// SW x SH pixels, its fully transparent border cut away: the region is
// RW x RH, at LEFT, TOP within that.
// A page belongs to a scene's atlas; its start pages hold what the scene
// shows when it opens, its later pages what appears once items are chosen.
// An image several scenes show has an image record on a page of each; the
// first is where it is drawn from when no scene's atlas is preferred. An
// image without a format record is uploaded as RGBA 8888.
#pragma once
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/TextureFormat.h"

namespace eng {

struct PackPage {
    int width = 0, height = 0;
    bool premultiplied = false;
    std::string atlas;  // "" when the page names none
    bool start = true;  // shown when its scene opens (else once items are chosen)
    std::string file;   // the file of its pixels when another page's, else ""
};

struct PackImage {
    std::string page;   // "" when the image is a file of its own
    std::string atlas;  // its page's atlas, "" when it names none
    int x = 0, y = 0, width = 0, height = 0;
    bool opaque = false;
    // The stored pixels: the image at scaledWidth x scaledHeight, of which
    // the region is the part at left, top (the rest fully transparent).
    int left = 0, top = 0, regionWidth = 0, regionHeight = 0, scaledWidth = 0, scaledHeight = 0;
    bool wholeRegion() const {
        return left == 0 && top == 0 && regionWidth == width && regionHeight == height && scaledWidth == width &&
               scaledHeight == height;
    }
};

// How an image of its own is held on the device (see the format record).
struct PackFormat {
    TextureFormat format = TextureFormat::Rgba8888;
    std::string file;  // the ETC1 blocks, "" for RGB 565
};

class PackIndex {
public:
    static constexpr const char* kFileName = "pack-index.txt";

    // False with the line and reason in `error`; what was read before a bad
    // line is dropped.
    bool parse(const std::string& text, std::string* error = nullptr);
    // Reads kFileName through Assets::resolve. No index is no error (an empty
    // index); a damaged one is one warning and an empty index.
    void load();
    void clear();

    // The first listed place of the image.
    const PackImage* image(const std::string& name) const;
    // Every place of the image in listing order; null when it is not listed.
    const std::vector<PackImage>* places(const std::string& name) const;
    const PackPage* page(const std::string& name) const;
    // The file that holds the page's pixels (its own name unless it shares
    // another's); the name itself for a page the index does not list.
    const std::string& fileOf(const std::string& page) const;
    // The pages of one atlas in listing order, only its start pages when
    // `startOnly`.
    std::vector<std::string> pagesOf(const std::string& atlas, bool startOnly) const;
    // Where the image is drawn from: a place on a page of `preferredAtlas`
    // (a live one first), else on a live page, else the first listed; null
    // when it is not listed.
    const PackImage* place(const std::string& name, const std::string& preferredAtlas,
                           const std::function<bool(const std::string& page)>& live) const;
    // The files of their own (large backgrounds) an atlas's scene opens with.
    std::vector<std::string> filesOf(const std::string& atlas) const;
    // The images with a place on this page, sorted.
    std::vector<std::string> imagesOn(const std::string& page) const;
    // The listed images whose names start with `prefix`, sorted.
    std::vector<std::string> imagesStartingWith(const std::string& prefix) const;
    // The image's format record; null for RGBA 8888.
    const PackFormat* format(const std::string& name) const;
    bool empty() const { return images_.empty(); }

private:
    std::unordered_map<std::string, std::vector<PackImage>> images_;
    std::unordered_map<std::string, PackPage> pages_;
    std::unordered_map<std::string, PackFormat> formats_;
    std::vector<std::string> pageOrder_;
    std::unordered_map<std::string, std::vector<std::string>> files_;   // by atlas
    std::unordered_map<std::string, std::vector<std::string>> onPage_;  // sorted image names by page
};

}  // namespace eng
