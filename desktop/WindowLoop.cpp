#include "desktop/WindowLoop.h"

#include <SDL.h>

#include "desktop/HostCards.h"
#include "desktop/Session.h"
#include "engine/base/Log.h"
#include "engine/conductor/Conductor.h"
#include "engine/platform/Platform.h"
#include "game/app/BridgeClass.h"
#include "game/app/TarvelleApp.h"

namespace runner {
namespace {

// What happened to the window since the last frame. The platform consumes
// SDL's queue itself; a watch sees every event as it is queued.
struct WindowNews {
    bool minimised = false;
    bool restored = false;
    bool keyPressed = false;
    bool hostBack = false;
};

int watchEvents(void* data, SDL_Event* e) {
    auto* news = static_cast<WindowNews*>(data);
    if (e->type == SDL_WINDOWEVENT) {
        if (e->window.event == SDL_WINDOWEVENT_MINIMIZED) news->minimised = true;
        if (e->window.event == SDL_WINDOWEVENT_RESTORED) news->restored = true;
    } else if (e->type == SDL_KEYDOWN && !e->key.repeat) {
        news->keyPressed = true;
        // Escape reaches the scene's key listeners (the platform's back
        // key); Backspace stands for the host activity's own back handling.
        if (e->key.keysym.sym == SDLK_BACKSPACE) news->hostBack = true;
    }
    return 1;
}

}  // namespace

int runWindow(Session& session) {
    WindowNews news;
    SDL_AddEventWatch(watchEvents, &news);
    eng::Conductor& c = eng::conductor();
    eng::Platform& platform = session.platform();
    bool background = false;
    Uint64 next = SDL_GetTicks64();

    while (!session.over()) {
        news = WindowNews();
        if (!platform.pumpEvents(c)) break;
        if (news.minimised && !background) {
            background = true;
            session.app().enteredBackground();
        }
        if (news.restored && background) {
            background = false;
            session.app().willEnterForeground();
        }
        if (news.keyPressed && session.cards() && session.cards()->skipVideo()) {
            eng::logInfo("host: rewarded video skipped, no reward");
        }
        if (news.hostBack) {
            BridgeClass::callBackOnKeyBack();
            if (session.over()) break;
        }

        // A fixed step: the game's time is counted in frames, never read
        // from the clock; the clock only paces them.
        const double dt = c.frameInterval() > 0 ? c.frameInterval() : 1.0 / 60;
        c.frame(dt);
        if (session.over()) break;
        platform.present();

        next += static_cast<Uint64>(dt * 1000.0 + 0.5);
        const Uint64 now = SDL_GetTicks64();
        if (next > now) {
            SDL_Delay(static_cast<Uint32>(next - now));
        } else if (now - next > 250) {
            next = now;  // far behind (a stall): start pacing afresh
        }
    }
    SDL_DelEventWatch(watchEvents, &news);
    return session.exitRequested() ? session.exitStatus() : 0;
}

}  // namespace runner
