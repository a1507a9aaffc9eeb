// The window's main loop: events, a fixed-step frame, present when what is
// shown may have changed, and pacing to real time; while nothing moves it
// sleeps until an event or the next timer. Minimising the window sends the app to the background;
// restoring brings it back. Any key press skips a rewarded video.
#pragma once

namespace runner {

class Session;

// Runs until the window closes or the game ends; returns the exit status.
int runWindow(Session& session);

}  // namespace runner
