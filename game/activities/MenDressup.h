// Level 9, the groom: three clothing categories (head, chest, legs) of ten
// items each, chosen from a strip at the left and an item panel that shows
// three items a page. Every choice goes on the groom at once and into the
// look state, from which the photo shoot dresses him again. No completion
// signal: the next button leads on at any time.
#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Stage.h"
#include "game/activities/GroomFigure.h"
#include "game/activities/ItemChooser.h"

class MenDressup : public ItemChooser {
public:
    explicit MenDressup(const ActivityFacts& facts);
    static eng::Ref<eng::Stage> createScene(const ActivityFacts& facts, const ScreenCapture& capture);

    const GroomFigure& groom() const { return groom_; }

protected:
    const char* backgroundImage() const override { return "MD_Bg.png"; }
    void createContent() override;
    void putOnFigure(int category, int item) override;
    std::vector<std::string> wornPictures(int category, int item) const override;

private:
    GroomFigure groom_;
};
