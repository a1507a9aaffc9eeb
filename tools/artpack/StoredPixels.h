// What an atlas page stores of an image: no more pixels than it is drawn
// at (an area-averaged copy of a picture only ever drawn smaller), less its
// fully transparent border.
#pragma once
#include <map>
#include <string>
#include <utility>

#include "tools/artpack/kit/Png.h"

namespace art {

// A part of an image: its top-left pixel and size.
struct PixelRect {
    int left = 0, top = 0, width = 0, height = 0;
};

// The smallest rectangle holding every pixel that is not fully transparent,
// and one clear pixel round it where the image has one, so that filtering
// at its edge samples what the whole image would (an image clear throughout
// keeps one pixel).
PixelRect visiblePart(const Pixels& px);
Pixels cropped(const Pixels& px, const PixelRect& r);
// The image at width x height (each at most the image's), every pixel the
// alpha-weighted average of the area it covers.
Pixels areaAveraged(const Pixels& px, int width, int height);

// The largest scale each image is drawn at, in design units per pixel of
// its full size, by atlas (the pages of one scene; "*" any atlas) and name;
// a family's entry ("MV_Hair#.png", '#' for the number) stands for its
// members that have none.
class DrawScales {
public:
    // Lines "ATLAS<TAB>NAME<TAB>SCALE", '#' comments. False with the line in
    // `error`.
    bool parse(const std::string& text, std::string* error = nullptr);
    // The image's on that atlas's pages, else its family's there, else the
    // largest on any atlas of the image, then of its family; 0 when none is
    // listed.
    double largest(const std::string& atlas, const std::string& name) const;
    bool empty() const { return scales_.empty(); }

private:
    std::map<std::pair<std::string, std::string>, double> scales_;
};

// "GV_Panel1_UI7.png" is "GV_Panel1_UI#.png"; a name without a number its own.
std::string familyOf(const std::string& name);

}  // namespace art
