#include "desktop/FrameMeter.h"

#include <chrono>

#include "engine/platform/Platform.h"
#include "engine/render/Texture.h"
#include "engine/scene/Stage.h"

namespace runner {
namespace {

using Clock = std::chrono::steady_clock;

double msBetween(Clock::time_point a, Clock::time_point b) {
    return std::chrono::duration<double, std::milli>(b - a).count();
}

int64_t nsOf(Clock::time_point t) {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(t.time_since_epoch()).count();
}

int64_t nowNs() { return nsOf(Clock::now()); }

}  // namespace

FrameMeter::InputClock::InputClock(double& total) : total_(total), startNs_(nowNs()) {}
FrameMeter::InputClock::~InputClock() { total_ += static_cast<double>(nowNs() - startNs_) / 1e6; }

void FrameMeter::frame(double dt, Draw draw) {
    eng::Conductor& c = eng::conductor();
    eng::TextureCache& textures = platform_.renderer().textures();
    const uint64_t uploadsBefore = measured_ ? uploadsSeen_ : textures.uploads();
    const uint64_t bytesBefore = measured_ ? bytesSeen_ : textures.uploadedBytes();
    const Clock::time_point start = Clock::now();
    const int64_t startNs = nsOf(start);
    c.frame(dt);
    const Clock::time_point updated = Clock::now();
    const bool render = draw == Draw::Always || (draw == Draw::WhenChanged && c.takeChanged());
    if (render && !c.ended()) platform_.present();
    lastDrawn_ = render;
    const Clock::time_point shown = Clock::now();

    eng::FrameReport r;
    r.updateMs = msBetween(start, updated);
    r.renderMs = render ? msBetween(updated, shown) : 0;
    r.touchMs = inputMs_;
    inputMs_ = 0;
    r.gapMs = measured_ ? static_cast<double>(startNs - lastStartNs_) / 1e6 : 0;
    lastStartNs_ = startNs;
    if (render) {
        const eng::FrameStats drawn = platform_.renderer().lastFrame();
        r.drawCalls = drawn.drawCalls;
        r.vertices = drawn.vertices;
    }
    r.textures = textures.liveCount();
    r.textureBytes = textures.liveBytes();
    uploadsSeen_ = textures.uploads();
    bytesSeen_ = textures.uploadedBytes();
    measured_ = true;
    r.uploads = static_cast<int>(uploadsSeen_ - uploadsBefore);
    r.uploadBytes = static_cast<int64_t>(bytesSeen_ - bytesBefore);
    last_ = r;
    c.setFrameReport(r);
    if (stats_) stats_(r);
}

}  // namespace runner
