// A sprite: draws one image (a texture from the conductor's texture cache)
// over its content size, which is the image's size. An empty file name gives
// a texture-less sprite of size 0 that draws nothing.
#pragma once
#include <string>

#include "engine/scene/SceneNode.h"

namespace eng {

class Texture;

class ImageNode : public SceneNode {
public:
    ImageNode();
    explicit ImageNode(const std::string& file);
    ~ImageNode() override;

    // Changes the picture; the content size follows the new image.
    void setImage(const std::string& file);
    const std::string& image() const { return file_; }
    Texture* texture() const { return texture_.get(); }
    void setTexture(Ref<Texture> texture, const std::string& name);

    const char* typeName() const override { return "sprite"; }
    void draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color) override;

private:
    std::string file_;
    Ref<Texture> texture_;
};

}  // namespace eng
