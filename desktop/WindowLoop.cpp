#include "desktop/WindowLoop.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "desktop/FrameMeter.h"
#include "desktop/Session.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Conductor.h"
#include "game/top/TarvelleApp.h"

namespace runner {
namespace {

// What the window platform reports besides input: the lifecycle and the
// host's back key go to the game; a key press also skips a rewarded-video
// card, which is this host's own business.
class WindowHost : public eng::Application {
public:
    explicit WindowHost(Session& session) : session_(session) {}

    eng::ContextAttributes contextAttributes() override { return session_.app().contextAttributes(); }
    bool launched() override { return session_.app().launched(); }
    void enteredBackground() override { session_.app().enteredBackground(); }
    void willEnterForeground() override { session_.app().willEnterForeground(); }
    void hostBackKey() override {
        // The game may have left on an earlier event of the same batch.
        if (!session_.over()) session_.app().hostBackKey();
    }
    void anyKeyPressed() override {
        if (session_.desktopParts() && session_.desktopParts()->skipVideo()) {
            eng::logInfo("host: rewarded video skipped, no reward");
        }
    }

private:
    Session& session_;
};

// The longest a still window sleeps at once: work handed over from other
// threads (an ad SDK's reward) waits at most this long for its frame.
constexpr double kLongestSleep = 0.25;

// Frames after the one just run that show nothing new unless input comes:
// those before the first in which something moves or a timer is due.
long stillFrames(double stillFor, double dt) {
    const double most = kLongestSleep / dt;
    if (!(stillFor < most * dt)) return static_cast<long>(most);
    const long first = static_cast<long>(std::ceil(stillFor / dt - 1e-6));
    return std::max(0L, first - 1);
}

}  // namespace

int runWindow(Session& session) {
    WindowHost host(session);
    eng::Conductor& c = eng::conductor();
    eng::Platform& platform = session.platform();
    FrameMeter& meter = session.meter();
    platform.setApplication(&host);
    Uint64 next = SDL_GetTicks64();  // when the next frame is due

    while (!session.over()) {
        if (!meter.handleInput([&] { return platform.pumpEvents(c); }) || session.over()) break;

        // A fixed step: the game's time is counted in frames, never read
        // from the clock; the clock only paces them. A frame is drawn only
        // when what it shows may have changed.
        const double dt = c.frameInterval() > 0 ? c.frameInterval() : 1.0 / 60;
        const auto step = static_cast<Uint64>(dt * 1000.0 + 0.5);
        meter.frame(dt, FrameMeter::Draw::WhenChanged);
        if (session.over()) break;
        next += step;

        // While nothing moves the loop sleeps until an event comes or the
        // frame that may change something is due, then runs the frames it
        // slept through, undrawn, so the game's time still follows real time
        // in fixed steps.
        Uint64 now = SDL_GetTicks64();
        if (const long still = stillFrames(c.stillFor(), dt); still > 0) {
            const Uint64 wake = next + static_cast<Uint64>(still) * step;
            if (wake > now) SDL_WaitEventTimeout(nullptr, static_cast<int>(wake - now));
            now = SDL_GetTicks64();
            for (long i = 0; i < still && next + step <= now && !session.over(); ++i) {
                meter.frame(dt, FrameMeter::Draw::Never);
                next += step;
            }
        }
        if (next > now) {
            SDL_Delay(static_cast<Uint32>(next - now));
        } else if (now - next > 250) {
            next = now;  // far behind (a stall): start pacing afresh
        }
    }
    platform.setApplication(nullptr);
    return session.exitRequested() ? session.exitStatus() : 0;
}

}  // namespace runner
