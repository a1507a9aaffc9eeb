// What the desktop adds to a run and the Android build leaves out (there
// the host is the app's activity, and nothing drives or records the game):
// the desktop host, with its cards in a window, the event log the dumps
// read and the --stats file. The driver (desktop/driver, DesktopSession)
// makes them; a Session without them runs the game alone.
#pragma once
#include <string>

namespace runner {

struct Options;
class FrameMeter;

class DesktopParts {
public:
    virtual ~DesktopParts() = default;
    // Where the Android build installs the activity's host.
    virtual void installHost(const Options& options) = 0;
    // Before the scenes go: the host and its cards.
    virtual void removeHost() = 0;
    // The statistics file, when the options ask for one; false with a reason.
    virtual bool attachMeter(FrameMeter& meter, const Options& options, std::string& error) = 0;
    // A key press in the window: true when it skipped a rewarded-video card.
    virtual bool skipVideo() = 0;
    // The run is over: the statistics file closed. False with a reason when
    // a line of it could not be written.
    virtual bool finish(std::string& error) = 0;
};

}  // namespace runner
