// Level 6, leg ornaments: a leg and four tools on the bottom panel; each tap
// shows its tool's ornament on the leg and steps it through ten designs.
// Nothing is carried to later levels. Tools 2 and 4 are behind locks.
#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Stage.h"
#include "game/activities/DecorationLevel.h"

class LegDecoration : public DecorationLevel {
public:
    explicit LegDecoration(const ActivityFacts& facts);
    static eng::Ref<eng::Stage> createScene(const ActivityFacts& facts, const ScreenCapture& capture);

    int* designCounters() override { return counters_; }

protected:
    const char* backgroundImage() const override { return "Hand_bg.png"; }
    void createContent() override;

private:
    void createPanel();

    eng::ImageNode* leg_ = nullptr;
    eng::ImageNode* panel_ = nullptr;
    int counters_[4] = {};  // per visit: nothing of the leg is kept
};
