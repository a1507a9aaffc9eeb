// The game runs on one thread. What reaches it from another (the host's
// callbacks, which Android delivers on its UI thread) is handed over:
// queued under a lock and run, in order, by the main loop at the start of
// its next frame, so game code never runs on two threads at once.
#pragma once
#include <functional>
#include <thread>

namespace eng {

// Names the thread that runs the main loop. Until one is named (or after
// clearMainThread()), work runs where it is asked for: no loop would run it.
void setMainThread(std::thread::id id = std::this_thread::get_id());
// Forgets the main thread; work still queued is dropped.
void clearMainThread();
bool onMainThread();

// Runs `work` now on the main thread (or when there is none), else queues it.
void runOnMainThread(std::function<void()> work);
// For the main loop: runs what was queued, oldest first (also what that
// queues meanwhile waits for the next call). Returns how many ran.
int runHandedOver();

}  // namespace eng
