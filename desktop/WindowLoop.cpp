#include "desktop/WindowLoop.h"

#include <SDL.h>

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

}  // namespace

int runWindow(Session& session) {
    WindowHost host(session);
    eng::Conductor& c = eng::conductor();
    eng::Platform& platform = session.platform();
    platform.setApplication(&host);
    Uint64 next = SDL_GetTicks64();

    while (!session.over()) {
        if (!platform.pumpEvents(c) || session.over()) break;

        // A fixed step: the game's time is counted in frames, never read
        // from the clock; the clock only paces them.
        const double dt = c.frameInterval() > 0 ? c.frameInterval() : 1.0 / 60;
        session.meter().frame(dt, true);
        if (session.over()) break;

        next += static_cast<Uint64>(dt * 1000.0 + 0.5);
        const Uint64 now = SDL_GetTicks64();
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
