#include "engine/nodes/StatsLabel.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/nodes/TextNode.h"

namespace eng {
namespace {

// A new label is a new texture: the text is renewed twice a second of
// frames, not every frame, so the figures stay readable and cheap.
constexpr uint64_t kStatsRefreshFrames = 30;

std::string statsText(const FrameReport& r) {
    return strFormat("draws %d  verts %d  frame %.1f ms (update %.1f, render %.1f)  tex %d: %.1f MiB", r.drawCalls,
                     r.vertices, r.updateMs + r.renderMs, r.updateMs, r.renderMs, r.textures,
                     static_cast<double>(r.textureBytes) / (1024.0 * 1024.0));
}

}  // namespace

StatsLabel::StatsLabel() = default;
StatsLabel::~StatsLabel() = default;

void StatsLabel::draw(DrawList& out, const FrameReport& report, uint64_t frame) {
    if (!label_ || frame >= shownAt_ + kStatsRefreshFrames) {
        shownAt_ = frame;
        if (!label_) {
            label_ = make<TextNode>(statsText(report), "arial", 16);
            label_->setAnchor(Point(0, 0));
            label_->setPosition(8, 8);
            label_->enableShadow(Rgb::black(), 200, Point(1, -1));
        } else {
            label_->setText(statsText(report));
        }
    }
    drawTree(label_.get(), out);
}

void StatsLabel::clear() { label_.reset(); }

}  // namespace eng
