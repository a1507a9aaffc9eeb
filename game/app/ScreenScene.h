// Makes a scene holding one new screen layer, the way every screen's
// createScene does.
#pragma once
#include <utility>

#include "engine/base/Ref.h"
#include "engine/scene/Stage.h"

template <class Layer, class... Args>
eng::Ref<eng::Stage> sceneWith(Layer** layerOut, Args&&... args) {
    auto stage = eng::make<eng::Stage>();
    auto layer = eng::make<Layer>(std::forward<Args>(args)...);
    stage->addChild(layer);
    if (layerOut) *layerOut = layer.get();
    return stage;
}
