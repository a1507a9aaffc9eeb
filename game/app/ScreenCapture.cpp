/*
 * Draws the running stage offscreen for two uses. captureRunningScene() draws and reads in a
 * single call, while drawAsShown() only draws and parks the target in asShown_ until readAsShown()
 * collects it. Both ask ready() first, so a missing stage or renderer ends them before anything is
 * changed or allocated.
 */
#include "game/app/ScreenCapture.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"

namespace {

// The running scene drawn into `target`, the design area stretched over
// all of it; the GL is handed it now and draws it in its own time.
void draw(eng::Renderer& renderer, eng::OffscreenTarget& target, eng::Stage* scene) {
    renderer.flush();
    target.begin();
    target.draw(eng::treeDrawing(scene, eng::conductor().designSize()));
    target.end();
    renderer.flush();
}

}  // namespace

bool ScreenCapture::ready(eng::Stage*& scene, std::string& why) const {
    scene = eng::conductor().runningStage();
    if (!scene || !renderer_) {
        why = scene ? "no renderer" : "no running scene";
        return false;
    }
    return true;
}

bool ScreenCapture::captureRunningScene(eng::Image& out, std::string& why) const {
    eng::Stage* scene = nullptr;
    if (!ready(scene, why)) return false;
    // The picture keeps the window's launch shape when the window is resized.
    const eng::Extent window = eng::conductor().viewport().picture().size;
    const bool landscape = window.w > window.h;
    // The stage drawn here is the live one, so its y scale has to be put back after the read; a
    // return added in between would leave the scene on screen without its squeeze.
    const float savedScaleY = scene->scaleY();
    scene->setScaleY(1.0f);
    auto target = renderer_->createTarget(landscape ? 1024 : 768, landscape ? 768 : 1024);
    draw(*renderer_, *target, scene);
    out = target->read();
    scene->setScaleY(savedScaleY);
    return true;
}

ScreenCapture::Pixels ScreenCapture::asShownSize() {
    const eng::Extent design = eng::conductor().designSize();
    const eng::Extent shape = eng::conductor().viewport().picture().size;
    const int w = static_cast<int>(design.w);
    // With a design width of 768 and a 1080 x 1920 picture this is 768 * 1920 / 1080 = 1365.3,
    // rounded to 1365. A picture of zero width falls back to the design height instead of dividing
    // by zero.
    const int h =
        shape.w > 0 ? static_cast<int>(std::lround(design.w * shape.h / shape.w)) : static_cast<int>(design.h);
    return {w, h};
}

bool ScreenCapture::drawAsShown(std::string& why) {
    eng::Stage* scene = nullptr;
    if (!ready(scene, why)) return false;
    const Pixels size = asShownSize();
    asShown_ = renderer_->createTarget(size.w, size.h);
    draw(*renderer_, *asShown_, scene);
    return true;
}

eng::FramebufferPixels ScreenCapture::readAsShown() {
    if (!asShown_) return {};
    // Moving the pointer out empties asShown_, so a second read returns nothing and the target is
    // released on either way out.
    const std::shared_ptr<eng::OffscreenTarget> target = std::move(asShown_);
    if (target->drawingLost()) {
        eng::logWarn("photo: the GL context was lost before it was read back; no photo saved");
        return {};
    }
    return target->readPixels();
}
