// The running scene drawn offscreen: the picture behind sharing and the
// camera's photos. It draws with the renderer it is handed (the platform's,
// passed down from the application object); a capture made without one has
// nothing to draw with.
#pragma once
#include <memory>
#include <string>

#include "engine/render/Texture.h"

namespace eng {
class OffscreenTarget;
class Renderer;
class Stage;
}  // namespace eng

class ScreenCapture {
public:
    ScreenCapture() = default;
    explicit ScreenCapture(eng::Renderer* renderer) : renderer_(renderer) {}

    // The captures are false, with what was missing in `why`, when there is no
    // running scene or no renderer to draw it with.
    //
    // At the design size, with the root's y scale undone (the share
    // button's picture; the title screen undoes its phone squeeze itself).
    bool captureRunningScene(eng::Image& out, std::string& why) const;
    // As the window shows it, at the window's proportions and the design's
    // width (768 x 1365 for a 9 : 16 phone): what the player sees, squeeze
    // and all, never stretched. Drawn now, into a target made for it, and
    // read back later by readAsShown(): read at once, it would hold the
    // game thread until the GL has drawn every frame before it; a frame or
    // two on, it is drawn.
    bool drawAsShown(std::string& why);
    // What drawAsShown() drew last, as the GL holds it (uprightStraight()
    // makes the picture of it), and the target let go: its 3 MiB are held
    // only between the two. Empty when nothing was drawn, and when the GL
    // context was lost in between (with one warning: a transparent photo
    // would pass for one).
    eng::FramebufferPixels readAsShown();

private:
    struct Pixels {
        int w, h;
    };
    bool ready(eng::Stage*& scene, std::string& why) const;
    static Pixels asShownSize();

    eng::Renderer* renderer_ = nullptr;
    // Between a drawAsShown() and its read; it must go before the renderer,
    // as the scenes holding it do.
    std::shared_ptr<eng::OffscreenTarget> asShown_;
};
