// Level 1, the makeup: the close-up bride and ten categories of ten items
// (hair, tikka, bindi, eye colour, blush, lipstick, eyelash, eye shadow,
// earrings, necklace), two category buttons a bar page, two items an item
// page. Thirty items are behind rewarded videos.
#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Stage.h"
#include "game/activities/BrideFigure.h"
#include "game/activities/ItemChooser.h"

class MakeupView : public ItemChooser {
public:
    explicit MakeupView(const ActivityFacts& facts);
    static eng::Ref<eng::Stage> createScene(const ActivityFacts& facts, const ScreenCapture& capture);
    // The scene's values: categories, bar, panel, trail and completion.
    static const ChooserTable& chooserTable();

    const BrideFigure& figure() const { return figure_; }

protected:
    const char* backgroundImage() const override { return "makeup bg.png"; }
    void createContent() override;
    void putOnFigure(int category, int item) override;
    std::vector<std::string> wornPictures(int category, int item) const override;

private:
    BrideFigure figure_;
};
