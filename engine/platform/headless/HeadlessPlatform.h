// Headless platform: a GL ES 2 context on Mesa's surfaceless EGL platform
// (no display, no window; llvmpipe when there is no GPU) drawing every
// frame into a framebuffer object of the configured size. No input arrives
// and present() shows nothing; the frame is there for readFrame().
// Limits: needs EGL_MESA_platform_surfaceless, EGL_KHR_no_config_context
// and EGL_KHR_surfaceless_context; the frame is RGBA8 without depth or
// stencil whatever the context attributes ask for.
#pragma once
#include <EGL/egl.h>

#include <memory>

#include "engine/platform/GlPlatform.h"
#include "engine/render/gles2/ColorFramebuffer.h"

namespace eng {

class HeadlessPlatform : public GlPlatform {
public:
    HeadlessPlatform() = default;
    ~HeadlessPlatform() override;

    bool open(const PlatformConfig& config) override;
    void close() override;
    Extent pixelSize() const override;
    bool pumpEvents(Conductor& conductor) override;
    void present() override;
    const char* name() const override { return "headless"; }
    // Destroys the context (every GL object goes with it) and makes a new one.
    bool loseContext() override;

private:
    bool fail(const char* what);
    bool makeContext();

    EGLDisplay display_ = EGL_NO_DISPLAY;
    EGLContext context_ = EGL_NO_CONTEXT;
    std::unique_ptr<ColorFramebuffer> frame_;
    int width_ = 0, height_ = 0;
};

}  // namespace eng
