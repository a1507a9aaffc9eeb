// A layer that fills its area with a colour.
#pragma once
#include "engine/scene/Pane.h"

namespace eng {

class ColorPane : public Pane {
public:
    ColorPane(Rgb color, uint8_t opacity);
    const char* typeName() const override { return "colorLayer"; }
    void draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color) override;
};

}  // namespace eng
