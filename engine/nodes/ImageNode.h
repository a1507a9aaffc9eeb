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
    // Changes the picture, drawn from the atlas page `other` draws from
    // where the pack has it there (one run, one call), else as setImage.
    void setImageBeside(const std::string& file, const ImageNode& other);

    const char* typeName() const override { return "sprite"; }
    void draw(DrawList& out, const Affine& world, uint8_t opacity, Rgb color) override;

private:
    std::string file_;
    Ref<Texture> texture_;
};

}  // namespace eng
