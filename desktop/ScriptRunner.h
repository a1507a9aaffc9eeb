// Runs a parsed script against a started headless session: simulated time
// in fixed frames, touches through the viewport like a platform's, host
// callbacks in place of a person, screenshots and state dumps.
#pragma once
#include <string>
#include <vector>

#include "desktop/Script.h"

namespace runner {

class Session;

class ScriptRunner {
public:
    explicit ScriptRunner(Session& session) : session_(session) {}

    // Runs every command. Returns the exit status: 0 at the end of the
    // script, the game's own status when it leaves on its way, 1 with
    // "line N: reason" in `error` when a command fails.
    int run(const std::vector<Command>& script, std::string& error);
    // One command, as run() would; false with the reason when it fails.
    bool step(const Command& cmd, std::string& why) { return execute(cmd, why); }

private:
    bool execute(const Command& cmd, std::string& why);
    void frames(long n);
    bool tapImage(const Command& cmd, std::string& why);
    bool shot(const std::string& file, std::string& why);
    bool dump(const std::string& file, std::string& why);

    Session& session_;
};

}  // namespace runner
