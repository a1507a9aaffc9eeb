// Level 8, the dress-up: the full-length bride, wearing what the earlier
// levels gave her, and five categories of ten items (hair, dress, tikka,
// earrings, necklace). Hair and jewellery are the makeup level's items under
// its locks, so a choice or an unlock in either level holds in both.
#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Stage.h"
#include "game/activities/BrideFigure.h"
#include "game/activities/ItemChooser.h"

class DressupView : public ItemChooser {
public:
    explicit DressupView(const ActivityFacts& facts);
    static eng::Ref<eng::Stage> createScene(const ActivityFacts& facts, const ScreenCapture& capture);
    static const ChooserTable& chooserTable();
    // Slots above 100 are the makeup level's (slot - 100), so an item
    // unlocked in one level is unlocked in the other.
    static std::string lockKeyOfSlot(int slot);

    const BrideFigure& figure() const { return figure_; }

protected:
    const char* backgroundImage() const override { return "DV_Bg.png"; }
    void createContent() override;
    void putOnFigure(int category, int item) override;
    std::vector<std::string> wornPictures(int category, int item) const override;

private:
    BrideFigure figure_;
};
