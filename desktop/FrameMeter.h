// Runs the game's frames for the runner and measures them: update and
// render time on the main thread's wall clock (the runner may read one; the
// game and engine never do), draw calls, vertices, live textures, their
// bytes and the uploads of each frame. Each frame's figures go to the
// conductor (the statistics switch shows them) and, with --stats FILE, one
// JSON line a frame into that file.
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/scene/Conductor.h"

namespace eng {
class Platform;
}

namespace runner {

class FrameMeter {
public:
    explicit FrameMeter(eng::Platform& platform) : platform_(platform) {}
    ~FrameMeter();
    FrameMeter(const FrameMeter&) = delete;
    FrameMeter& operator=(const FrameMeter&) = delete;

    bool openStats(const std::string& path, std::string& error);
    bool writingStats() const { return stats_ != nullptr; }

    // One frame: the conductor's update with `dt`, then the picture when
    // `render` is set.
    void frame(double dt, bool render);
    const eng::FrameReport& last() const { return last_; }

private:
    void writeLine(const eng::FrameReport& r);

    eng::Platform& platform_;
    std::FILE* stats_ = nullptr;
    eng::FrameReport last_;
    // The cache's upload count when the last frame was measured: what the
    // touches handled between two frames upload counts in the next one,
    // as on a device, where they are handled inside it.
    uint64_t uploadsSeen_ = 0, bytesSeen_ = 0;
    bool measured_ = false;
};

}  // namespace runner
