// The title screen: animated title, the bouncing play button that leads to
// the level map, and the small buttons (more apps, rate, sound, share).
// The play button's opacity is the busy marker: below 255 no touch is taken.
#pragma once
#include "engine/base/Ref.h"
#include "engine/nodes/ImageNode.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "game/app/GameLayer.h"
#include "game/app/ScreenCapture.h"

class MainScreen : public GameLayer {
public:
    // The share button shares what `capture` draws.
    explicit MainScreen(const ScreenCapture& capture);
    static eng::Ref<eng::Stage> createScene(const ScreenCapture& capture);
    std::string className() const override { return "MainScreen"; }

    void ParticlePos();

    bool onTouchBegan(const eng::Touch& touch) override;
    void onKeyReleased(eng::KeyCode key) override;

private:
    // A small button's press: busy marker fading back in, the button's pulse.
    void pressSmallButton(eng::ImageNode* button, double busyFade);

    ScreenCapture capture_;
    eng::ImageNode* background_ = nullptr;
    eng::ImageNode* title_ = nullptr;
    eng::ImageNode* play_ = nullptr;
    eng::ImageNode* rays_ = nullptr;
    eng::ImageNode* moreApps_ = nullptr;
    eng::ImageNode* rate_ = nullptr;
    eng::ImageNode* sound_ = nullptr;
    eng::ImageNode* share_ = nullptr;
};
