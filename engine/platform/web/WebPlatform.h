// Web platform: the window platform in a browser page (SDL2's Emscripten
// back-end drawing on the page's canvas through WebGL 1, which SDL grants
// for its GL ES 2.0 context), with what a page adds to a phone's life: a
// hidden tab is the background and a visible one the foreground; a lost
// WebGL context stops the drawing until the page gets it back, when the
// renderer remakes its textures, targets, shader and buffers as after any
// other loss; and the first touch or click resumes the page's audio, which
// browsers keep suspended until then. Touches reach SDL as its touch
// events and are turned into the single mouse finger, as on Android.
// Limits: one canvas (#canvas); the page owns the loop (no blocking call
// may run in a frame); CSS pixels are window pixels (no high-DPI canvas).
#pragma once
#include "engine/platform/window/WindowPlatform.h"

namespace eng {

class WebPlatform : public WindowPlatform {
public:
    WebPlatform() = default;
    ~WebPlatform() override;

    bool open(const PlatformConfig& config) override;
    void close() override;
    bool pumpEvents(Conductor& conductor) override;
    void present() override;
    bool loseContext() override;
    const char* name() const override { return "web"; }

    // From the page's callbacks (between frames, on the only thread).
    void pageHidden(bool hidden) { hidden_ = hidden; }
    void contextLost() { lost_ = true; }
    void contextRestored() { restored_ = true; }

private:
    // After the page gave the context back: the renderer remakes its part.
    void takeBackContext();

    bool hidden_ = false;
    bool lost_ = false;
    bool restored_ = false;
    bool listening_ = false;
};

}  // namespace eng
