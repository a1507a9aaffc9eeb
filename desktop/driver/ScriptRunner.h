// Runs a parsed script against a started headless session: simulated time
// in fixed frames, touches through the viewport like a platform's, host
// callbacks in place of a person, screenshots and state dumps.
#pragma once
#include <signal.h>

#include <csignal>
#include <iterator>
#include <string>
#include <vector>

#include "desktop/driver/Script.h"

namespace runner {

class DesktopSession;

// SIGTERM or SIGINT during a headless run: while a StopSignals lives, the
// signal only asks the run to stop between frames, so that it ends as any
// other (the session closes, the store writes what it holds), with the
// status a shell gives a process ended by that signal (128 + the signal).
// Without it the window library's own handlers would swallow them.
class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

private:
    static constexpr int kSignals[] = {SIGTERM, SIGINT};
    struct sigaction old_[std::size(kSignals)]{};
};

// The signal that asked to stop; 0 while none did.
extern volatile std::sig_atomic_t stopSignalReceived;
inline bool stopAsked() { return stopSignalReceived != 0; }

class ScriptRunner {
public:
    explicit ScriptRunner(DesktopSession& session) : session_(session) {}

    // Runs every command. Returns the exit status: 0 at the end of the
    // script, the game's own status when it leaves on its way, 1 with
    // "line N: reason" in `error` when a command fails.
    int run(const std::vector<Command>& script, std::string& error);
    // One command, as run() would; false with the reason when it fails.
    bool step(const Command& cmd, std::string& why) { return execute(cmd, why); }

private:
    bool execute(const Command& cmd, std::string& why);
    bool perform(const Command& cmd, std::string& why);
    void frames(long n);
    bool tapImage(const Command& cmd, std::string& why);
    bool shot(const std::string& file, std::string& why);
    bool dump(const std::string& file, std::string& why);

    DesktopSession& session_;
};

}  // namespace runner
