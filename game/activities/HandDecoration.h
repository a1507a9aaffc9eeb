// Level 4, hand ornaments: the hand with the red stain of the henna design
// chosen on level 3, and four ornament buttons; each tap shows its ornament
// and steps it through ten variants, kept in the look state for the bride
// of level 8. Ornaments 3 and 4 are behind rewarded-video locks.
#pragma once
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Pane.h"
#include "engine/scene/Stage.h"
#include "game/activities/DecorationLevel.h"

class HandDecoration : public DecorationLevel {
public:
    explicit HandDecoration(const ActivityFacts& facts);
    static eng::Ref<eng::Stage> createScene(const ActivityFacts& facts, const ScreenCapture& capture);
    // What the scene shows from earlier levels' choices (the henna chosen for
    // the hand), to be decoded with its start pages.
    static std::vector<std::string> lookPictures();

    int* designCounters() override;

protected:
    const char* backgroundImage() const override { return "Hand_bg.png"; }
    void createContent() override;

private:
    void createPanel();

    eng::Pane* handLayer_ = nullptr;
    eng::ImageNode* hand_ = nullptr;
    eng::ImageNode* redMehndi_ = nullptr;
    eng::ImageNode* panel_ = nullptr;
};
