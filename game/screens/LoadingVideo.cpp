/*
 * Fills in the loading layer for a rewarded video and lets its route return to the scene below.
 */
#include "game/screens/LoadingVideo.h"

#include "engine/base/MessageBox.h"
#include "game/app/BridgeClass.h"
#include "game/app/ScreenScene.h"

eng::Ref<eng::Stage> LoadingVideo::createScene(int routeCode, bool withAd) {
    LoadingVideo* layer = nullptr;
    auto scene = sceneWith(&layer);
    if (withAd) {
        layer->label_->setText("Video Ad is");
        if (BridgeClass::isConnectedToInternet()) {
            layer->withAd_ = true;
        } else {
            // withAd_ stays false here, so no video is shown or preloaded, but the route is still
            // followed after the two waits of 1 s each.
            eng::showMessageBox("Whoops!",
                                "SLOW or NO INTERNET\nPlease check your internet connection and try again...");
        }
    } else {
        layer->label_->setText("Resources are");
    }
    layer->routeCode_ = routeCode;
    return scene;
}

void LoadingVideo::showAdvertisement() { BridgeClass::showRewardedVideo(); }
void LoadingVideo::requestNextAdvertisement() { BridgeClass::requestRewardedVideo(); }
