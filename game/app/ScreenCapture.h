// The running scene drawn offscreen: the picture behind sharing and the
// camera's photos. It draws with the renderer it is handed (the platform's,
// passed down from the application object); a capture made without one has
// nothing to draw with.
#pragma once
#include <string>

#include "engine/render/Texture.h"

namespace eng {
class Renderer;
class Stage;
}

class ScreenCapture {
public:
    ScreenCapture() = default;
    explicit ScreenCapture(eng::Renderer* renderer) : renderer_(renderer) {}

    // Both are false, with what was missing in `why`, when there is no
    // running scene or no renderer to draw it with.
    //
    // At the design size, with the root's y scale undone (the share
    // button's picture; the title screen undoes its phone squeeze itself).
    bool captureRunningScene(eng::Image& out, std::string& why) const;
    // As the window shows it, at the window's proportions and the design's
    // width (768 x 1365 for a 9 : 16 phone): what the player sees, squeeze
    // and all, never stretched.
    bool captureAsShown(eng::Image& out, std::string& why) const;

private:
    bool ready(eng::Stage*& scene, std::string& why) const;

    eng::Renderer* renderer_ = nullptr;
};
