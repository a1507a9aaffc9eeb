#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Texture.h"

namespace eng {

void DrawList::quad(Texture* texture, const Affine& world, Rect local, Rect uv, uint8_t r, uint8_t g, uint8_t b,
                    uint8_t a, BlendFunc blend) {
    // The uv rectangle is in texture space, v down: its minY is the image row
    // at the top edge of the quad.
    const Point bl = world.apply(Point(local.minX(), local.minY()));
    const Point br = world.apply(Point(local.maxX(), local.minY()));
    const Point tr = world.apply(Point(local.maxX(), local.maxY()));
    const Point tl = world.apply(Point(local.minX(), local.maxY()));
    const Point corners[4] = {bl, br, tr, tl};
    if (culls(corners)) return;
    const Vertex v[4] = {
        {bl.x, bl.y, uv.minX(), uv.maxY(), r, g, b, a},
        {br.x, br.y, uv.maxX(), uv.maxY(), r, g, b, a},
        {tr.x, tr.y, uv.maxX(), uv.minY(), r, g, b, a},
        {tl.x, tl.y, uv.minX(), uv.minY(), r, g, b, a},
    };
    quads(texture, v, 4, blend);
}

bool DrawList::culls(const Point c[4]) const {
    if (!culling_) return false;
    const float minX = std::min(std::min(c[0].x, c[1].x), std::min(c[2].x, c[3].x));
    const float maxX = std::max(std::max(c[0].x, c[1].x), std::max(c[2].x, c[3].x));
    const float minY = std::min(std::min(c[0].y, c[1].y), std::min(c[2].y, c[3].y));
    const float maxY = std::max(std::max(c[0].y, c[1].y), std::max(c[2].y, c[3].y));
    // Touching an edge is outside: such a quad covers no pixel of the view.
    return maxX <= view_.minX() || minX >= view_.maxX() || maxY <= view_.minY() || minY >= view_.maxY();
}

void CountingDrawList::quads(Texture* texture, const Vertex* v, int count, BlendFunc blend) {
    (void)v;
    if (count <= 0) return;
    // Regions of one atlas page share a draw call, as they do on a GPU.
    const Texture* sheet = texture ? texture->sheet() : nullptr;
    if (!started_ || sheet != last_ || blend != lastBlend_) ++drawCalls;
    started_ = true;
    last_ = sheet;
    lastBlend_ = blend;
    vertices += count;
}

}  // namespace eng
