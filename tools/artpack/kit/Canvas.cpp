/*
 * Owns a cairo image and its context, and copies pixels between the image and plain RGBA byte
 * buffers. Cairo keeps each pixel as a native 32-bit word with alpha on top and the colour already
 * multiplied by it, while the buffers hold straight colour, so reading divides by alpha and
 * writing multiplies. Both directions flush the surface before they touch its memory.
 */
#include "tools/artpack/kit/Canvas.h"

#include <cstddef>
#include <cstdint>

namespace art {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    cairo_set_line_join(cr_, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr_, CAIRO_LINE_CAP_ROUND);
}

Canvas::~Canvas() {
    // The context goes first, as it draws on the surface.
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Pixels Canvas::pixels() const {
    cairo_surface_flush(surface_);
    Pixels px;
    px.width = width_;
    px.height = height_;
    px.rgba.resize(static_cast<size_t>(width_) * height_ * 4);
    const unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    uint8_t* out = px.rgba.data();
    for (int y = 0; y < height_; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
        for (int x = 0; x < width_; ++x, out += 4) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            if (a == 0) {
                out[0] = out[1] = out[2] = out[3] = 0;
                continue;
            }
            // premultiplied to straight, rounded
            out[0] = static_cast<uint8_t>((((p >> 16) & 0xFF) * 255 + a / 2) / a);
            // Adding a / 2 rounds to the nearest value: 64 at alpha 128 gives (16320 + 64) / 128 =
            // 128.
            out[1] = static_cast<uint8_t>((((p >> 8) & 0xFF) * 255 + a / 2) / a);
            out[2] = static_cast<uint8_t>(((p & 0xFF) * 255 + a / 2) / a);
            out[3] = static_cast<uint8_t>(a);
        }
    }
    return px;
}

// Writes to memory directly, so the context's transform and clip do not apply; parts that fall
// outside the canvas are skipped.
void Canvas::putPixels(const Pixels& px, int x0, int y0) {
    cairo_surface_flush(surface_);
    unsigned char* data = cairo_image_surface_get_data(surface_);
    const int stride = cairo_image_surface_get_stride(surface_);
    for (int y = 0; y < px.height; ++y) {
        const int ty = y0 + y;
        if (ty < 0 || ty >= height_) continue;
        auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(ty) * stride);
        for (int x = 0; x < px.width; ++x) {
            const int tx = x0 + x;
            if (tx < 0 || tx >= width_) continue;
            const uint8_t* s = &px.rgba[(static_cast<size_t>(y) * px.width + x) * 4];
            const uint32_t a = s[3];
            const auto pm = [a](uint32_t c) { return (c * a + 127) / 255; };
            row[tx] = (a << 24) | (pm(s[0]) << 16) | (pm(s[1]) << 8) | pm(s[2]);
        }
    }
    // Cairo has to be told that the memory changed without it, or later drawing may use stale
    // data.
    cairo_surface_mark_dirty(surface_);
}

}  // namespace art
