// A Session with the desktop's parts: the desktop host (cards in a
// window; headless, the script's host commands act for the person), the
// event log the dumps read from the start, and the --stats file.
#pragma once
#include "desktop/Session.h"

namespace runner {

class EventLog;
class RunnerHost;
class DriverParts;

class DesktopSession : public Session {
public:
    explicit DesktopSession(const Options& options);

    const EventLog& events() const;
    RunnerHost& host();

private:
    DesktopSession(const Options& options, DriverParts* parts);

    DriverParts* parts_;  // owned by the Session
};

}  // namespace runner
