// The facts of each level, one row a level: everything the activity scene
// frame, the first launch and the routing need to know of it. Adding a
// level is its row here, its scene class and its art.
#pragma once
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Stage.h"

// Where the settings cluster stands.
enum class ClusterLayout {
    MenuLeftNextRight,  // menu top left, next top right
    BothRight,          // menu top right, next below it
    MenuAndCamera,      // menu top left, the camera below it, no next
};

struct ActivityFacts;
using LevelFactory = eng::Ref<eng::Stage> (*)(const ActivityFacts& facts);
// A lock key for a slot, for scenes whose slots span more than one format.
using LockKeyRule = std::string (*)(int slot);

struct ActivityFacts {
    const char* className = "";           // the scene's class (its lock keys may carry other names)
    int level = 0;                        // 1..10; also the route code that leads to it
    bool writesLevel = true;              // sets whichLevel = level on creation (else reads it)
    const char* lockKeyFormat = nullptr;  // "GajraView_%d"; nullptr: no tool locks
    int lockedSlots = 0;                  // slots 1..lockedSlots are locked on the first launch
    LockKeyRule lockKeyRule = nullptr;    // when set, the key of each slot (else the format)
    float listenerDelay = 2.0f;           // seconds before touches are registered
    int clusterZ = 100;                   // z-order of the menu/next/camera buttons
    ClusterLayout cluster = ClusterLayout::MenuLeftNextRight;
    int next = 0;                     // the next button's level (whichLevel written first); 0: none
    bool itemsAfterSettings = false;  // a touch on a settings button still reaches the scene's items
    LevelFactory make = nullptr;      // the scene of this level
};

// The row of a level 1..10; nullptr (and an error in the log) for any
// other number.
const ActivityFacts* findActivityFacts(int level);
// The row of a level that is known to exist (a scene's own level).
const ActivityFacts& activityFacts(int level);
// The lock key of a slot under a row's rule or format; empty without locks.
std::string lockKeyOf(const ActivityFacts& facts, int slot);
