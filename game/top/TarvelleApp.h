// The application object the platform drives: launch, background,
// foreground, destruction. It sits on the top floor with the level table and
// the routes: it seeds the levels' locks on the first launch, owns the
// routes the running game navigates by and hands them, with the renderer
// that captures the screen, to everything below.
#pragma once
#include <functional>
#include <string>

#include "engine/platform/Platform.h"
#include "game/top/Routes.h"

namespace eng {
class Renderer;
}

class TarvelleApp : public eng::Application {
public:
    // `renderer` draws the screen captures for sharing and the camera's
    // photos (nullptr: none; a capture then reports it has nothing to draw).
    // Every window shows the portrait game, as the phone does (the app is
    // portrait only), letterboxed when wider than 3:4; `landscapeLayout`
    // lays a window wider than tall out on the 1024 x 768 design instead,
    // and stretches every window's picture over all of it, for comparison.
    explicit TarvelleApp(eng::Renderer* renderer = nullptr, bool landscapeLayout = false);
    ~TarvelleApp() override;

    eng::ContextAttributes contextAttributes() override;
    bool launched() override;
    void enteredBackground() override;
    void willEnterForeground() override;
    // The host activity's back handling (BridgeClass::callBackOnKeyBack).
    void hostBackKey() override;

    // The renderer, once the platform has one (it is asked for the context
    // attributes before it opens): from now on the routes' scenes capture
    // with it.
    void setRenderer(eng::Renderer* renderer) { routes_.setCapture(ScreenCapture(renderer)); }

    // Called after each key the first-launch seeding writes (tests stop the
    // process there).
    static void setSeedWriteHook(std::function<void(const std::string& key)> hook);

private:
    Routes routes_;
    bool landscapeLayout_ = false;
};
