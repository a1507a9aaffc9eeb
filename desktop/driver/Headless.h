// The desktop's runs without a window: a script, or the monkey. main()
// reaches the driver through these two calls (the Android build has
// neither).
#pragma once
#include <string>
#include <vector>

#include "desktop/driver/Script.h"

namespace runner {

struct Options;
class DesktopSession;

// Before the game starts, the script read and checked whole: 0, or the
// exit status with the reason in `error`. Nothing to read for the monkey.
int loadScript(const Options& options, std::vector<Command>& script, std::string& error);

// The script or the monkey over a started headless session: the exit
// status, with what to tell the user in `error` (the monkey's report of a
// broken rule); a monkey run that broke no rule prints its report.
int runHeadless(DesktopSession& session, const Options& options, const std::vector<Command>& script,
                std::string& error);

}  // namespace runner
