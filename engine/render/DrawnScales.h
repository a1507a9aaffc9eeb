// The largest scale each image is drawn at, in design units per pixel of
// its full size, over a run: what the art tool needs to store no image at
// more pixels than it is ever drawn (the runner's --draw-scales). Off unless
// a run records; then every image node notes each draw. (Particles are
// left out: their soft sparkle stored smaller shows dimmer.)
#pragma once
#include <map>
#include <string>
#include <utility>

namespace eng {

class DrawnScales {
public:
    // The record draws note into; null (the default) records nothing.
    static DrawnScales* recording();
    static void setRecording(DrawnScales* record);

    // An image drawn from `sheet` (its atlas page, or itself when it is a
    // file of its own): an image several scenes' pages hold is stored on
    // each at the size that scene draws it.
    void note(const std::string& image, const std::string& sheet, float scale);
    // "NAME<TAB>SHEET<TAB>SCALE" a line, sorted by name and sheet ("-" a
    // file of its own).
    std::string text() const;

private:
    std::map<std::pair<std::string, std::string>, float> largest_;
};

}  // namespace eng
