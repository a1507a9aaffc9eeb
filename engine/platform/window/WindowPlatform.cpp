// Window platform: SDL2 window, GL ES 2.0 context with a desktop GL 2.1
// fallback, mouse as the single touch, Escape as the back key.
#include "engine/platform/window/WindowPlatform.h"

#include <GLES2/gl2.h>

#include <cstdlib>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/scene/Conductor.h"

namespace eng {
namespace {

bool isBackKey(SDL_Keycode key) { return key == SDLK_ESCAPE || key == SDLK_AC_BACK; }

}  // namespace

// close() can be repeated, so an earlier explicit close does no harm here.
WindowPlatform::~WindowPlatform() { close(); }

// Makes one attempt at a window with its context. On failure both members are null again, so
// open() can try the other kind of GL from a fresh start.
bool WindowPlatform::createWindow(const PlatformConfig& config, bool gles) {
    const ContextAttributes& a = config.attributes;
    // GL attributes are global to SDL and are read when the window and context are created. They
    // are reset here so that nothing from a previous attempt carries over, and set before
    // SDL_CreateWindow.
    SDL_GL_ResetAttributes();
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, a.red);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.green);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, a.blue);
    SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, a.alpha);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil);
    // Multisampling needs both values: 4 samples ask for one multisample buffer with 4 samples, 0
    // asks for none.
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, a.samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.samples);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK,
                        gles ? SDL_GL_CONTEXT_PROFILE_ES : SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, gles ? 0 : 1);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_SHOWN;
    if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
    window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                               config.height, flags);
    if (window_) context_ = SDL_GL_CreateContext(window_);
    // Covers both failures, since context_ is also still null when no window was made.
    if (!context_) {
        // The error is read before destroyWindow, whose SDL calls could replace it.
        logInfo("window: no %s context: %s", gles ? "GL ES 2.0" : "GL 2.1", SDL_GetError());
        destroyWindow();
        return false;
    }
    return true;
}

void WindowPlatform::destroyWindow() {
    // The context goes before the window it was made for.
    if (context_) SDL_GL_DeleteContext(context_);
    if (window_) SDL_DestroyWindow(window_);
    context_ = nullptr;
    window_ = nullptr;
}

bool WindowPlatform::open(const PlatformConfig& config) {
    // Opening an open platform starts over, so no window or context is leaked.
    close();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        logError("window: SDL video does not start: %s", SDL_GetError());
        return false;
    }
    // Set before the attempts below, so that close() also shuts the video subsystem down when they
    // fail.
    videoStarted_ = true;
    // The window is made again for the fallback: an ES and a desktop context
    // may need different pixel formats or window-system paths.
    // TARVELLE_WINDOW_GL=desktop skips ES, to try the fallback on any machine.
    const char* wanted = std::getenv("TARVELLE_WINDOW_GL");
    const bool esFirst = !(wanted && std::string(wanted) == "desktop");
    // ES is tried first unless it is skipped, and desktop GL runs only if that gave nothing. With
    // "desktop" in the variable, esFirst is false, the first createWindow is never called and the
    // second decides.
    if (!(esFirst && createWindow(config, true)) && !createWindow(config, false)) {
        logError("window: no GL context could be made");
        close();
        return false;
    }
    // The context must be current before the renderer is attached and glGetString is called, as GL
    // calls act on the current context.
    SDL_GL_MakeCurrent(window_, context_);
    SDL_GL_SetSwapInterval(1);
    attachRenderer(windowSize());
    logInfo("window: %s", reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    // The same object may be opened again after a close, so state from the last run is cleared.
    closed_ = false;
    touching_ = false;
    background_ = false;
    // The presenter keeps its own copy of the window handle, so close() must remove the presenter
    // before the window is destroyed.
    SDL_Window* window = window_;
    setMessageBoxPresenter([window](const std::string& title, const std::string& text) {
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), text.c_str(), window);
    });
    return true;
}

void WindowPlatform::close() {
    if (gl()) {
        setMessageBoxPresenter(nullptr);
        // The context is made current so that the renderer can release its GL objects while the
        // context still exists; only then do the context, the window and the video subsystem go.
        SDL_GL_MakeCurrent(window_, context_);
        detachRenderer();
    }
    destroyWindow();
    // SDL counts subsystem starts, so the quit must match a start made by open() and is not
    // repeated on a second close.
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    videoStarted_ = false;
}

Extent WindowPlatform::windowSize() const {
    int w = 0, h = 0;
    // Without a window the size is 0 by 0.
    if (window_) SDL_GetWindowSize(window_, &w, &h);
    return Extent(static_cast<float>(w), static_cast<float>(h));
}

Extent WindowPlatform::pixelSize() const {
    int w = 0, h = 0;
    if (window_) SDL_GL_GetDrawableSize(window_, &w, &h);
    return Extent(static_cast<float>(w), static_cast<float>(h));
}

bool WindowPlatform::pumpEvents(Conductor& conductor) {
    SDL_Event e;
    while (window_ && SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT:
                closed_ = true;
                break;
            case SDL_WINDOWEVENT:
                // A window draws only what changed: whatever the window system
                // did to it (shown, exposed, resized, restored) is drawn afresh.
                conductor.requestRedraw();
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    conductor.viewport().resizeWindow(
                        Extent(static_cast<float>(e.window.data1), static_cast<float>(e.window.data2)));
                } else if (e.window.event == SDL_WINDOWEVENT_CLOSE) {
                    closed_ = true;
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    toBackground();
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    toForeground();
                } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST && touching_) {
                    touching_ = false;
                    int x = 0, y = 0;
                    SDL_GetMouseState(&x, &y);
                    conductor.touchCancel(0, Point(static_cast<float>(x), static_cast<float>(y)));
                }
                break;
            // Android's pause and resume (a window is minimised there too: the
            // two together are reported once).
            case SDL_APP_WILLENTERBACKGROUND:
                toBackground();
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                adoptNewContext(false);
                toForeground();
                conductor.requestRedraw();
                break;
            case SDL_RENDER_DEVICE_RESET:
                adoptNewContext(true);
                conductor.requestRedraw();
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && !touching_) {
                    touching_ = true;
                    conductor.touchDown(0, Point(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                }
                break;
            case SDL_MOUSEMOTION:
                if (touching_) {
                    conductor.touchMove(0, Point(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && touching_) {
                    touching_ = false;
                    conductor.touchUp(0, Point(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                }
                break;
            case SDL_KEYDOWN:
                if (e.key.repeat) break;
                if (isBackKey(e.key.keysym.sym)) conductor.keyPressed(KeyCode::Back);
                if (Application* app = application()) {
                    app->anyKeyPressed();
                    // Escape reaches the scene's key listeners; Backspace stands
                    // for the host activity's own back handling.
                    if (e.key.keysym.sym == SDLK_BACKSPACE) app->hostBackKey();
                }
                break;
            case SDL_KEYUP:
                if (isBackKey(e.key.keysym.sym)) conductor.keyReleased(KeyCode::Back);
                break;
            default:
                break;
        }
    }
    return !closed_;
}

void WindowPlatform::toBackground() {
    if (background_) return;
    // Changed before the application is told, so a second notice, even one arriving during that
    // call, returns early.
    background_ = true;
    if (Application* app = application()) app->enteredBackground();
}

void WindowPlatform::toForeground() {
    if (!background_) return;
    background_ = false;
    if (Application* app = application()) app->willEnterForeground();
}

void WindowPlatform::adoptNewContext(bool told) {
    SDL_GLContext current = SDL_GL_GetCurrentContext();
    // Nothing happens without a renderer or a current context. When SDL has announced a reset, the
    // objects are remade even if the handle is unchanged; otherwise only a handle that differs
    // from context_ counts as a new context.
    if (!gl() || !current || (!told && current == context_)) return;
    logInfo("window: the GL context was made anew; remaking textures, targets and shaders");
    context_ = current;
    SDL_GL_MakeCurrent(window_, context_);
    // The swap interval belongs to the context, so the new one needs it set again.
    SDL_GL_SetSwapInterval(1);
    remakeAfterContextLoss();
}

void WindowPlatform::present() {
    if (!gl()) return;
    // Made current for each frame, because other code on this thread may have switched contexts
    // since the last one.
    SDL_GL_MakeCurrent(window_, context_);
    renderStages();
    SDL_GL_SwapWindow(window_);
    // Called after the swap, once the frame has been handed to the window.
    gl()->frameShown();
}

std::unique_ptr<Platform> makeWindowPlatform() { return std::make_unique<WindowPlatform>(); }

}  // namespace eng
