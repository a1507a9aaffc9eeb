// A level whose own scene is not built yet: the frame with its background,
// the level's name and the menu and next buttons, so the way through the
// game is whole.
#pragma once
#include "engine/base/Ref.h"
#include "engine/nodes/Stage.h"
#include "game/activities/ActivityScene.h"

class PlaceholderLevel : public ActivityScene {
public:
    explicit PlaceholderLevel(const ActivityFacts& facts);

protected:
    const char* backgroundImage() const override { return "LoadingScreen.png"; }
    void createContent() override;
    bool touchItems(eng::Point) override { return true; }
};
