// A label in a system font, looked up by family name ("arial"). The text
// back-end rasterises it; the content size is the rendered text's size.
#pragma once
#include <string>

#include "engine/scene/SceneNode.h"

namespace eng {

class Texture;

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

class TextNode : public SceneNode {
public:
    TextNode(const std::string& text, const std::string& fontFamily, float size);
    ~TextNode() override;

    void setText(const std::string& text);
    const std::string& text() const { return text_; }
    const std::string& fontFamily() const { return font_; }
    float fontSize() const { return fontSize_; }
    void setAlignment(HAlign h, VAlign v);
    HAlign hAlign() const { return h_; }
    VAlign vAlign() const { return v_; }
    // Shadow drawn under the text, offset in the label's own space (x right,
    // y up), so it scales and turns with the label.
    void enableShadow(Rgb color, uint8_t opacity, Point offset);
    void disableShadow();
    bool hasShadow() const { return shadow_; }
    Point shadowOffset() const { return shadowOffset_; }

    const char* typeName() const override { return "label"; }
    void draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color) override;

private:
    void rebuild();

    std::string text_, font_;
    float fontSize_;
    HAlign h_ = HAlign::Centre;
    VAlign v_ = VAlign::Centre;
    bool shadow_ = false;
    Rgb shadowColor_ = Rgb::black();
    uint8_t shadowOpacity_ = 255;
    Point shadowOffset_;
    Ref<Texture> texture_;
};

}  // namespace eng
