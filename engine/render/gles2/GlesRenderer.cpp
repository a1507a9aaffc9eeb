/*
 * Each drawing is turned into queued quads by its own callback, then sent to GL in one flush
 * through a mapping from design units to clip space. A window frame is also kept, with its size
 * and clear colour, so it can be drawn again when its pixels are no longer valid at read-back.
 * Offscreen targets share the same batcher and shader through drawMapped(), which leaves binding
 * the framebuffer and setting the viewport to its caller. After a context loss the shader is
 * rebuilt first, because the batcher's buffers are remade against it.
 */
#include "engine/render/gles2/GlesRenderer.h"

#include <cmath>
#include <cstring>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/gles2/ColorFramebuffer.h"
#include "engine/render/gles2/GlOffscreenTarget.h"

namespace eng {
namespace {

// uMap holds the scale in xy and the offset in zw. Vertex colours arrive with straight alpha:
// white at alpha 0.5 leaves here as (0.5, 0.5, 0.5, 0.5).
const char* const kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aTexCoord;
attribute vec4 aColor;
uniform vec4 uMap;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_Position = vec4(aPosition * uMap.xy + uMap.zw, 0.0, 1.0);
    vTexCoord = aTexCoord;
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
}
)";

const char* const kFragmentShader = R"(
uniform sampler2D uTexture;
varying vec2 vTexCoord;
varying vec4 vColor;
void main() {
    gl_FragColor = texture2D(uTexture, vTexCoord) * vColor;
}
)";

bool isDesktopGl() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    // A missing version string counts as GL ES.
    return version && std::strncmp(version, "OpenGL ES", 9) != 0;
}

}  // namespace

void clearPremultiplied(Rgba c) {
    // glClear obeys the scissor box and the colour mask, so either one left over from earlier
    // drawing would keep part of the old pixels.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // Straight (1, 0.5, 0, 0.5) is cleared as (0.5, 0.25, 0, 0.5).
    glClearColor(c.r * c.a, c.g * c.a, c.b * c.a, c.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

GlesRenderer::GlesRenderer(GlesOptions options) {
    desktopGl_ = isDesktopGl();
    textures_ = std::make_unique<GlTextureCache>(options.maxTextureSize);
    std::string error;
    ready_ = program_.build(kVertexShader, kFragmentShader, desktopGl_, &error);
    if (!ready_) logError("renderer: the sprite shader does not build: %s", error.c_str());
    // Made even when the shader failed, since the drawing paths use the batcher without a null
    // check.
    batcher_ = std::make_unique<QuadBatcher>(program_, textures_->white());
}

GlesRenderer::~GlesRenderer() {
    // The batcher holds texture references; it goes before the cache.
    batcher_.reset();
    textures_.reset();
}

void GlesRenderer::remakeAfterContextLoss() {
    desktopGl_ = isDesktopGl();
    program_.abandon();
    std::string error;
    ready_ = program_.build(kVertexShader, kFragmentShader, desktopGl_, &error);
    if (!ready_) logError("renderer: the sprite shader does not build after a context loss: %s", error.c_str());
    // Quads queued before the loss are dropped before the new buffers are made.
    batcher_->discard();
    batcher_->remake();
    textures_->remakeAfterContextLoss();
    for (GlOffscreenTarget* target : targets_) target->remake();
    frameValid_ = false;  // the default target's pixels went with the context
}

void GlesRenderer::drawMapped(const Drawing& drawing) {
    batcher_->setView(Rect(0, 0, drawing.designSize.w, drawing.designSize.h));
    // The callback runs even without a working shader; its quads are then thrown away so the queue
    // does not grow from frame to frame.
    if (drawing.draw) drawing.draw(*batcher_);
    if (ready_)
        batcher_->flush(ClipMapping::exactFit(drawing.designSize));
    else
        batcher_->discard();
}

void GlesRenderer::drawFrame(Extent windowPixels, Rgba clear) {
    glBindFramebuffer(GL_FRAMEBUFFER, defaultFramebuffer_);
    clearPremultiplied(clear);  // the whole window: the bars beside the picture too
    // The frame's area, y up in GL; GL clips every quad to it, so nothing
    // reaches the bars.
    const Rect& a = frame_.area;
    const auto px = [](float v) { return static_cast<GLint>(std::lround(v)); };
    // The area is in fractions of the window with y down, GL counts from the bottom. With y 0.2
    // and height 0.7 in a window 1000 pixels high, the viewport starts at (1 - 0.2 - 0.7) * 1000 =
    // 100.
    glViewport(px(a.origin.x * windowPixels.w), px((1 - a.origin.y - a.size.h) * windowPixels.h),
               px(a.size.w * windowPixels.w), px(a.size.h * windowPixels.h));
    drawMapped(frame_);
}

void GlesRenderer::renderFrame(const Drawing& frame, Extent windowPixels, Rgba clear) {
    // The callback may run again in readFrame(), so whatever it refers to must outlive this call.
    frame_ = frame;
    batcher_->resetStats();
    drawFrame(windowPixels, clear);
    lastFrame_ = batcher_->stats();
    framePixels_ = windowPixels;
    frameClear_ = clear;
    frameValid_ = true;
}

Image GlesRenderer::readFrame() {
    // Before the first frame the size is still empty and there is nothing to redraw. A redraw
    // leaves lastFrame_ as it was.
    if (!frameValid_ && framePixels_.w > 0 && framePixels_.h > 0) {
        drawFrame(framePixels_, frameClear_);
        frameValid_ = true;
    }
    return readFramebuffer(defaultFramebuffer_, static_cast<int>(framePixels_.w), static_cast<int>(framePixels_.h));
}

std::unique_ptr<OffscreenTarget> GlesRenderer::createTarget(int width, int height) {
    auto target = std::make_unique<GlOffscreenTarget>(*this);
    std::string error;
    // A failed create is only logged: the caller still gets a target object, not null.
    if (!target->create(width, height, &error)) {
        logWarn("offscreen target %d x %d: %s", width, height, error.c_str());
    }
    return target;
}

void GlesRenderer::flush() { glFlush(); }

int64_t GlesRenderer::targetBytes() const {
    int64_t bytes = 0;
    for (const GlOffscreenTarget* target : targets_)
        if (target->texture()) bytes += textureBytes(TextureFormat::Rgba8888, target->width(), target->height());
    return bytes;
}

}  // namespace eng
