// A monkey for the headless runner: random events over the whole game from
// a seed (taps, mostly on what is shown, drags, the back keys, a level's
// settings button, rewards, connectivity, background and foreground,
// waits), checking after each one that the game still holds what a player
// relies on. The first broken rule is printed with the seed and the
// shortest prefix of events that breaks it, as a script that replays it.
//
// The monkey sees the game only through MonkeyGame: the real one is a
// headless DesktopSession driven by its ScriptRunner; any other (a stand-in whose
// rule breaks on cue) shows how the monkey reports.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "desktop/driver/Script.h"
#include "engine/base/Geometry.h"

namespace runner {

class DesktopSession;

// What the monkey sees of the game between events.
struct MonkeyView {
    std::string scene = "(none)";  // the scene in front, by class name
    const void* stage = nullptr;   // which stage that is; only compared
    eng::Extent screen{768, 1024};
    std::vector<eng::Point> targets;    // centres of the shown images that lie on the screen
    bool touchesDead = false;           // no touch can reach anything now
    bool onTitle = false;               // the back keys here leave the game
    bool hostBackLeaves = false;        // the host's back key leaves the game from anywhere
    bool level = false;                 // the scene in front is a level
    bool levelHeld = false;             // a level is anywhere on the stack (in front or under a pushed screen)
    bool settingsShown = false;         // the level in front shows its settings button
    bool settingsOnScreen = false;      // ... and a finger can reach its centre
    eng::Point settings;                // that centre
    std::map<std::string, bool> locks;  // every lock key the game seeds, true while locked
    bool rewarded = false;              // a rewarded video has been watched to the end
    std::string videoFor;               // the lock a rewarded video was asked for, if any
    int64_t residentBytes = 0;
};

class MonkeyGame {
public:
    virtual ~MonkeyGame() = default;
    // Runs one script command; false with the reason when the driver
    // refuses it.
    virtual bool step(const Command& command, std::string& why) = 0;
    // The game has ended (it left, or the conductor stopped), and why.
    virtual bool over() const = 0;
    virtual std::string whyOver() const { return "the game left"; }
    virtual MonkeyView look() = 0;
};

constexpr int kMonkeyBroken = 3;
// Longer than any loading screen, hold-off or fade the game uses.
constexpr double kDeadTouchSeconds = 10.0;
// How long the settings button of a level is pressed again and again
// before it counts as leading nowhere: past the listener delay, the
// hold-offs and a rewarded-video screen over the level.
constexpr double kSettingsSeconds = 12.0;
constexpr int64_t kMaxGrowthBytes = int64_t{1} << 30;

// Returns 0 when all `events` ran with every rule kept, kMonkeyBroken when
// one broke or the driver refused an event (the report is in `report`
// either way).
int runMonkey(MonkeyGame& game, long events, uint64_t seed, std::string& report);
// The same over a started headless session.
int runMonkey(DesktopSession& session, long events, uint64_t seed, std::string& report);

// The script line a command came from, so a prefix replays as a script.
std::string scriptLine(const Command& command);

}  // namespace runner
