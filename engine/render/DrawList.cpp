#include "engine/render/DrawList.h"

namespace eng {

void DrawList::quad(Texture* texture, const Affine& world, Rect local, Rect uv, uint8_t r,
                    uint8_t g, uint8_t b, uint8_t a, BlendFunc blend) {
    // The uv rectangle is in texture space, v down: its minY is the image row
    // at the top edge of the quad.
    const Point bl = world.apply(Point(local.minX(), local.minY()));
    const Point br = world.apply(Point(local.maxX(), local.minY()));
    const Point tr = world.apply(Point(local.maxX(), local.maxY()));
    const Point tl = world.apply(Point(local.minX(), local.maxY()));
    const Vertex v[4] = {
        {bl.x, bl.y, uv.minX(), uv.maxY(), r, g, b, a},
        {br.x, br.y, uv.maxX(), uv.maxY(), r, g, b, a},
        {tr.x, tr.y, uv.maxX(), uv.minY(), r, g, b, a},
        {tl.x, tl.y, uv.minX(), uv.minY(), r, g, b, a},
    };
    quads(texture, v, 4, blend);
}

void CountingDrawList::quads(Texture* texture, const Vertex* v, int count, BlendFunc blend) {
    (void)v;
    if (count <= 0) return;
    if (!started_ || texture != last_ || blend != lastBlend_) ++drawCalls;
    started_ = true;
    last_ = texture;
    lastBlend_ = blend;
    vertices += count;
}

}  // namespace eng
