// Window platform: an SDL2 window of any size with a GL ES 2.0 context, or
// desktop GL 2.1 when ES is not granted (the renderer then keeps to the GL
// 2.0 subset plus framebuffer objects, called through the GL dispatch
// library, which serves whichever context is current). Resizable: a resize
// goes to the conductor's viewport, which keeps the picture in the shape
// the window had at launch (letterboxed). The left mouse button is the
// single touch (id 0, window pixels), Escape (or Android's AC Back) the
// back key; closing the window ends. The application set on the platform
// hears minimising or SDL's will-enter-background (the background) and
// restoring or did-enter-foreground (the foreground), once each way,
// Backspace as the host's back key and every key press. On Android SDL
// turns touches into the mouse and the back key into AC Back.
// Message boxes are SDL's simple message box while the window is open.
// TARVELLE_WINDOW_GL=desktop in the environment goes straight to GL 2.1.
// A context SDL remade (it says so with SDL_RENDER_DEVICE_RESET; at the
// latest the current context differs at the foreground) is taken over and
// the renderer remakes its textures, targets, shader and buffers.
// Limits: one window; no high-DPI drawable (mouse and drawable pixels are
// the same units).
#pragma once
#include <SDL.h>

#include <memory>

#include "engine/platform/GlPlatform.h"

namespace eng {

class WindowPlatform : public GlPlatform {
public:
    WindowPlatform() = default;
    ~WindowPlatform() override;

    bool open(const PlatformConfig& config) override;
    void close() override;
    Extent pixelSize() const override;
    bool pumpEvents(Conductor& conductor) override;
    void present() override;
    const char* name() const override { return "window"; }

    bool desktopGl() const { return gl() && gl()->desktopGl(); }

protected:
    // Once each way: a second call in the same direction does nothing.
    void toBackground();
    void toForeground();

private:
    bool createWindow(const PlatformConfig& config, bool gles);
    void destroyWindow();
    Extent windowSize() const;
    // SDL made a new context for the window (Android, when a resume finds
    // the old one lost): adopt it and remake what the renderer drew with.
    void adoptNewContext(bool told);

    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_GLContext context_ = nullptr;
    bool touching_ = false;
    bool closed_ = false;
    bool background_ = false;
};

}  // namespace eng
