// A cairo ARGB32 drawing surface with its context. Pixels come out
// un-premultiplied, ready for the PNG writer.
//
// A canvas is sized and drawn in design units; it holds `scale` pixels per
// unit each way (the art set it is drawn for: 1, or 2 for large screens),
// its context scaled to match, so the same drawing code makes either set.
#pragma once
#include <string>

#include <cairo.h>

#include "tools/artpack/kit/Png.h"

namespace art {

// The pixels per design unit of the canvases made on this thread while it
// lives (1 when none is alive).
class DrawScale {
public:
    explicit DrawScale(int pixelsPerUnit);
    ~DrawScale();
    DrawScale(const DrawScale&) = delete;
    DrawScale& operator=(const DrawScale&) = delete;
    static int current();

private:
    int previous_;
};

class Canvas {
public:
    // At this thread's DrawScale.
    Canvas(int width, int height);
    Canvas(int width, int height, int scale);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    // In design units.
    int width() const { return width_; }
    int height() const { return height_; }
    int scale() const { return scale_; }
    int pixelWidth() const { return width_ * scale_; }
    int pixelHeight() const { return height_ * scale_; }

    // Every stored pixel (pixelWidth x pixelHeight).
    Pixels pixels() const;
    // Pastes straight-alpha pixels, at this canvas's density, with their
    // top-left at the design point (x, y), replacing what is there.
    void putPixels(const Pixels& px, int x, int y);

private:
    int width_;
    int height_;
    int scale_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

// The pixels per design unit of the canvas `cr` draws on; 1 for a surface
// that is not a canvas's.
int pixelsPerUnit(cairo_t* cr);

}  // namespace art
