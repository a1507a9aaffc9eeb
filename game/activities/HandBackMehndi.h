// Levels 3 and 5, henna: both hands (level 3) or both legs (level 5) with a
// black design over them, chosen from a panel of thumbnails, three a page
// over four pages. Level 3's facts mean the hands, level 5's the legs.
// The first choice makes the next button pulse; a choice at least a second
// after the last celebration celebrates again.
#pragma once
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Pane.h"
#include "engine/scene/Stage.h"
#include "game/activities/ActivityScene.h"

struct MehndiMode;

class HandBackMehndi : public ActivityScene {
public:
    explicit HandBackMehndi(const ActivityFacts& facts);
    static eng::Ref<eng::Stage> createScene(const ActivityFacts& facts, const ScreenCapture& capture);

    bool handMode() const;
    int chosenDesign() const { return chosen_; }
    int designPage() const { return page_; }

protected:
    const char* backgroundImage() const override { return "Hand_bg.png"; }
    void createContent() override;
    void addLocks() override;
    bool touchItems(eng::Point p) override;
    int getToolNo(int panel, int index) const override;

private:
    void CreateSidePanel();
    void showPage(int page);
    // Returns false when the design is locked (the video flow has begun).
    bool chooseDesign(int index);

    const MehndiMode& mode_;
    eng::ImageNode* rightLimb_ = nullptr;
    eng::ImageNode* leftLimb_ = nullptr;
    eng::ImageNode* rightGuide_ = nullptr;
    eng::ImageNode* leftGuide_ = nullptr;
    eng::Pane* designPanel_ = nullptr;
    eng::ImageNode* panelPicture_ = nullptr;
    eng::ImageNode* previousArrow_ = nullptr;
    eng::ImageNode* nextArrow_ = nullptr;
    std::vector<eng::Ref<eng::ImageNode>> thumbnails_;  // index i shows design i + 1
    int chosen_ = 1;
    int page_ = 1;
};
