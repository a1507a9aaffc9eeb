// What the GL platforms (headless, window) share: the GL renderer they own
// while open, a null renderer otherwise, and telling the conductor handed
// in (Platform::setConductor) about it: the window size for the viewport,
// the texture cache nodes load from, and that a view exists.
#pragma once
#include <memory>

#include "engine/platform/Platform.h"
#include "engine/render/gles2/GlesRenderer.h"

namespace eng {

class GlPlatform : public Platform {
public:
    Renderer& renderer() override;

protected:
    // Call with the platform's context current.
    void attachRenderer(Extent windowSize);
    void detachRenderer();
    GlesRenderer* gl() const { return renderer_.get(); }
    // Renders the current conductor's stages into the default target.
    void renderStages();
    // A new context is current in place of a lost one.
    void remakeAfterContextLoss();

private:
    std::unique_ptr<GlesRenderer> renderer_;
    std::unique_ptr<Renderer> fallback_;
};

}  // namespace eng
