/*
 * Turns the options into a headless run in two steps, each returning an exit status. loadScript
 * fills the command list that runHeadless later plays through a ScriptRunner. A positive
 * options.monkey takes the other branch in both, so the list is then left untouched and ignored.
 */
#include "desktop/driver/Headless.h"

#include <cstdio>

#include "desktop/Options.h"
#include "desktop/driver/DesktopSession.h"
#include "desktop/driver/Monkey.h"
#include "desktop/driver/ScriptRunner.h"
#include "engine/base/Files.h"

namespace runner {
namespace {

// A script that was read but does not parse gives 1; one that could not be read at all gives 2.
constexpr int kBadCommand = 1;
constexpr int kBadStart = 2;

// At most a script's size, from a file or standard input: an endless
// stream ends the read.
bool readScript(const std::string& name, std::string& text, std::string& why) {
    return eng::Files::readLimited(name == "-" ? "/dev/stdin" : name, eng::FileKind::Script, text, &why);
}

}  // namespace

int loadScript(const Options& options, std::vector<Command>& script, std::string& error) {
    if (options.monkey > 0) return 0;
    std::string text;
    std::string why;
    if (!readScript(options.script, text, why)) {
        error = "tarvelle: cannot read the script '" + options.script + "': " + why;
        return kBadStart;
    }
    return parseScript(text, script, error) ? 0 : kBadCommand;
}

int runHeadless(DesktopSession& session, const Options& options, const std::vector<Command>& script,
                std::string& error) {
    if (options.monkey > 0) {
        std::string report;
        const int status = runMonkey(session, options.monkey, options.seed, report);
        // The report serves both outcomes: standard output on success, `error` otherwise.
        if (status == 0) {
            std::printf("%s\n", report.c_str());
        } else {
            error = report;
        }
        return status;
    }
    ScriptRunner run(session);
    return run.run(script, error);
}

}  // namespace runner
