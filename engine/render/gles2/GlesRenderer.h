// The GL ES 2 renderer (also runs on a desktop GL 2.1 context, see below).
// It draws the frame it is handed into a default target, which is
// framebuffer 0 (a window) or a framebuffer object the platform names
// (headless), and offscreen targets into their own framebuffer objects.
// Everything is premultiplied: textures are uploaded premultiplied and the
// vertex colour is premultiplied in the shader; read-backs un-premultiply.
//
// Needs a current context for its whole life. Desktop GL is told apart by
// its GL_VERSION string; it then gets "#version 120" shaders and otherwise
// the same calls, which are the GL 2.0 subset plus framebuffer objects.
#pragma once
#include <GLES2/gl2.h>

#include <memory>
#include <set>

#include "engine/render/Renderer.h"
#include "engine/render/gles2/GlTextureCache.h"
#include "engine/render/gles2/QuadBatcher.h"
#include "engine/render/gles2/ShaderProgram.h"

namespace eng {

class GlOffscreenTarget;

struct GlesOptions {
    int maxTextureSize = 0;  // <= 0: the device's GL_MAX_TEXTURE_SIZE
};

class GlesRenderer : public Renderer {
public:
    explicit GlesRenderer(GlesOptions options = GlesOptions());
    ~GlesRenderer() override;

    // False when the context could not run the shaders (logged once);
    // frames then draw nothing.
    bool ready() const { return ready_; }
    bool desktopGl() const { return desktopGl_; }

    TextureCache& textures() override { return *textures_; }
    GlTextureCache& glTextures() { return *textures_; }
    void renderFrame(const Drawing& frame, Extent windowPixels, Rgba clear = Rgba(0, 0, 0, 1)) override;
    Image readFrame() override;
    std::unique_ptr<OffscreenTarget> createTarget(int width, int height) override;
    void flush() override;
    FrameStats lastFrame() const override { return lastFrame_; }

    // The framebuffer frames go to (0: the window's).
    void setDefaultFramebuffer(GLuint framebuffer) { defaultFramebuffer_ = framebuffer; }
    // A window's back buffer is undefined after a swap: the platform says so,
    // and readFrame() then draws the frame again before reading it.
    void frameShown() { frameValid_ = false; }

    // Used by offscreen targets: draws into the bound framebuffer, the
    // drawing's design area stretched over the viewport.
    void drawMapped(const Drawing& drawing);
    int64_t targetBytes() const override;
    // Offscreen targets alive, remade with everything else after a loss.
    void adopt(GlOffscreenTarget* target) { targets_.insert(target); }
    void release(GlOffscreenTarget* target) { targets_.erase(target); }

    // The context was lost and a new one is current: the shader, the
    // buffers, every texture (files, atlas pages, images made in memory,
    // the placeholder) and every offscreen target are made again from what
    // they were made from, before the next frame; what holds them keeps
    // them. The lost context's names are forgotten, never deleted: the new
    // context may hand the same numbers out again.
    void remakeAfterContextLoss();

private:
    void drawFrame(Extent windowPixels, Rgba clear);

    bool ready_ = false, desktopGl_ = false;
    std::unique_ptr<GlTextureCache> textures_;
    ShaderProgram program_;
    std::unique_ptr<QuadBatcher> batcher_;
    std::set<GlOffscreenTarget*> targets_;
    GLuint defaultFramebuffer_ = 0;
    Drawing frame_;
    Extent framePixels_;
    Rgba frameClear_;
    bool frameValid_ = false;
    FrameStats lastFrame_;
};

// Clears the bound framebuffer to a straight-alpha colour (premultiplied first).
void clearPremultiplied(Rgba colour);

}  // namespace eng
