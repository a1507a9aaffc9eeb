// The pack's recurring pieces: glossy round buttons, ribbon name plates and
// icon strokes, so every screen's controls match.
#pragma once
#include <functional>

#include <cairo.h>

#include "tools/artpack/kit/Color.h"

namespace art {

// A glossy disc of radius r centred on (cx, cy): soft shadow, a gold rim,
// the coloured face lit from the top left and a highlight over the top. The
// icon is drawn between face and highlight.
void glossyDisc(cairo_t* cr, double cx, double cy, double r, Rgba face,
                const std::function<void(cairo_t*)>& icon = nullptr, Rgba rim = pal::gold);
// Fills the current path in ivory with a dark ink outline and a small drop
// shadow: how icons sit on a disc. Consumes the path.
void iconFill(cairo_t* cr, Rgba fill = pal::ivory, Rgba ink = hex(0x4A1E10));
// A rounded plate with a gold border and a lit face (name plates, the title).
void plate(cairo_t* cr, double x, double y, double w, double h, Rgba face, Rgba border = pal::gold);

}  // namespace art
