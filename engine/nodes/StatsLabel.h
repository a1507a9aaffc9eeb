// The statistics switch's label: draw calls, vertices, frame time and
// texture memory of the last reported frame in the bottom-left corner.
// Whoever turns the switch on installs it (Conductor::setStatsOverlay).
#pragma once
#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Conductor.h"

namespace eng {

class TextNode;

class StatsLabel : public StatsOverlay {
public:
    StatsLabel();
    ~StatsLabel() override;
    void draw(DrawList& out, const FrameReport& report, uint64_t frame) override;
    void clear() override;

private:
    Ref<TextNode> label_;
    uint64_t shownAt_ = 0;
};

}  // namespace eng
