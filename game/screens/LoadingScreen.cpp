/*
 * Fills in the loading layer for an ordinary scene change. The connection is tested once, when the
 * scene is made: offline, a wanted advertisement is dropped and the screen reads and routes like
 * one without.
 */
#include "game/screens/LoadingScreen.h"

#include "engine/store/KeyStore.h"
#include "game/app/BridgeClass.h"
#include "game/app/ScreenScene.h"
#include "game/app/StoreKeys.h"

eng::Ref<eng::Stage> LoadingScreen::createScene(int routeCode, bool withAd) {
    LoadingScreen* layer = nullptr;
    auto scene = sceneWith(&layer);
    if (withAd && BridgeClass::isConnectedToInternet()) {
        layer->label_->setText("Ad is");
        layer->withAd_ = true;
    } else {
        layer->label_->setText("Resources are");
    }
    layer->routeCode_ = routeCode;
    return scene;
}

void LoadingScreen::beforeRemoval() {
    eng::KeyStore& store = eng::keyStore();
    // The flag is stored and flushed before the request, so the permission is not asked for again
    // even if the app ends during it.
    if (!store.getBool(keys::kTrackingPermissionShown)) {
        store.setBool(keys::kTrackingPermissionShown, true);
        store.flush();
        BridgeClass::requestTrakingPermission();
    }
}

void LoadingScreen::showAdvertisement() { BridgeClass::showFullScreenAd(); }
void LoadingScreen::requestNextAdvertisement() { BridgeClass::requestFullScreenAd(); }
