// The platform seam: a window (SDL2, platform/window) or an offscreen
// surface (EGL surfaceless, platform/headless), each with a GL ES 2 context
// and a renderer, delivering input to the conductor.
#pragma once
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"

namespace eng {

class Conductor;

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

struct PlatformConfig {
    int width = 768, height = 1024;   // window or surface pixels
    std::string title = "Tarvelle";
    ContextAttributes attributes;
    bool resizable = true;
};

class Platform {
public:
    virtual ~Platform() = default;
    virtual bool open(const PlatformConfig& config) = 0;
    virtual void close() = 0;
    virtual Extent pixelSize() const = 0;
    virtual Renderer& renderer() = 0;
    // Delivers pending input to the conductor (mouse as the single touch,
    // Escape as the back key) and handles resizes. False once the user has
    // closed the window. Headless: nothing to deliver, always true.
    virtual bool pumpEvents(Conductor& conductor) = 0;
    // Renders the running stage and shows it.
    virtual void present() = 0;
    virtual const char* name() const = 0;
};

std::unique_ptr<Platform> makeHeadlessPlatform();
std::unique_ptr<Platform> makeWindowPlatform();

// Application hooks the platform drives.
class Application {
public:
    virtual ~Application() = default;
    virtual ContextAttributes contextAttributes() { return {}; }
    virtual bool launched() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;
};

}  // namespace eng
