// What the activity scene frame needs to know of a level: its class and
// number, its tool locks, when it takes touches, where its settings buttons
// stand and where its next button leads. Each level's row of the level
// table (game/top) holds one; a scene is handed its own.
#pragma once
#include <string>

// Where the settings cluster stands.
enum class ClusterLayout {
    MenuLeftNextRight,  // menu top left, next top right
    BothRight,          // menu top right, next below it
    MenuAndCamera,      // menu top left, the camera below it, no next
};

// A lock key for a slot, for scenes whose slots span more than one format.
using LockKeyRule = std::string (*)(int slot);

struct ActivityFacts {
    const char* className = "";           // the scene's class (its lock keys may carry other names)
    int level = 0;                        // the level's number, as whichLevel carries it
    bool writesLevel = true;              // sets whichLevel = level on creation (else reads it)
    const char* lockKeyFormat = nullptr;  // "GajraView_%d"; nullptr: no tool locks
    int lockedSlots = 0;                  // slots 1..lockedSlots are locked on the first launch
    LockKeyRule lockKeyRule = nullptr;    // when set, the key of each slot (else the format)
    float listenerDelay = 2.0f;           // seconds before touches are registered
    int clusterZ = 100;                   // z-order of the menu/next/camera buttons
    ClusterLayout cluster = ClusterLayout::MenuLeftNextRight;
    int next = 0;                     // the next button's level (whichLevel written first); 0: none
    bool itemsAfterSettings = false;  // a touch on a settings button still reaches the scene's items
};

// The lock key of a slot under a level's rule or format; empty without
// locks. The one way a lock key is made: the frame, the first launch's
// seeding and the tools all ask here.
std::string lockKeyOf(const ActivityFacts& facts, int slot);
