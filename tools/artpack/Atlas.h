// Atlas pages from a finished pack, one atlas per scene (the table in
// SceneAtlases.cpp): its start pages hold what the scene shows when it opens
// (background, figure, panel, buttons), so it draws in a few calls, and what
// room is left the first items of its item families that are not large; its
// later pages the other items, which appear once chosen, one number's items
// of every family together. An image several scenes show is
// copied onto each one's pages. Images no scene lists go to an atlas told by
// the start of their name (atlasOf). pack-index.txt lists each image's places
// (page and rectangle, and where that lies within the image), or that it
// stays a file of its own, and whether it is wholly opaque. Pages are at most kMaxPage square and hold premultiplied
// pixels, so loading them needs no pass over the pixels.
#pragma once
#include <string>
#include <vector>

#include "tools/artpack/StoredPixels.h"

namespace art {

constexpr int kMaxPage = 2048;
// Each region is surrounded by copies of its edge pixels this wide, so
// filtering at its edge samples what a texture of its own would.
constexpr int kAtlasBleed = 2;
constexpr const char* kAtlasDir = "atlas";

// A scene's images as name patterns ('*' any text, '#' one or more digits).
// In `start`, kNewPage begins a new page: where the figure and the chooser
// do not fit on one, each has its own, and the scene still draws page
// after page.
constexpr const char* kNewPage = "|";
struct SceneAtlas {
    const char* name;                // the atlas, as the game's route table names it
    std::vector<const char*> start;  // shown when the scene opens, back to front
    std::vector<const char*> items;  // item families, shown once an item is chosen
    // Families the scene shows one of at a time (a dress, the henna an
    // earlier level left): each number on a later page of its own, so the
    // scene holds the one shown and not the rest.
    std::vector<const char*> apart = {};
    // What the scene draws in one run with such an item (the body around a
    // dress): on each of those pages beside it, and on no start page, so
    // the run stays one call whichever number is shown.
    std::vector<const char*> besideEach = {};
};
const std::vector<SceneAtlas>& sceneAtlases();
bool matchesPattern(const std::string& name, const char* pattern);

// The atlas of an image no scene lists: the first table entry whose prefix starts
// the name, else a level's code in capitals before the first '_'
// ("GV_bg.png" is "GV"), else "shared" (the buttons every scene shows).
std::string atlasOf(const std::string& imageName);

struct AtlasReport {
    int pages = 0, packed = 0, alone = 0;
    std::vector<std::string> failed;
};

struct AtlasOptions {
    // The set's scale: pixels of its images per design unit.
    double pixelsPerUnit = 1;
    // How large each image is drawn at most; one it does not list is stored
    // at all of its pixels.
    DrawScales scales;
};

// Reads the PNGs in `dir` (not its sub-directories, not the contact sheet),
// writes dir/atlas/NAME-N.png and dir/pack-index.txt. A page holds each
// image at no more pixels than it is drawn at, less its clear border.
AtlasReport writeAtlases(const std::string& dir, const AtlasOptions& options = {});

}  // namespace art
