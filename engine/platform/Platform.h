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
class Application;

struct ContextAttributes {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

struct PlatformConfig {
    int width = 768, height = 1024;  // window or surface pixels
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
    // Loses the GL context and makes a new one, as a phone may while the
    // app is in the background; the renderer remakes what it drew with
    // before the next frame. False where it cannot be done on request.
    virtual bool loseContext() { return false; }

    // Who hears, during pumpEvents(), what is not input for the scenes:
    // going to the background and back, the host's own back key, any key
    // press. Null: nobody. Not owned.
    void setApplication(Application* application) { application_ = application; }
    // Who is told, when the platform opens and closes, of its renderer: the
    // window size for the viewport, the texture cache nodes load from, and
    // that a view exists. Null: nobody. Not owned: hand in null before that
    // conductor goes.
    void setConductor(Conductor* conductor) { conductor_ = conductor; }

protected:
    Application* application() const { return application_; }
    Conductor* handedConductor() const { return conductor_; }

private:
    Application* application_ = nullptr;
    Conductor* conductor_ = nullptr;
};

std::unique_ptr<Platform> makeHeadlessPlatform();
std::unique_ptr<Platform> makeWindowPlatform();
// The window platform in a browser page (WebAssembly builds only).
std::unique_ptr<Platform> makeWebPlatform();

// Application hooks the platform drives: the launch, the lifecycle, and
// the keys that belong to the host rather than to the running scene.
class Application {
public:
    virtual ~Application() = default;
    virtual ContextAttributes contextAttributes() { return {}; }
    virtual bool launched() = 0;
    virtual void enteredBackground() = 0;
    virtual void willEnterForeground() = 0;
    // The host application's own back key (Backspace in the desktop window).
    virtual void hostBackKey() {}
    // A key went down, whichever (the desktop host closes its cards on one).
    virtual void anyKeyPressed() {}
};

}  // namespace eng
