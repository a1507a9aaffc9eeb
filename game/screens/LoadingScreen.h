#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Stage.h"
#include "game/screens/LoadingLayer.h"

// The loading screen of every scene change; shows an interstitial when
// asked and online.
class LoadingScreen : public LoadingLayer {
public:
    static eng::Ref<eng::Stage> createScene(int routeCode, bool withAd);
    void removeLoadingScreen() { removalStep(); }
    std::string className() const override { return "LoadingScreen"; }

protected:
    void showAdvertisement() override;
    void requestNextAdvertisement() override;
    void beforeRemoval() override;
};
