// A monkey for the headless runner: random events over the whole game from
// a seed (taps, mostly on what is shown, drags, the back keys, rewards,
// connectivity, background and foreground, waits), checking after each one
// that the game still holds what a player relies on. The first broken rule
// is printed with the seed and the shortest prefix of events that breaks
// it, as a script that replays it.
#pragma once
#include <cstdint>
#include <string>

namespace runner {

class Session;

// Returns 0 when all `events` ran with every rule kept, 3 when one broke
// (the report is in `report`).
int runMonkey(Session& session, long events, uint64_t seed, std::string& report);

}  // namespace runner
