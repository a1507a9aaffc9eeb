#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Stage.h"
#include "game/screens/LoadingLayer.h"

// The rewarded-video loading screen, pushed over a level scene with route
// code 11 and popped back to it.
class LoadingVideo : public LoadingLayer {
public:
    static eng::Ref<eng::Stage> createScene(int routeCode, bool withAd);
    void removeLoadingVideo() { removalStep(); }
    std::string className() const override { return "LoadingVideo"; }

protected:
    void showAdvertisement() override;
    void requestNextAdvertisement() override;
    bool returnsBelow() const override { return true; }
};
