// tarvelle: plays the game in a window, or headless from a script.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "desktop/AssetRoot.h"
#include "desktop/Options.h"
#include "desktop/Session.h"
#include "desktop/StartChecks.h"
#include "desktop/WindowLoop.h"
#include "engine/base/Log.h"
#include "engine/platform/DataDir.h"
#include "game/top/Levels.h"

// The script driver, the monkey, the desktop host and the dumps: the
// desktop's alone.
#ifndef __ANDROID__
#include <optional>

#include "desktop/driver/DesktopSession.h"
#include "desktop/driver/Headless.h"
#include "desktop/driver/ScriptRunner.h"
#endif

// On Android SDL's activity calls this main (SDL_main) on its own thread.
#include <SDL_hints.h>
#include <SDL_main.h>

namespace {

#ifdef __ANDROID__
using RunSession = runner::Session;
#else
using RunSession = runner::DesktopSession;
#endif

constexpr int kBadStart = 2;

// Why the run stops, where the user looks: the terminal, or logcat on
// Android (whose apps have no standard error).
void fail(const std::string& line) {
#ifdef __ANDROID__
    eng::logError("%s", line.c_str());
#else
    std::fprintf(stderr, "%s\n", line.c_str());
#endif
}

}  // namespace

int main(int argc, char** argv) {
    runner::Options options;
    std::string error;
    if (!runner::parseOptions(argc, argv, options, error)) {
        fail("tarvelle: " + error);
        return kBadStart;
    }
#ifndef __ANDROID__
    // A headless run's stop handlers go in before any library can install
    // its own (SDL does when it starts, and would take the signal for
    // itself): a signal at any moment of the start ends the run as any other.
    std::optional<runner::StopSignals> stopSignals;
    if (options.headless) {
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        stopSignals.emplace();
    }
#endif
    if (options.help) {
        std::fputs(runner::helpText().c_str(), stdout);
        return 0;
    }
    if (options.version) {
        std::printf("tarvelle %s\n", TARVELLE_VERSION);
        return 0;
    }
    if (options.levels) {
        // For scripts and tests, which ask the game for its levels rather
        // than counting them themselves.
        for (const Level& l : levels()) {
            std::printf("%d\t%s\t%d\t%s\t%s\n", l.facts.level, l.facts.className, l.routeCode, l.place.atlas,
                        l.place.mapLabel);
        }
        return 0;
    }

    // Everything a start needs is looked at before anything of the game runs.
    const bool assetsGiven = !options.assets.empty();
    if (!assetsGiven) options.assets = runner::defaultAssetRoot();
    // A headless run starts from a fresh store unless told otherwise, so
    // the same script takes the same path every time.
    runner::TempDataDir freshData;
    if (options.headless && options.data.empty()) {
        if (!freshData.create(error)) {
            fail("tarvelle: " + error);
            return kBadStart;
        }
        options.data = freshData.path();
    }
    runner::installAssetReader(options.sdlAssets);
    const std::string checks[] = {
        options.headless && options.monkey == 0 ? runner::checkScript(options.script) : std::string(),
        runner::checkAssetRoot(options.assets, assetsGiven, runner::sdlAssets(options.sdlAssets)),
        options.headless ? std::string() : runner::checkDisplayNamed(),
        runner::checkDataDir(options.data.empty() ? eng::platformDataDir() : options.data),
    };
    for (const std::string& problem : checks) {
        if (problem.empty()) continue;
        fail("tarvelle: " + problem);
        return kBadStart;
    }

#ifndef __ANDROID__
    // The whole script is checked before the game starts.
    std::vector<runner::Command> script;
    if (options.headless) {
        if (const int status = runner::loadScript(options, script, error)) {
            fail(error);
            return status;
        }
    }
#endif
    RunSession session(options);
    if (!session.start(error)) {
        fail("tarvelle: " + error);
        return kBadStart;
    }
#ifdef __ANDROID__
    return session.finish(runner::runWindow(session));
#else
    if (!options.headless) return session.finish(runner::runWindow(session));
    const int status = runner::runHeadless(session, options, script, error);
    if (!error.empty()) fail(error);
    return session.finish(status);
#endif
}
