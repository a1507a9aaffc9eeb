// The art pack's index of its images ("pack-index.txt" beside them), which
// the pack's generator writes: for each image, the atlas page it is drawn
// from and where on it, or that it is a file of its own; and whether all of
// its pixels are opaque. Pages are listed with their size and whether their
// pixels are stored premultiplied.
//
// One record a line, fields separated by tabs (image names may hold spaces):
//   page   NAME  WIDTH  HEIGHT  premultiplied|straight
//   image  NAME  PAGE|-  X  Y  WIDTH  HEIGHT  opaque|-
// '#' starts a comment line. X and Y are the region's top-left pixel.
#pragma once
#include <string>
#include <unordered_map>
#include <vector>

namespace eng {

struct PackPage {
    int width = 0, height = 0;
    bool premultiplied = false;
};

struct PackImage {
    std::string page;  // "" when the image is a file of its own
    int x = 0, y = 0, width = 0, height = 0;
    bool opaque = false;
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

    const PackImage* image(const std::string& name) const;
    const PackPage* page(const std::string& name) const;
    // The listed images whose names start with `prefix`, sorted.
    std::vector<std::string> imagesStartingWith(const std::string& prefix) const;
    bool empty() const { return images_.empty(); }

private:
    std::unordered_map<std::string, PackImage> images_;
    std::unordered_map<std::string, PackPage> pages_;
};

}  // namespace eng
