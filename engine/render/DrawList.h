// What nodes draw into. Positions are in stage (design) units; the renderer
// maps them to its target. Colours are straight-alpha 8-bit; the renderer
// premultiplies. Consecutive quads with the same texture and blend belong
// to one draw call.
#pragma once
#include <cstdint>
#include <functional>

#include "engine/base/Geometry.h"

namespace eng {

class Texture;

struct Vertex {
    float x, y;
    // 0..1 over the texture; v = 0 is the image's top row (images are
    // uploaded top row first, as Image holds them).
    float u, v;
    uint8_t r, g, b, a;
};

// GL blend factors as numbers (1 ONE, 770 SRC_ALPHA, 771 ONE_MINUS_SRC_ALPHA,
// 772 DST_ALPHA, 0 ZERO). Textures are premultiplied, so the normal blend is
// {1, 771}.
struct BlendFunc {
    uint32_t src = 1, dst = 771;
    // {ONE, ZERO} replaces what is there: renderers switch blending off.
    static constexpr BlendFunc replacing() { return BlendFunc{1, 0}; }
    bool replaces() const { return src == 1 && dst == 0; }
    bool operator==(const BlendFunc& o) const { return src == o.src && dst == o.dst; }
    bool operator!=(const BlendFunc& o) const { return !(*this == o); }
};

class DrawList {
public:
    virtual ~DrawList() = default;
    // Quads handed to quad() that lie wholly outside this rectangle (in
    // stage units) are dropped; by default nothing is.
    void setView(Rect view) {
        view_ = view;
        culling_ = true;
    }
    void clearView() { culling_ = false; }
    bool culls(const Point corners[4]) const;

    // `count` vertices, four per quad (bottom-left, bottom-right, top-right,
    // top-left). texture == nullptr draws a solid colour.
    virtual void quads(Texture* texture, const Vertex* v, int count, BlendFunc blend) = 0;

    // Helper: one textured quad for a rectangle in node space through `world`.
    void quad(Texture* texture, const Affine& world, Rect local, Rect uv, uint8_t r, uint8_t g, uint8_t b, uint8_t a,
              BlendFunc blend = BlendFunc());

private:
    Rect view_;
    bool culling_ = false;
};

// Counts what a renderer would draw; tests and the null back-end use it.
class CountingDrawList : public DrawList {
public:
    void quads(Texture* texture, const Vertex* v, int count, BlendFunc blend) override;
    int drawCalls = 0;
    int vertices = 0;
    void reset() {
        drawCalls = 0;
        vertices = 0;
        last_ = nullptr;
        lastBlend_ = BlendFunc();
        started_ = false;
    }

private:
    const Texture* last_ = nullptr;
    BlendFunc lastBlend_;
    bool started_ = false;
};

// What a frame or an offscreen target shows: the design area stretched over
// the target, and what draws itself into it (a tree of nodes, a frame's
// stages). Renderers see the vertices, never the scene behind them.
struct Drawing {
    Extent designSize;
    std::function<void(DrawList&)> draw;
    // Frames only: the part of the window the design area fills, as
    // fractions of its size from the top left (less than all of it when a
    // resized window is letterboxed).
    Rect area{0, 0, 1, 1};
};

}  // namespace eng
