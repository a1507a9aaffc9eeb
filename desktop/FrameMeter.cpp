/*
 * Wraps each conductor frame in clock and counter readings and turns their differences into one
 * FrameReport. handleInput adds to inputMs_ between frames, and frame() then takes that sum,
 * updates, perhaps presents, and hands the report on. The values kept from the last frame are the
 * base for the next one's differences, so each frame() call has to store them.
 */
#include "desktop/FrameMeter.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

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

// thread-self is resolved at the open, so the meter has to be made on the thread that runs the
// frames. A failed open leaves a negative descriptor, and queuedNs then gives 0.
FrameMeter::FrameMeter(eng::Platform& platform) : platform_(platform) {
    // Its second figure is the thread's time on a run queue, in ns.
    schedstat_ = ::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC);
}

FrameMeter::~FrameMeter() {
    if (schedstat_ >= 0) ::close(schedstat_);
}

int64_t FrameMeter::queuedNs() const {
    if (schedstat_ < 0) return 0;
    char text[96];
    // Reading at offset 0 each time gets fresh figures from the one open descriptor, with no seek.
    const ssize_t n = ::pread(schedstat_, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    text[n] = '\0';
    char* rest = nullptr;
    std::strtoll(text, &rest, 10);  // the time on a processor
    return std::strtoll(rest, nullptr, 10);
}

FrameMeter::InputClock::InputClock(double& total) : total_(total), startNs_(nowNs()) {}
FrameMeter::InputClock::~InputClock() { total_ += static_cast<double>(nowNs() - startNs_) / 1e6; }

void FrameMeter::frame(double dt, Draw draw) {
    eng::Conductor& c = eng::conductor();
    eng::TextureCache& textures = platform_.renderer().textures();
    const uint64_t uploadsBefore = measured_ ? uploadsSeen_ : textures.uploads();
    const uint64_t bytesBefore = measured_ ? bytesSeen_ : textures.uploadedBytes();
    const int64_t queued = queuedNs();
    const Clock::time_point start = Clock::now();
    const int64_t startNs = nsOf(start);
    c.frame(dt);
    const Clock::time_point updated = Clock::now();
    // takeChanged is asked only for WhenChanged; the other two modes leave it uncalled.
    const bool render = draw == Draw::Always || (draw == Draw::WhenChanged && c.takeChanged());
    if (render && !c.ended()) platform_.present();
    lastDrawn_ = render;
    const Clock::time_point shown = Clock::now();

    eng::FrameReport r;
    r.updateMs = msBetween(start, updated);
    r.renderMs = render ? msBetween(updated, shown) : 0;
    r.touchMs = inputMs_;
    inputMs_ = 0;
    // The first frame has no predecessor, so its gap and queue time are 0 rather than the time
    // since the clock's epoch.
    r.gapMs = measured_ ? static_cast<double>(startNs - lastStartNs_) / 1e6 : 0;
    lastStartNs_ = startNs;
    r.queuedMs = measured_ ? static_cast<double>(queued - lastQueuedNs_) / 1e6 : 0;
    lastQueuedNs_ = queued;
    if (render) {
        const eng::FrameStats drawn = platform_.renderer().lastFrame();
        r.drawCalls = drawn.drawCalls;
        r.vertices = drawn.vertices;
    }
    r.textures = textures.liveCount();
    r.textureBytes = textures.liveBytes();
    r.targetBytes = platform_.renderer().targetBytes();
    uploadsSeen_ = textures.uploads();
    bytesSeen_ = textures.uploadedBytes();
    measured_ = true;
    // With 40 uploads seen at the last frame's end, 2 by a touch since and 3 in this frame, the
    // count is 45 - 40 = 5.
    r.uploads = static_cast<int>(uploadsSeen_ - uploadsBefore);
    r.uploadBytes = static_cast<int64_t>(bytesSeen_ - bytesBefore);
    last_ = r;
    c.setFrameReport(r);
    if (stats_) stats_(r);
}

}  // namespace runner
