// Headless platform: EGL surfaceless (Mesa) with a framebuffer-object frame.
#include "engine/platform/headless/HeadlessPlatform.h"

#include <EGL/eglext.h>

#include <string>

#include "engine/base/Log.h"

namespace eng {
namespace {

// The surfaceless display is one per process: every open platform shares it,
// and the last one to close terminates it.
int& openDisplays() {
    static int n = 0;
    return n;
}

}  // namespace

HeadlessPlatform::~HeadlessPlatform() { close(); }

bool HeadlessPlatform::fail(const char* what) {
    logError("headless GL: %s (EGL error 0x%04x)", what, static_cast<unsigned>(eglGetError()));
    close();
    return false;
}

bool HeadlessPlatform::open(const PlatformConfig& config) {
    close();
    auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay) return fail("no eglGetPlatformDisplayEXT");
    display_ = getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display_ == EGL_NO_DISPLAY) return fail("no surfaceless display");
    if (!eglInitialize(display_, nullptr, nullptr)) {
        display_ = EGL_NO_DISPLAY;
        return fail("eglInitialize failed");
    }
    ++openDisplays();
    if (!eglBindAPI(EGL_OPENGL_ES_API)) return fail("no GL ES API");
    const EGLint attributes[] = {EGL_CONTEXT_CLIENT_VERSION, 2, EGL_NONE};
    context_ = eglCreateContext(display_, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, attributes);
    if (context_ == EGL_NO_CONTEXT) return fail("no GL ES 2 context");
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
    detachRenderer();
    frame_.reset();
    if (display_ != EGL_NO_DISPLAY) {
        eglMakeCurrent(display_, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
        if (context_ != EGL_NO_CONTEXT) eglDestroyContext(display_, context_);
        if (--openDisplays() == 0) {
            eglTerminate(display_);
            eglReleaseThread();
        }
    }
    context_ = EGL_NO_CONTEXT;
    display_ = EGL_NO_DISPLAY;
    width_ = height_ = 0;
}

Extent HeadlessPlatform::pixelSize() const {
    return Extent(static_cast<float>(width_), static_cast<float>(height_));
}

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
    gl()->renderFrame(pixelSize());
}

std::unique_ptr<Platform> makeHeadlessPlatform() { return std::make_unique<HeadlessPlatform>(); }

}  // namespace eng
