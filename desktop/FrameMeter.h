// Runs the game's frames for the runner and measures them: update and
// render time on the main thread's wall clock (the runner may read one; the
// game and engine never do), draw calls, vertices, live textures, their
// bytes, the uploads of each frame, the time spent handling input
// between frames and the whole gap from one frame's start to the next. Each frame's figures go to the
// conductor (the statistics switch shows them) and to the statistics sink
// when one is set (the driver's --stats FILE, one JSON line a frame).
#pragma once
#include <cstdint>
#include <functional>

#include "engine/scene/Conductor.h"

namespace eng {
class Platform;
}

namespace runner {

class FrameMeter {
public:
    using StatsSink = std::function<void(const eng::FrameReport&)>;

    explicit FrameMeter(eng::Platform& platform);
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    void setStatsSink(StatsSink sink) { stats_ = std::move(sink); }
    bool writingStats() const { return static_cast<bool>(stats_); }

    // One frame: the conductor's update with `dt`, then the picture: always
    // (Draw::Always), never, or only when what is shown may have changed.
    enum class Draw { Always, Never, WhenChanged };
    void frame(double dt, Draw draw);
    void frame(double dt, bool render) { frame(dt, render ? Draw::Always : Draw::Never); }
    // Runs `handle` (input handed to the conductor) and counts its time in
    // the next frame's figures.
    template <class Handle>
    auto handleInput(Handle handle) {
        const InputClock clock(inputMs_);
        return handle();
    }
    bool lastDrawn() const { return lastDrawn_; }
    const eng::FrameReport& last() const { return last_; }

private:
    class InputClock {
    public:
        explicit InputClock(double& total);
        ~InputClock();
        InputClock(const InputClock&) = delete;
        InputClock& operator=(const InputClock&) = delete;

    private:
        double& total_;
        int64_t startNs_;
    };

    eng::Platform& platform_;
    double inputMs_ = 0;
    bool lastDrawn_ = false;
    StatsSink stats_;
    eng::FrameReport last_;
    // The cache's upload count when the last frame was measured: what the
    // touches handled between two frames upload counts in the next one,
    // as on a device, where they are handled inside it.
    uint64_t uploadsSeen_ = 0, bytesSeen_ = 0;
    bool measured_ = false;
    int64_t lastStartNs_ = 0;
    // The main thread's scheduler figures (Linux), read at each frame's
    // start: how long it has waited for a processor in all.
    int schedstat_ = -1;
    int64_t lastQueuedNs_ = 0;
    int64_t queuedNs() const;
};

}  // namespace runner
