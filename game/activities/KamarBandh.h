// Level 7, the waist belt: three thumbnails, one per part of the belt; each
// tap shows its part on the waist and steps it through ten designs, kept in
// the look state for the full-length bride. Thumbnails 1 and 3 are locked.
#pragma once
#include "engine/base/Ref.h"
#include "engine/scene/Stage.h"
#include "game/activities/DecorationLevel.h"

class KamarBandh : public DecorationLevel {
public:
    explicit KamarBandh(const ActivityFacts& facts);
    static eng::Ref<eng::Stage> createScene(const ActivityFacts& facts, const ScreenCapture& capture);

    // Parts count from 1 in the look state.
    int* designCounters() override;

protected:
    const char* backgroundImage() const override { return "KB_bg.png"; }
    void createContent() override;

private:
    void CreateBottomPanel();
    void CreateKamarBandh();

    eng::ImageNode* waist_ = nullptr;
};
