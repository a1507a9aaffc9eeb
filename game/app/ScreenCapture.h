// The running scene drawn offscreen at the design size, the way the player
// sees it but without the phone adaptation's squeeze: the picture behind
// sharing and the camera's photos. It draws with the renderer it is handed
// (the platform's, passed down from the application object); a capture
// made without one has nothing to draw with.
#pragma once
#include <string>

#include "engine/render/Texture.h"

namespace eng {
class Renderer;
}

class ScreenCapture {
public:
    ScreenCapture() = default;
    explicit ScreenCapture(eng::Renderer* renderer) : renderer_(renderer) {}

    // False, with what was missing in `why`, when there is no running scene
    // or no renderer to draw it with.
    bool captureRunningScene(eng::Image& out, std::string& why) const;

private:
    eng::Renderer* renderer_ = nullptr;
};
