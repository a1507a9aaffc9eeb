// A layer: a node the size of the design size whose position moves its
// origin and whose scale and rotation apply about the design centre. The
// game's screens derive from it. ColorPane fills its area with a colour.
#pragma once
#include "engine/nodes/SceneNode.h"

namespace eng {

class Pane : public SceneNode {
public:
    Pane();  // content size = conductor's design size, anchor (0.5, 0.5)
    const char* typeName() const override { return "layer"; }
};

class ColorPane : public Pane {
public:
    ColorPane(Rgb color, uint8_t opacity);
    const char* typeName() const override { return "colorLayer"; }
    void draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color) override;
};

}  // namespace eng
