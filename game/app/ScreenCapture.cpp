#include "game/app/ScreenCapture.h"

#include <cmath>

#include "engine/render/Renderer.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"

namespace {

// The running scene drawn into a target of w x h pixels, the design area
// stretched over all of it.
eng::Image drawInto(eng::Renderer& renderer, eng::Stage* scene, int w, int h) {
    auto target = renderer.createTarget(w, h);
    renderer.flush();
    target->begin();
    target->draw(eng::treeDrawing(scene, eng::conductor().designSize()));
    target->end();
    renderer.flush();
    return target->read();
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
    const float savedScaleY = scene->scaleY();
    scene->setScaleY(1.0f);
    out = drawInto(*renderer_, scene, landscape ? 1024 : 768, landscape ? 768 : 1024);
    scene->setScaleY(savedScaleY);
    return true;
}

bool ScreenCapture::captureAsShown(eng::Image& out, std::string& why) const {
    eng::Stage* scene = nullptr;
    if (!ready(scene, why)) return false;
    const eng::Extent design = eng::conductor().designSize();
    const eng::Extent shape = eng::conductor().viewport().picture().size;
    const int w = static_cast<int>(design.w);
    const int h =
        shape.w > 0 ? static_cast<int>(std::lround(design.w * shape.h / shape.w)) : static_cast<int>(design.h);
    out = drawInto(*renderer_, scene, w, h);
    return true;
}
