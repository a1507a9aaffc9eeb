// What the application needs to know of the levels at launch: the lock
// slots that the very first launch seeds. Defined beside the levels' facts
// (game/activities), so a level's locks are written down once.
#pragma once
#include <vector>

struct LockSeed {
    const char* format;  // the scene's lock-key format, "GajraView_%d"
    int lockedSlots;     // slots 1..lockedSlots start locked
};

// In the order the first launch writes them.
std::vector<LockSeed> lockSeeds();
