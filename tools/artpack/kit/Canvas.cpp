/*
 * Creates cairo surfaces sized in design units at a given pixel density, and copies pixels between
 * them and straight-alpha RGBA buffers. A thread-local scale, set and restored by scoped DrawScale
 * objects, is the density of canvases built without an explicit one. Each canvas tags its surface
 * with its density, so pixelsPerUnit can recover it from a bare cairo context. Direct memory
 * access is bracketed by a flush before and, after writing, a mark-dirty.
 */
#include "tools/artpack/kit/Canvas.h"

#include <cstddef>
#include <cstdint>

namespace art {
namespace {

thread_local int threadScale = 1;
// Its address tags a canvas's surface with the canvas's scale.
const cairo_user_data_key_t kScaleKey{};

}  // namespace

// The old value is saved before the body overwrites it, so scopes nest: a 2 inside a 1 goes back
// to 1. Objects must end in reverse order of creation, on the thread that made them.
DrawScale::DrawScale(int pixelsPerUnit) : previous_(threadScale) { threadScale = pixelsPerUnit; }
DrawScale::~DrawScale() { threadScale = previous_; }
int DrawScale::current() { return threadScale; }

Canvas::Canvas(int width, int height) : Canvas(width, height, threadScale) {}

// Members initialise in declaration order and cr_ is made from surface_, so surface_ must stay
// declared first.
Canvas::Canvas(int width, int height, int scale)
    : width_(width),
      height_(height),
      scale_(scale),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width * scale, height * scale)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
    if (scale_ != 1) cairo_scale(cr_, scale_, scale_);
    // The key's value is the scale itself, not a pointer to free.
    cairo_surface_set_user_data(surface_, &kScaleKey, reinterpret_cast<void*>(static_cast<intptr_t>(scale_)), nullptr);
}

int pixelsPerUnit(cairo_t* cr) {
    const void* tag = cairo_surface_get_user_data(cairo_get_target(cr), &kScaleKey);
    return tag ? static_cast<int>(reinterpret_cast<intptr_t>(tag)) : 1;
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Pixels Canvas::pixels() const {
    cairo_surface_flush(surface_);
    Pixels px;
    const int w = pixelWidth(), h = pixelHeight();
    px.width = w;
    px.height = h;
    px.rgba.resize(static_cast<size_t>(w) * h * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    uint8_t* out = px.rgba.data();
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < w; ++x, out += 4) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // Alpha 0 leaves no colour to recover and would divide by zero below.
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // premultiplied to straight, rounded
            out[0] = static_cast<uint8_t>((((p >> 16) & 0xFF) * 255 + a / 2) / a);
            // Adding half of a rounds to nearest: a stored 64 at alpha 128 gives (16320 + 64) /
            // 128 = 128.
            out[1] = static_cast<uint8_t>((((p >> 8) & 0xFF) * 255 + a / 2) / a);
            out[2] = static_cast<uint8_t>(((p & 0xFF) * 255 + a / 2) / a);
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return px;
}

void Canvas::putPixels(const Pixels& px, int atX, int atY) {
    // Only the position is scaled; px is copied pixel for pixel. At scale 2, atX 10 starts at
    // column 20. Whatever falls outside the surface is skipped.
    const int x0 = atX * scale_, y0 = atY * scale_;
    const int width = pixelWidth(), height = pixelHeight();
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < px.height; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= height) continue;
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(ty) * stride);
        for (int x = 0; x < px.width; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= width) continue;
            const uint8_t* s = &px.rgba[(static_cast<size_t>(y) * px.width + x) * 4];
            const uint32_t a = s[3];
            const auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[tx] = (a << 24) | (pm(s[0]) << 16) | (pm(s[1]) << 8) | pm(s[2]);
        }
    }
    cairo_surface_mark_dirty(surface_);
}

}  // namespace art
