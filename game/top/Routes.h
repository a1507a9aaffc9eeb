// The routes: the one place that knows both the screens and the level
// scenes. It turns the destinations that scenes ask for into loading
// screens with their route codes, and a loading screen's route code into
// the scene that follows it, from the level table's rows.
#pragma once
#include "game/app/Navigation.h"
#include "game/app/ScreenCapture.h"

class Routes : public nav::Navigator {
public:
    // Scenes it makes capture photos and shared pictures with `capture`.
    explicit Routes(const ScreenCapture& capture) : capture_(capture) {}

    void goTo(const eng::SceneNode* from, nav::Destination to, bool withAd) override;
    void watchRewardedVideo(const eng::SceneNode* from) override;
    void followRoute(const eng::SceneNode* loadingScreen, int routeCode, bool returnsBelow) override;

    // The host's back key when it does not leave the app (keyBackPopupAction
    // 0: to the title screen; otherwise from a level back to the level map).
    void hostBackKey();
    // The first scene of a launch: a loading screen that leads to the title.
    void showFirstScene();
    // The capture scenes made from now on are handed.
    void setCapture(const ScreenCapture& capture) { capture_ = capture; }

private:
    ScreenCapture capture_;
};
