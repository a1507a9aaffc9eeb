// The per-scene facts of the activity scene frame, one row per level.
#pragma once

// Where the settings cluster stands.
enum class ClusterLayout {
    MenuLeftNextRight,  // menu top left, next top right
    BothRight,          // menu top right, next below it
    MenuAndCamera,      // menu top left, the camera below it, no next
};

struct ActivityFacts {
    const char* className;       // the scene's class (its lock keys carry other names)
    int level;                   // 1..10
    bool writesLevel;            // sets whichLevel = level on creation (else reads it)
    const char* lockKeyFormat;   // "GajraView_%d"; nullptr: no tool locks
    float listenerDelay;         // seconds before touches are registered
    int clusterZ;                // z-order of the menu/next/camera buttons
    ClusterLayout cluster;
    int nextRoute;               // route code of the next button; 0: no next button
    int nextLevel;               // whichLevel written by the next action first; 0: none
};

// The row of a level, 1..10.
const ActivityFacts& activityFacts(int level);
