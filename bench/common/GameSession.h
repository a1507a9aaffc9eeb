// The whole game for a benchmark: one headless session at 768 x 1024 on the
// built art pack, offline, in a data folder of its own that is removed
// afterwards, run through its first loading screen to the title before the
// benchmarks start. The benchmarks reach it through `session()`.
#pragma once
#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "desktop/Options.h"
#include "desktop/driver/DesktopSession.h"
#include "desktop/driver/ResidentMemory.h"
#include "desktop/driver/ScriptRunner.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Conductor.h"

namespace bench {

constexpr int kWidth = 768, kHeight = 1024;
constexpr double kStep = 1.0 / 60.0;

inline runner::DesktopSession*& sessionSlot() {
    static runner::DesktopSession* running = nullptr;
    return running;
}

inline runner::DesktopSession& session() { return *sessionSlot(); }

// The process's resident memory.
inline long rssKiB() { return static_cast<long>(runner::residentBytes() / 1024); }

// Starts the game, brings it to the title, calls `ready` (if any) and runs
// the registered benchmarks; `tune` may change the options first. The
// exit status for main().
inline int runWithGame(const char* name, int argc, char** argv, const std::function<void(runner::Options&)>& tune = {},
                       const std::function<void()>& ready = {}) {
    char pattern[] = "/tmp/tarvelle-bench-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    runner::Options options;
    options.headless = true;
    options.width = kWidth;
    options.height = kHeight;
    options.data = pattern;
    options.offline = true;
    options.script = "-";
    if (tune) tune(options);
    int status = 0;
    {
        runner::DesktopSession s(options);
        std::string error;
        if (!s.start(error)) {
            std::fprintf(stderr, "%s: %s\n", name, error.c_str());
            status = 1;
        } else {
            sessionSlot() = &s;
            // SIGINT and SIGTERM end the run between steps (the benchmarks
            // ask stopAsked()), with 130 or 143 as the runner does.
            runner::StopSignals signals;
            // Through the first loading screen to the title.
            for (int i = 0; i < 60 * 8; ++i) eng::conductor().frame(kStep);
            if (ready) ready();
            benchmark::Initialize(&argc, argv);
            benchmark::RunSpecifiedBenchmarks();
            benchmark::Shutdown();
            sessionSlot() = nullptr;
            if (runner::stopAsked()) status = 128 + runner::stopSignalReceived;
        }
    }
    std::error_code ec;
    std::filesystem::remove_all(pattern, ec);
    return status;
}

}  // namespace bench
