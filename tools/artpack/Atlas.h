// Atlas pages from a finished pack: every image in the pack's directory is
// put on a page of its scene's atlas (scenes are told apart by the start of
// an image's name, see the table in Atlas.cpp), and pack-index.txt lists
// each image's page and rectangle, or that it stays a file of its own, and
// whether it is wholly opaque. Pages are at most kMaxPage square and hold
// premultiplied pixels, so loading them needs no pass over the pixels.
#pragma once
#include <string>
#include <vector>

namespace art {

constexpr int kMaxPage = 2048;
// Each region is surrounded by copies of its edge pixels this wide, so
// filtering at its edge samples what a texture of its own would.
constexpr int kAtlasBleed = 2;
constexpr const char* kAtlasDir = "atlas";

// The atlas a name belongs to: the first table entry whose prefix starts
// the name, else a level's code in capitals before the first '_'
// ("GV_bg.png" is "GV"), else "shared" (the buttons every scene shows).
std::string atlasOf(const std::string& imageName);

struct AtlasReport {
    int pages = 0, packed = 0, alone = 0;
    std::vector<std::string> failed;
};

// Reads the PNGs in `dir` (not its sub-directories, not the contact sheet),
// writes dir/atlas/NAME-N.png and dir/pack-index.txt.
AtlasReport writeAtlases(const std::string& dir);

}  // namespace art
