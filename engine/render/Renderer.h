// The renderer seam: a frame into the current target, offscreen targets
// with read-back, and per-frame statistics. The GLES 2 back-end lives in
// render/gles2; render/null counts and draws nothing.
#pragma once
#include <memory>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Texture.h"

namespace eng {

struct FrameStats {
    int drawCalls = 0;
    int vertices = 0;
};

class OffscreenTarget {
public:
    virtual ~OffscreenTarget() = default;
    virtual int width() const = 0;
    virtual int height() const = 0;
    // Draws into the target; the drawing's design units map to the
    // target's pixels.
    virtual void begin(Rgba clear = Rgba(0, 0, 0, 0)) = 0;
    virtual void draw(const Drawing& drawing) = 0;
    virtual void end() = 0;
    // What was drawn, as the GL holds it; read() makes it an upright image
    // with straight alpha.
    virtual FramebufferPixels readPixels() = 0;
    Image read() { return uprightStraight(readPixels()); }
    // The GL context was lost since the last drawing went in: the target
    // was made again, transparent, and what was drawn is gone.
    virtual bool drawingLost() const { return false; }
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual TextureCache& textures() = 0;
    // Draws a frame into the default target, whose size is the window's
    // pixel size. The drawing is kept until the next frame: readFrame() may
    // draw it again, so what it draws must live that long.
    virtual void renderFrame(const Drawing& frame, Extent windowPixels, Rgba clear = Rgba(0, 0, 0, 1)) = 0;
    virtual Image readFrame() = 0;  // the last frame, upright RGBA
    virtual std::unique_ptr<OffscreenTarget> createTarget(int width, int height) = 0;
    // Device memory of the offscreen targets that exist (beside the
    // texture cache's).
    virtual int64_t targetBytes() const { return 0; }
    virtual void flush() = 0;
    virtual FrameStats lastFrame() const = 0;
};

// No GPU: textures carry only their sizes, frames are counted, read-backs are
// transparent images of the right size.
std::unique_ptr<Renderer> makeNullRenderer();

}  // namespace eng
