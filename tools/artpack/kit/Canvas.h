// A cairo ARGB32 drawing surface with its context. Pixels come out
// un-premultiplied, ready for the PNG writer.
#pragma once
#include <string>

#include <cairo.h>

#include "tools/artpack/kit/Png.h"

namespace art {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    cairo_t* cr() const { return cr_; }
    cairo_surface_t* surface() const { return surface_; }
    int width() const { return width_; }
    int height() const { return height_; }

    Pixels pixels() const;
    // Pastes straight-alpha pixels at (x, y), replacing what is there.
    void putPixels(const Pixels& px, int x, int y);

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace art
