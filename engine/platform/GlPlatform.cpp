/*
 * Owns the GL renderer from attach to detach, lending its texture cache to the conductor handed
 * in; outside that span callers get a lazily made null renderer.
 */
#include "engine/platform/GlPlatform.h"

#include "engine/scene/Conductor.h"

namespace eng {

Renderer& GlPlatform::renderer() {
    if (renderer_) return *renderer_;
    if (!fallback_) fallback_ = makeNullRenderer();
    return *fallback_;
}

void GlPlatform::attachRenderer(Extent windowSize) {
    detachRenderer();
    renderer_ = std::make_unique<GlesRenderer>();
    Conductor* c = handedConductor();
    if (!c) return;
    c->viewport().setWindowSize(windowSize);
    c->setTextures(&renderer_->textures());
    c->setHasView(true);
}

// Needs an attached renderer; the null fallback is not used here.
void GlPlatform::renderStages() { renderer_->renderFrame(conductorFrame(), pixelSize()); }

void GlPlatform::remakeAfterContextLoss() {
    if (renderer_) renderer_->remakeAfterContextLoss();
}

void GlPlatform::detachRenderer() {
    if (!renderer_) return;
    Conductor* c = handedConductor();
    // If the conductor has since been given another cache, it keeps that and its view; ours is
    // withdrawn before the renderer goes.
    if (c && &c->textures() == &renderer_->textures()) {
        c->setTextures(nullptr);
        c->setHasView(false);
    }
    renderer_.reset();
}

}  // namespace eng
