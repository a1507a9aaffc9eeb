#include "game/app/ScreenCapture.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Stage.h"
#include "game/app/TarvelleApp.h"

bool captureRunningScene(eng::Image& out, std::string& why) {
    eng::Conductor& c = eng::conductor();
    eng::Stage* scene = c.runningStage();
    eng::Renderer* renderer = TarvelleApp::renderer();
    if (!scene || !renderer) {
        why = scene ? "no renderer" : "no running scene";
        return false;
    }
    // The picture keeps the window's launch shape when the window is resized.
    const eng::Extent window = c.viewport().picture().size;
    const bool landscape = window.w > window.h;
    auto target = renderer->createTarget(landscape ? 1024 : 768, landscape ? 768 : 1024);
    const float savedScaleY = scene->scaleY();
    scene->setScaleY(1.0f);
    renderer->flush();
    target->begin();
    target->draw(eng::treeDrawing(scene, c.designSize()));
    target->end();
    renderer->flush();
    scene->setScaleY(savedScaleY);
    out = target->read();
    return true;
}
