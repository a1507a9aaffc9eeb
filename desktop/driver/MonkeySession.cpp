// The monkey on the real game: a started headless session, driven by its
// ScriptRunner, seen through the conductor, the input router and the store.
#include <unistd.h>

#include <cstdio>

#include "desktop/driver/Monkey.h"
#include "desktop/driver/ResidentMemory.h"
#include "desktop/driver/ScriptRunner.h"
#include "desktop/driver/DesktopSession.h"
#include "engine/base/Log.h"
#include "engine/nodes/ImageNode.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/InputRouter.h"
#include "engine/scene/Stage.h"
#include "engine/store/KeyStore.h"
#include "game/activities/ActivityScene.h"
#include "game/app/Globals.h"
#include "game/app/SceneHelpers.h"
#include "game/app/StoreKeys.h"
#include "game/top/Levels.h"

namespace runner {
namespace {

// Takes the first child with a class name as the scene, passing over unnamed children of the
// stage. Null when there is no stage or no such child, and look() then reports "(none)".
eng::SceneNode* sceneOf(eng::Stage* stage) {
    if (!stage) return nullptr;
    for (const auto& child : stage->children())
        if (!child->className().empty()) return child.get();
    return nullptr;
}

// Follows the visible flags from the node up to its root, since a node may be marked visible under
// a hidden ancestor. Null counts as shown, so look() tests the button for null first.
bool shown(const eng::SceneNode* n) {
    for (; n; n = n->parent())
        if (!n->visible()) return false;
    return true;
}

// Walks downwards and drops a hidden node with its whole subtree, so the images collected need no
// second look at their ancestors.
void visibleImages(eng::SceneNode* node, std::vector<eng::SceneNode*>& out) {
    if (!node->visible()) return;
    if (dynamic_cast<eng::ImageNode*>(node)) out.push_back(node);
    for (const auto& child : node->children()) visibleImages(child.get(), out);
}

class SessionGame : public MonkeyGame {
public:
    explicit SessionGame(DesktopSession& session) : session_(session), runner_(session) {}

    bool step(const Command& command, std::string& why) override { return runner_.step(command, why); }
    bool over() const override { return session_.over() || stopAsked(); }
    std::string whyOver() const override {
        return stopAsked() ? eng::strFormat("stopped by signal %d", static_cast<int>(stopSignalReceived))
                           : MonkeyGame::whyOver();
    }

    MonkeyView look() override {
        eng::Conductor& c = eng::conductor();
        eng::Stage* stage = c.runningStage();
        eng::SceneNode* scene = sceneOf(stage);
        auto* level = dynamic_cast<ActivityScene*>(scene);
        MonkeyView v;
        v.scene = scene ? scene->className() : std::string("(none)");
        v.stage = stage;
        v.screen = c.designSize();
        // Each range leaves out one edge, x the far one and y the zero one: on a 768 x 1024 screen
        // (0, 1024) is in, while (768, 1024) and (0, 0) are out.
        auto onScreen = [&](eng::Point p) { return p.x >= 0 && p.y > 0 && p.x < v.screen.w && p.y <= v.screen.h; };
        std::vector<eng::SceneNode*> images;
        if (stage) visibleImages(stage, images);
        for (eng::SceneNode* n : images) {
            const eng::Point centre = n->worldBox().centre();
            if (onScreen(centre)) v.targets.push_back(centre);
        }
        eng::ImageNode* menu = level ? level->menuButton() : nullptr;
        // One of the three is enough: no listening touch handler, a transition under way, or
        // isBusy() for a level's settings button.
        v.touchesDead =
            c.input().listeningTouchHandlers(stage, c.overlay()) == 0 || c.inTransition() || (menu && isBusy(menu));
        v.onTitle = v.scene == "MainScreen";
        v.hostBackLeaves = keyBackPopupAction == -1;
        v.level = level != nullptr;
        // Searches the whole stack, as `level` covers just the scene in front.
        for (const auto& held : c.stack())
            if (dynamic_cast<ActivityScene*>(sceneOf(held.get()))) v.levelHeld = true;
        // The button is null outside a level. Unless it is shown, `settings` and
        // `settingsOnScreen` keep their defaults.
        v.settingsShown = menu && shown(menu) && menu->running();
        if (v.settingsShown) {
            v.settings = menu->worldBox().centre();
            v.settingsOnScreen = onScreen(v.settings);
        }
        eng::KeyStore& store = eng::keyStore();
        for (const std::string& key : firstLaunchLocks()) v.locks[key] = store.getBool(key);
        v.rewarded = store.getBool(keys::kVideoCompleted);
        v.videoFor = store.getString(keys::kVideoUnlockPending);
        v.residentBytes = residentBytes();
        return v;
    }

private:
    DesktopSession& session_;
    ScriptRunner runner_;
};

}  // namespace

// The signal handlers stay installed for the whole run, so a stop signal ends it through
// stopAsked() and the report is still made. Status 0 with signal 15 returns 143; a broken rule
// keeps its 3.
int runMonkey(DesktopSession& session, long events, uint64_t seed, std::string& report) {
    StopSignals signals;
    SessionGame game(session);
    const int status = runMonkey(game, events, seed, report);
    // A broken rule is reported as such, whatever came after it.
    return status == 0 && stopAsked() ? 128 + stopSignalReceived : status;
}

}  // namespace runner
