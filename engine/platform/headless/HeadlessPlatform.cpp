// Headless platform: EGL surfaceless (Mesa) with a framebuffer-object frame.
#include "engine/platform/headless/HeadlessPlatform.h"

#include <EGL/eglext.h>
#include <dlfcn.h>
#include <link.h>

#include <cstring>
#include <string>

#include "engine/base/Log.h"

namespace eng {
namespace {

// Mesa unloads its driver module when the process exits, before leak
// reports are written, so what the driver keeps for the life of the process
// shows up as leaks of an unknown module that no suppression can name.
// Taking one more reference with RTLD_NODELETE keeps the module mapped.
void pinGlDriverModules() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            if (name && std::strstr(name, "_dri.so")) dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

// The surfaceless display, initialised on first use and kept for the life
// of the process: every platform shares it, and terminating it would unload
// Mesa's driver with the process-wide allocations it never frees (each
// initialise/terminate cycle loses some), leaving leak reports without a
// module to name.
EGLDisplay sharedDisplay(const char*& failure) {
    static EGLDisplay display = EGL_NO_DISPLAY;
    if (display != EGL_NO_DISPLAY) return display;
    auto getPlatformDisplay =
        reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) {
        failure = "no eglGetPlatformDisplayEXT";
        return EGL_NO_DISPLAY;
    }
    EGLDisplay d = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (d == EGL_NO_DISPLAY) {
        failure = "no surfaceless display";
        return EGL_NO_DISPLAY;
    }
    if (!eglInitialize(d, nullptr, nullptr)) {
        failure = "eglInitialize failed";
        return EGL_NO_DISPLAY;
    }
    pinGlDriverModules();
    display = d;
    return display;
}

}  // namespace

HeadlessPlatform::~HeadlessPlatform() { close(); }

bool HeadlessPlatform::fail(const char* what) {
    logError("headless GL: %s (EGL error 0x%04x)", what, static_cast<unsigned>(eglGetError()));
    close();
    return false;
}

bool HeadlessPlatform::makeContext() {
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    return context_ != EGL_NO_CONTEXT;
}

bool HeadlessPlatform::loseContext() {
    if (context_ == EGL_NO_CONTEXT || !gl()) return false;
    eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(display_, context_);
    context_ = EGL_NO_CONTEXT;
    if (!makeContext() || !eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        logError("headless GL: no new context after the loss (EGL error 0x%04x)", static_cast<unsigned>(eglGetError()));
        return false;
    }
    std::string error;
    if (!frame_->remake(&error)) {
        logError("headless GL: frame %d x %d after the loss: %s", width_, height_, error.c_str());
        return false;
    }
    gl()->setDefaultFramebuffer(frame_->framebuffer());
    remakeAfterContextLoss();
    return true;
}

bool HeadlessPlatform::open(const PlatformConfig& config) {
    close();
    const char* failure = "";
    display_ = sharedDisplay(failure);
    if (display_ == EGL_NO_DISPLAY) return fail(failure);
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("no GL ES API");
    if (!makeContext()) return fail("no GL ES 2 context");
    if (!eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_)) {
        return fail("cannot make the context current");
    }

    frame_ = std::make_unique<ColorFramebuffer>();
    std::string error;
    if (!frame_->create(config.width, config.height, &error)) {
        logError("headless GL: frame %d x %d: %s", config.width, config.height, error.c_str());
        close();
        return false;
    }
    width_ = config.width;
    height_ = config.height;
    attachRenderer(pixelSize());
    gl()->setDefaultFramebuffer(frame_->framebuffer());
    return true;
}

void HeadlessPlatform::close() {
    // The renderer and the frame delete GL objects: in this context.
    if (context_ != EGL_NO_CONTEXT && eglGetCurrentContext() != context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    }
    detachRenderer();
    frame_.reset();
    if (display_ != EGL_NO_DISPLAY && context_ != EGL_NO_CONTEXT) {
        if (eglGetCurrentContext() == context_) {
            eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        }
        eglDestroyContext(display_, context_);
    }
    context_ = EGL_NO_CONTEXT;
    display_ = EGL_NO_DISPLAY;
    width_ = height_ = 0;
}

Extent HeadlessPlatform::pixelSize() const { return Extent(static_cast<float>(width_), static_cast<float>(height_)); }

bool HeadlessPlatform::pumpEvents(Conductor& conductor) {
    (void)conductor;
    return true;
}

void HeadlessPlatform::present() {
    if (!gl()) return;
    // Another platform on this thread may have taken the current context.
    if (eglGetCurrentContext() != context_) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, context_);
    }
    renderStages();
    // What a window's buffer swap does: the driver gets the frame's
    // commands now. Without it a software driver keeps queueing every
    // frame drawn (some hundred KB each) until its own limit.
    gl()->flush();
}

std::unique_ptr<Platform> makeHeadlessPlatform() { return std::make_unique<HeadlessPlatform>(); }

}  // namespace eng
