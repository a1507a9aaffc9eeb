/*
 * Carries out parsed script commands against the running game. run() takes them in order,
 * execute() routes input and host commands through the frame meter, and perform() does the work:
 * touches and keys go to the conductor, host events to BridgeClass or the session's host, pictures
 * and dumps to files. Of the commands only Wait runs frames, so what the others hand over is in
 * place before the next one. A refusal comes back as false with a reason, and run() ends there. A
 * stop signal just sets a flag, which the loops look at between steps.
 */
#include "desktop/driver/ScriptRunner.h"

#include <signal.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "desktop/driver/EventLog.h"
#include "desktop/FrameMeter.h"
#include "desktop/driver/NodeSearch.h"
#include "desktop/driver/OutputPaths.h"
#include "desktop/driver/RunnerHost.h"
#include "desktop/driver/DesktopSession.h"
#include "desktop/driver/StateDump.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/render/DrawnScales.h"
#include "engine/render/Texture.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/SceneNode.h"
#include "engine/scene/Stage.h"
#include "game/app/BridgeClass.h"
#include "game/top/TarvelleApp.h"

namespace runner {

// Written from a signal handler, for which volatile sig_atomic_t is a type the language allows; 0
// means no signal so far.
volatile std::sig_atomic_t stopSignalReceived = 0;

namespace {

// One id for every touch, so a Move or Up in a later command carries on the finger that Down put
// there.
constexpr int kTouchId = 0;

extern "C" void onStopSignal(int sig) { stopSignalReceived = sig; }

double frameStep() {
    // What the game asked for at launch (1/60 s); the script's frames are
    // counted at 60 a second whatever it holds.
    const double dt = eng::conductor().frameInterval();
    return dt > 0 ? dt : 1.0 / kFramesPerSecond;
}

eng::Point toView(float x, float y) { return eng::conductor().viewport().designToView(eng::Point(x, y)); }

// %g drops needless zeros, so messages say 768 rather than 768.000000.
std::string describe(float v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%g", static_cast<double>(v));
    return buf;
}

// A finger can only touch the picture: a point beside or beyond it (the
// upper map buttons of the portrait design in a landscape window, say) is
// no touch a player could make.
bool onScreen(eng::Point design, const std::string& what, std::string& why) {
    const eng::Viewport& v = eng::conductor().viewport();
    const eng::Point view = v.designToView(design);
    const eng::Rect& p = v.picture();
    // The edges at the origin count as inside and the far ones do not: a picture 768 wide starting
    // at 0 takes view x from 0 up to, but not including, 768.
    if (view.x >= p.origin.x && view.x < p.origin.x + p.size.w && view.y >= p.origin.y &&
        view.y < p.origin.y + p.size.h) {
        return true;
    }
    const eng::Extent d = v.designSize();
    why = what + " (" + describe(design.x) + ", " + describe(design.y) + ") is off the screen (" + describe(d.w) +
          " x " + describe(d.h) + "): no finger can tap it";
    return false;
}

// Returns true when the write must not happen; shot() and dump() ask this before they draw or
// write anything.
bool refusedAsStore(const std::string& path, std::string& why) {
    std::string reason;
    if (!namesTheStore(path, reason)) return false;
    why = "cannot write '" + path + "': " + reason;
    return true;
}

bool writeFile(const std::string& path, const std::string& bytes, std::string& why) {
    std::string error;
    if (eng::Files::writeAll(path, bytes, &error)) return true;
    why = "cannot write '" + path + "': " + error;
    return false;
}

}  // namespace

void ScriptRunner::frames(long n) {
    eng::Conductor& c = eng::conductor();
    FrameMeter& meter = session_.meter();
    // Headless frames are drawn only for pictures, unless every frame's
    // figures, or every scale an image is drawn at, are asked for.
    const bool draw = meter.writingStats() || c.showStats() || eng::DrawnScales::recording();
    // Both reasons to end are looked at before every frame, so even the longest wait, 5184000
    // frames, can be cut short by a signal or by the game leaving.
    for (long i = 0; i < n && !session_.over() && !stopAsked(); ++i) {
        session_.platform().pumpEvents(c);
        meter.frame(frameStep(), draw);
    }
}

bool ScriptRunner::tapImage(const Command& cmd, std::string& why) {
    eng::Conductor& c = eng::conductor();
    const std::vector<eng::SceneNode*> found = shownSpritesWithImage(c.runningStage(), cmd.image);
    // The index counts from 0, so with 2 matches 0 and 1 are valid and 2 is refused.
    if (found.size() <= static_cast<size_t>(cmd.index)) {
        why = found.empty() ? "no visible node with image '" + cmd.image + "'"
                            : "no visible node #" + std::to_string(cmd.index) + " with image '" + cmd.image + "' (" +
                                  std::to_string(found.size()) + " found)";
        return false;
    }
    // The search also returns sprites beyond the picture, so the centre is checked before it is
    // touched.
    const eng::Point at = found[static_cast<size_t>(cmd.index)]->worldBox().centre();
    if (!onScreen(at, "'" + cmd.image + "' at", why)) return false;
    // No frame runs between down and up, so the conductor has the whole tap before the next frame.
    c.touchDown(kTouchId, toView(at.x, at.y));
    c.touchUp(kTouchId, toView(at.x, at.y));
    return true;
}

bool ScriptRunner::shot(const std::string& file, std::string& why) {
    if (refusedAsStore(file, why)) return false;
    eng::Platform& p = session_.platform();
    // Headless frames are drawn only when a picture is asked for.
    p.present();
    const eng::Image frame = p.renderer().readFrame();
    std::string error;
    if (!eng::savePng(file, frame, &error)) {
        why = "cannot write '" + file + "': " + error;
        return false;
    }
    return true;
}

bool ScriptRunner::dump(const std::string& file, std::string& why) {
    if (refusedAsStore(file, why)) return false;
    // The render figures are those of the frame as it stands now.
    session_.platform().present();
    return writeFile(
        file, dumpState(session_.events(), &session_.platform().renderer(), session_.meter().last().uploads), why);
}

bool ScriptRunner::execute(const Command& cmd, std::string& why) {
    // What is handed to the game between frames counts in the next frame's
    // input time, as a window's events do.
    const bool betweenFrames = cmd.op != Op::Wait && cmd.op != Op::Shot && cmd.op != Op::Dump;
    if (!betweenFrames) return perform(cmd, why);
    return session_.meter().handleInput([&] { return perform(cmd, why); });
}

bool ScriptRunner::perform(const Command& cmd, std::string& why) {
    eng::Conductor& c = eng::conductor();
    TarvelleApp& app = session_.app();
    switch (cmd.op) {
        case Op::Wait:
            frames(cmd.frames);
            return true;
        case Op::Tap:
            if (!onScreen(eng::Point(cmd.x, cmd.y), "the point", why)) return false;
            c.touchDown(kTouchId, toView(cmd.x, cmd.y));
            c.touchUp(kTouchId, toView(cmd.x, cmd.y));
            return true;
        case Op::Down:
            if (!onScreen(eng::Point(cmd.x, cmd.y), "the point", why)) return false;
            c.touchDown(kTouchId, toView(cmd.x, cmd.y));
            return true;
        // Unlike Down, neither Move nor Up is checked against the screen: a finger already down
        // may slide off the picture and be lifted there.
        case Op::Move:
            c.touchMove(kTouchId, toView(cmd.x, cmd.y));
            return true;
        case Op::Up:
            c.touchUp(kTouchId, toView(cmd.x, cmd.y));
            return true;
        case Op::TapImage:
            return tapImage(cmd, why);
        case Op::KeyBack:
            c.keyReleased(eng::KeyCode::Back);
            return true;
        case Op::HostBack:
            BridgeClass::callBackOnKeyBack();
            return true;
        case Op::HostReward:
            BridgeClass::callSetRewardedVideoCompleted();
            return true;
        case Op::HostOnline:
            session_.host().setConnectivity(Connectivity::Online);
            return true;
        case Op::HostOffline:
            session_.host().setConnectivity(Connectivity::Offline);
            return true;
        case Op::HostNoHelper:
            session_.host().setConnectivity(Connectivity::NoHelper);
            return true;
        case Op::Background:
            app.enteredBackground();
            return true;
        case Op::Foreground:
            app.willEnterForeground();
            return true;
        case Op::ContextLost:
            if (session_.platform().loseContext()) return true;
            why = std::string("the ") + session_.platform().name() + " platform cannot lose its GL context";
            return false;
        case Op::Shot:
            return shot(cmd.file, why);
        case Op::Dump:
            return dump(cmd.file, why);
    }
    why = "command not handled";
    return false;
}

StopSignals::StopSignals() {
    // A signal taken by an outer StopSignals (main's, from the very start)
    // is kept: the run it asked to stop ends at its first step.
    struct sigaction sa {};
    sa.sa_handler = onStopSignal;
    sigemptyset(&sa.sa_mask);
    for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &sa, &old_[i]);
}

// Puts back the handlers the constructor saved, so objects can nest as long as the inner one goes
// first: the one in run() hands back to an outer one. The flag itself stays set.
StopSignals::~StopSignals() {
    for (size_t i = 0; i < std::size(kSignals); ++i) ::sigaction(kSignals[i], &old_[i], nullptr);
}

// Returns 1 with `error` set for a refused command, 128 plus the number for a stop signal (SIGINT,
// 2, gives 130), the game's own status when it asked to leave, and otherwise 0. Commands left over
// after a stop or after the game has ended are skipped without an error.
int ScriptRunner::run(const std::vector<Command>& script, std::string& error) {
    StopSignals signals;
    for (const Command& cmd : script) {
        if (stopAsked()) break;
        if (session_.over()) {
            eng::logInfo("script: the game has left (status %d); line %d and after are not run", session_.exitStatus(),
                         cmd.line);
            break;
        }
        std::string why;
        if (!execute(cmd, why)) {
            error = "line " + std::to_string(cmd.line) + ": " + printable(why);
            return 1;
        }
    }
    // Tested before the game's status, so a run stopped by a signal reports the signal even if the
    // game had asked to leave as well.
    if (stopAsked()) {
        const int sig = stopSignalReceived;
        eng::logInfo("script: stopped by signal %d", sig);
        return 128 + sig;
    }
    return session_.exitRequested() ? session_.exitStatus() : 0;
}

}  // namespace runner
