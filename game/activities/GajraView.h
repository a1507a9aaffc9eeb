// Level 2, the hair garland: four panel buttons, each tap shows its
// garland on the bride's hair and steps it to the next of ten designs.
// Panels 1 and 4 are behind rewarded-video locks.
#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Pane.h"
#include "engine/scene/Stage.h"
#include "game/activities/ActivityScene.h"

class GajraView : public ActivityScene {
public:
    explicit GajraView(const ActivityFacts& facts);
    static eng::Ref<eng::Stage> createScene(const ActivityFacts& facts, const ScreenCapture& capture);

    int designCounter(int panel) const { return counters_[panel - 1]; }
    int currentPanel() const { return currentPanel_; }

protected:
    const char* backgroundImage() const override { return "GV_bg.png"; }
    void createContent() override;
    void addLocks() override;
    bool touchItems(eng::Point p) override;
    int getToolNo(int panel, int item) const override;

private:
    void tapPanel(int panel);

    eng::Pane* characterLayer_ = nullptr;
    eng::ImageNode* bride_ = nullptr;
    eng::ImageNode* hairBack_ = nullptr;
    eng::ImageNode* hairFront_ = nullptr;
    eng::ImageNode* panelButtons_[4] = {};
    eng::ImageNode* panelItems_[4] = {};
    int counters_[4] = {};
    int currentPanel_ = 0;
};
