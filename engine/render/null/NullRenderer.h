// The renderer without a GPU: frames are drawn into a counting list.
#pragma once
#include "engine/render/Renderer.h"
#include "engine/render/null/NullTextureCache.h"

namespace eng {

class NullRenderer : public Renderer {
public:
    TextureCache& textures() override { return textures_; }
    void renderFrame(const Drawing& frame, Extent windowPixels, Rgba clear) override;
    Image readFrame() override;
    std::unique_ptr<OffscreenTarget> createTarget(int width, int height) override;
    void flush() override {}
    FrameStats lastFrame() const override { return last_; }

private:
    NullTextureCache textures_;
    CountingDrawList counts_;
    FrameStats last_;
    Extent frame_;
};

}  // namespace eng
