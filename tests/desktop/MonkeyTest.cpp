// The monkey's rules and its report, on a stand-in game whose fault is
// switched on at a known moment: the report names the seed and the rule,
// its prefix parses back to the very commands the game was given, and the
// prefix is the shortest: one event fewer keeps every rule.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "desktop/driver/Monkey.h"
#include "desktop/driver/Script.h"

namespace {

using runner::Command;
using runner::MonkeyView;
using runner::Op;

constexpr eng::Point kDoor{400, 500};        // on the map: into the level
constexpr eng::Point kSettings{60, 960};     // the level's settings button: back to the map
constexpr eng::Point kLockedItem{500, 300};  // in the level: asks for a video while "Level_1" is locked
constexpr double kFaultAt = 20.0;            // seconds of game time

bool near(const Command& c, eng::Point p) { return std::abs(c.x - p.x) < 20 && std::abs(c.y - p.y) < 20; }

// A map with one door into a level. The level shows its settings button,
// which leads back to the map, as does the back key; its locked item asks
// for a video, whose reward unlocks it. Time runs with the waits, except in
// the background. `fault`, once the game's time reaches kFaultAt, breaks
// what it will in the game and in what it shows.
class StandInGame : public runner::MonkeyGame {
public:
    struct State {
        double time = 0;
        bool inLevel = false, away = false, videoAsked = false, rewarded = false, locked = true;
        bool frozen = false;        // takes no touch or key
        bool settingsWorks = true;  // the settings button leads out
        bool settingsShown = true;
        bool otherLockOpen = false;    // "Level_2": no video ever opens it
        bool thirdLockClosed = false;  // "Level_3": open from the start
        int64_t extraBytes = 0;
    };
    using Fault = std::function<void(State&)>;

    explicit StandInGame(Fault fault = {}) : fault_(std::move(fault)) {}

    bool step(const Command& c, std::string& why) override {
        received.push_back(c);
        if (failOn && c.op == *failOn) {
            why = "refused on purpose";
            return false;
        }
        if (c.op == Op::Background) s.away = true;
        if (c.op == Op::Foreground) s.away = false;
        if (c.op == Op::Wait && !s.away) s.time += static_cast<double>(c.frames) / runner::kFramesPerSecond;
        if (fault_ && s.time >= kFaultAt) fault_(s);
        if (s.frozen) return true;
        if (c.op == Op::Tap && !s.inLevel && near(c, kDoor)) {
            s.inLevel = true;
        } else if (c.op == Op::Tap && s.inLevel && c.x == kSettings.x && c.y == kSettings.y) {
            ++settingsPresses;
            if (s.time >= kFaultAt) ++settingsPressesLate;
            if (s.settingsWorks) s.inLevel = false;
        } else if (c.op == Op::Tap && s.inLevel && near(c, kLockedItem) && s.locked) {
            s.videoAsked = true;
            s.rewarded = false;
        } else if (c.op == Op::KeyBack) {
            s.inLevel = false;
        } else if (c.op == Op::HostReward && s.videoAsked) {
            s.videoAsked = false;
            s.rewarded = true;
            s.locked = false;
        }
        return true;
    }

    bool over() const override { return false; }

    MonkeyView look() override {
        MonkeyView v;
        v.scene = s.inLevel ? "StandInLevel" : "StandInMap";
        v.stage = s.inLevel ? static_cast<const void*>(&levelStage_) : &mapStage_;
        // (the settings button is left out, so only the monkey's own
        // settings presses reach it)
        v.targets = s.inLevel ? std::vector<eng::Point>{kLockedItem} : std::vector<eng::Point>{kDoor};
        v.touchesDead = s.frozen;
        v.level = v.levelHeld = s.inLevel;
        v.settingsShown = v.settingsOnScreen = s.inLevel && s.settingsShown;
        v.settings = kSettings;
        v.locks = {{"Level_1", s.locked}, {"Level_2", !s.otherLockOpen}, {"Level_3", s.thirdLockClosed}};
        v.rewarded = s.rewarded;
        v.videoFor = s.videoAsked ? "Level_1" : "";
        v.residentBytes = (int64_t{100} << 20) + s.extraBytes;
        return v;
    }

    State s;
    std::vector<Command> received;
    const Op* failOn = nullptr;
    int settingsPresses = 0;
    int settingsPressesLate = 0;  // from kFaultAt on

private:
    Fault fault_;
    char levelStage_ = 0, mapStage_ = 0;
};

struct Outcome {
    int status = 0;
    std::string report;
    std::vector<Command> received;
    double time = 0;
    int settingsPressesLate = 0;
};

Outcome play(long events, uint64_t seed, const StandInGame::Fault& fault = {}) {
    StandInGame game(fault);
    Outcome r;
    r.status = runner::runMonkey(game, events, seed, r.report);
    r.received = game.received;
    r.time = game.s.time;
    r.settingsPressesLate = game.settingsPressesLate;
    return r;
}

// The event after which the report says the rule broke.
long brokenAfter(const std::string& report) {
    const size_t at = report.find("after event ");
    return at == std::string::npos ? -1 : std::stol(report.substr(at + 12));
}

// The script lines of the report's prefix, parsed.
std::vector<Command> prefixOf(const std::string& report) {
    std::string script;
    size_t at = report.find(":\n", report.find("the shortest prefix"));
    if (at == std::string::npos) return {};
    for (at += 2; at < report.size();) {
        const size_t end = report.find('\n', at);
        script += report.substr(at, end - at) + "\n";
        at = end == std::string::npos ? report.size() : end + 1;
    }
    std::vector<Command> out;
    std::string error;
    EXPECT_TRUE(runner::parseScript(script, out, error)) << error;
    return out;
}

void expectSameCommands(const std::vector<Command>& a, const std::vector<Command>& b) {
    ASSERT_EQ(a.size(), b.size());
    for (size_t i = 0; i < a.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(a[i].op, b[i].op);
        EXPECT_EQ(a[i].frames, b[i].frames);
        EXPECT_EQ(a[i].x, b[i].x);
        EXPECT_EQ(a[i].y, b[i].y);
    }
}

TEST(Monkey, EachBrokenRuleIsReportedWithTheShortestPrefixThatBreaksIt) {
    struct Case {
        const char* what;
        StandInGame::Fault fault;
        const char* rule;      // the report's words for it
        double earliestBreak;  // no game time before this can show it
        double cleanBefore;    // one event earlier the game's time is still below this
    };
    constexpr double kAny = 1e9;
    const Case cases[] = {
        {"touches die", [](StandInGame::State& s) { s.frozen = true; }, "touches have been dead for",
         kFaultAt + runner::kDeadTouchSeconds,
         // (counted from the first event that ends with them dead, one of
         // up to kSettingsSeconds)
         kFaultAt + runner::kDeadTouchSeconds + runner::kSettingsSeconds},
        {"a level loses its settings button",
         [](StandInGame::State& s) {
             s.inLevel = true;
             s.settingsShown = false;
         },
         "StandInLevel): a level without a settings button shown", kFaultAt, kFaultAt},
        {"the settings button leads nowhere", [](StandInGame::State& s) { s.settingsWorks = false; },
         "the settings button of StandInLevel did not lead out of it in 12 s", kFaultAt + runner::kSettingsSeconds,
         kAny},
        {"a lock opens without a video", [](StandInGame::State& s) { s.otherLockOpen = true; },
         "lock Level_2 opened without a completed video", kFaultAt, kFaultAt},
        {"an open lock closes", [](StandInGame::State& s) { s.thirdLockClosed = true; }, "lock Level_3 closed again",
         kFaultAt, kFaultAt},
        {"memory grows", [](StandInGame::State& s) { s.extraBytes = int64_t{2} << 30; }, "memory grew by 2048 MB", kFaultAt,
         kFaultAt},
    };
    for (const Case& c : cases) {
        for (uint64_t seed : {1u, 7u}) {
            SCOPED_TRACE(std::string(c.what) + ", seed " + std::to_string(seed));
            const Outcome broken = play(20000, seed, c.fault);
            ASSERT_EQ(broken.status, runner::kMonkeyBroken) << broken.report;
            EXPECT_EQ(broken.report.rfind("monkey: seed " + std::to_string(seed) + ": after event ", 0), 0u)
                << broken.report;
            EXPECT_NE(broken.report.find(c.rule), std::string::npos) << broken.report;
            EXPECT_GE(broken.time, c.earliestBreak) << "not before the fault could show";

            // The prefix replays: the script lines are the commands given.
            expectSameCommands(prefixOf(broken.report), broken.received);

            // Shortest: one event fewer, the fault cannot have shown yet
            // (and every rule is kept); the same count breaks it again the
            // same way.
            const long k = brokenAfter(broken.report);
            ASSERT_GT(k, 0);
            const Outcome shorter = play(k - 1, seed, c.fault);
            EXPECT_EQ(shorter.status, 0) << shorter.report;
            EXPECT_LT(shorter.received.size(), broken.received.size());
            EXPECT_LT(shorter.time, c.cleanBefore) << "the fault showed events earlier";
            if (c.cleanBefore == kAny) {
                EXPECT_EQ(shorter.settingsPressesLate, 0) << "a settings press had already failed";
            }
            const Outcome again = play(k, seed, c.fault);
            EXPECT_EQ(again.report, broken.report);
        }
    }
}

TEST(Monkey, ASoundGameKeepsEveryRuleAndLeavesItsLevelThroughSettings) {
    for (uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        StandInGame game;
        std::string report;
        EXPECT_EQ(runner::runMonkey(game, 3000, seed, report), 0) << report;
        EXPECT_NE(report.find("3000 events, every rule kept (1 level scenes seen"), std::string::npos) << report;
        EXPECT_GT(game.settingsPresses, 0);
        EXPECT_FALSE(game.s.locked) << "a reward reached the locked item";
        EXPECT_NE(report.find("left "), std::string::npos);
        EXPECT_EQ(report.find("left 0 times"), std::string::npos) << report;
        // Every touch is one a finger can make on the screen.
        for (const Command& c : game.received) {
            if (c.op != Op::Tap && c.op != Op::Down && c.op != Op::Move && c.op != Op::Up) continue;
            EXPECT_TRUE(c.x >= 0 && c.x < 768 && c.y > 0 && c.y <= 1024) << c.x << ", " << c.y;
        }
    }
}

TEST(Monkey, TheSeedAloneDecidesTheEvents) {
    const Outcome a = play(500, 5), b = play(500, 5), other = play(500, 6);
    expectSameCommands(a.received, b.received);
    EXPECT_EQ(a.report, b.report);
    bool differs = a.received.size() != other.received.size();
    for (size_t i = 0; !differs && i < a.received.size(); ++i)
        differs = a.received[i].op != other.received[i].op || a.received[i].x != other.received[i].x;
    EXPECT_TRUE(differs);
}

TEST(Monkey, ARefusedCommandEndsTheRunWithTheDriversReason) {
    StandInGame game;
    static const Op kReward = Op::HostReward;
    game.failOn = &kReward;
    std::string report;
    EXPECT_EQ(runner::runMonkey(game, 3000, 4, report), runner::kMonkeyBroken);
    EXPECT_EQ(report.rfind("monkey: seed 4: event ", 0), 0u) << report;
    EXPECT_NE(report.find("the driver failed: refused on purpose"), std::string::npos) << report;
    EXPECT_EQ(game.received.back().op, Op::HostReward);
}

}  // namespace
