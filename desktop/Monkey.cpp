/*
 * Plays the game with random input and stops at the first rule that fails. The loop in Monkey::run
 * draws an event of one or more commands from next(), steps them through the ScriptRunner, stores
 * each in done_, and then lets check() compare the game with what it remembered after the event
 * before. lineOf turns done_ back into script lines for the report. Lock values, dead-touch time
 * and the last stage carry over between events, so check() has to run once after each event, in
 * order.
 */
#include "desktop/Monkey.h"

#include <unistd.h>

#include <cstdio>
#include <functional>
#include <map>
#include <random>
#include <vector>

#include "desktop/Script.h"
#include "desktop/ScriptRunner.h"
#include "desktop/Session.h"
#include "engine/base/Log.h"
#include "engine/conductor/Conductor.h"
#include "engine/input/InputRouter.h"
#include "engine/nodes/ImageNode.h"
#include "engine/nodes/Stage.h"
#include "engine/store/KeyStore.h"
#include "game/activities/ActivityScene.h"
#include "game/app/Globals.h"
#include "game/app/LevelTable.h"
#include "game/app/SceneHelpers.h"
#include "game/app/StoreKeys.h"

namespace runner {
namespace {

using eng::strFormat;

// Returned for a broken rule and also when the driver could not run a command; the report tells
// which.
constexpr int kBroken = 3;
// Longer than any loading screen, hold-off or fade the game uses.
constexpr double kDeadTouchSeconds = 10.0;
constexpr long kMaxGrowthBytes = 1l << 30;

// The second figure in statm is the resident size in pages, so 25000 pages of 4096 bytes give
// 102400000. A failed read gives 0, which check() sees as no growth.
long residentBytes() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return resident * ::sysconf(_SC_PAGESIZE);
}

// The scene is the first child of the stage with a class name; children without one are passed
// over. Null when there is no stage or no such child.
eng::SceneNode* sceneOf(eng::Stage* stage) {
    if (!stage) return nullptr;
    for (const auto& child : stage->children())
        if (!child->className().empty()) return child.get();
    return nullptr;
}

std::string sceneName(eng::Stage* stage) {
    eng::SceneNode* s = sceneOf(stage);
    return s ? s->className() : std::string("(none)");
}

// A node's own flag is not enough: one hidden ancestor hides it, so the walk goes up to the root.
// A null node counts as shown, so callers test for null first.
bool shown(const eng::SceneNode* n) {
    for (; n; n = n->parent())
        if (!n->visible()) return false;
    return true;
}

// Returning at a hidden node drops its whole subtree, so the list needs no look at ancestors as
// long as the walk starts at the stage.
void visibleImages(eng::SceneNode* node, std::vector<eng::SceneNode*>& out) {
    if (!node->visible()) return;
    if (dynamic_cast<eng::ImageNode*>(node)) out.push_back(node);
    for (const auto& child : node->children()) visibleImages(child.get(), out);
}

// The script line a command came from, so a prefix replays as a script.
std::string lineOf(const Command& c) {
    switch (c.op) {
        case Op::Wait:
            // Four digits are enough to get the frames back: at 60 frames a second, 239 frames
            // print as 3.983, and 3.983 * 60 = 238.98 rounds to 239.
            return strFormat("wait %.4g", c.frames / static_cast<double>(kFramesPerSecond));
        case Op::Tap:
            return strFormat("tap %.1f %.1f", static_cast<double>(c.x), static_cast<double>(c.y));
        case Op::Down:
            return strFormat("down %.1f %.1f", static_cast<double>(c.x), static_cast<double>(c.y));
        case Op::Move:
            return strFormat("move %.1f %.1f", static_cast<double>(c.x), static_cast<double>(c.y));
        case Op::Up:
            return strFormat("up %.1f %.1f", static_cast<double>(c.x), static_cast<double>(c.y));
        case Op::KeyBack:
            return "key back";
        case Op::HostBack:
            return "host back";
        case Op::HostReward:
            return "host reward";
        case Op::HostOnline:
            return "host online";
        case Op::HostOffline:
            return "host offline";
        case Op::HostNoHelper:
            return "host nohelper";
        case Op::Background:
            return "background";
        case Op::Foreground:
            return "foreground";
        default:
            return "# (not made by the monkey)";
    }
}

class Monkey {
public:
    // Mixing in a fixed value keeps the events repeatable from the seed while giving an engine
    // state other than the plain seed's.
    Monkey(Session& session, uint64_t seed) : session_(session), runner_(session), random_(seed ^ 0x6d6f6e6b6579ull) {}

    int run(long events, uint64_t seed, std::string& report) {
        // Both are taken before the first event, so locks already open and memory already in use
        // at the start break no rule.
        baseline_ = residentBytes();
        locks_ = lockValues();
        for (long i = 0; i < events && !session_.over(); ++i) {
            const std::vector<Command> event = next();
            for (const Command& c : event) {
                std::string why;
                if (!runner_.step(c, why)) {
                    report = strFormat("monkey: seed %llu: event %ld: the driver failed: %s",
                                       static_cast<unsigned long long>(seed), i + 1, why.c_str());
                    return kBroken;
                }
                // Stored only after the step succeeded, so the printed script holds just the
                // commands that ran.
                done_.push_back(c);
                if (session_.over()) break;
            }
            const std::string broken = check(event);
            if (!broken.empty()) {
                // back() needs a non-empty event, which every branch of next() gives. It names the
                // last command, so a tap is reported by the wait that follows it.
                report = strFormat("monkey: seed %llu: after event %ld (%s, on %s): %s\n",
                                   static_cast<unsigned long long>(seed), i + 1, lineOf(event.back()).c_str(),
                                   sceneName(eng::conductor().runningStage()).c_str(), broken.c_str());
                // Every rule is checked after every event, so the events up
                // to this one are the shortest prefix that breaks it.
                report += strFormat("monkey: the shortest prefix that breaks it, %zu script lines:\n", done_.size());
                for (const Command& c : done_) report += "    " + lineOf(c) + "\n";
                return kBroken;
            }
        }
        report = strFormat("monkey: seed %llu: %ld events, every rule kept%s", static_cast<unsigned long long>(seed),
                           events, session_.over() ? " (the game left before the end)" : "");
        return 0;
    }

private:
    // The C++ standard fixes what the engine yields but not how distributions use it, so a seed
    // repeats its events only with the same standard library. The printed script does not depend
    // on that.
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
    // Gives 0 to n - 1. For n of 1 or less it returns 0 without drawing from the engine.
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

    Command at(Op op, float x, float y) {
        Command c;
        c.op = op;
        c.x = x;
        c.y = y;
        return c;
    }
    Command plain(Op op) {
        Command c;
        c.op = op;
        return c;
    }
    Command wait(int frames) {
        Command c;
        c.op = Op::Wait;
        c.frames = frames;
        return c;
    }

    // A point on something shown (most of the time), or anywhere on the
    // screen: a finger reaches nothing beside it.
    eng::Point target() {
        const eng::Extent screen = eng::conductor().designSize();
        // The bounds match the random point at the end: x from 0 up to but not including the
        // width, y above 0 up to and including the height.
        auto onScreen = [&](eng::Point p) { return p.x >= 0 && p.y > 0 && p.x < screen.w && p.y <= screen.h; };
        std::vector<eng::SceneNode*> images;
        if (eng::Stage* s = eng::conductor().runningStage()) visibleImages(s, images);
        std::vector<eng::Point> centres;
        for (eng::SceneNode* n : images) {
            if (onScreen(n->worldBox().centre())) centres.push_back(n->worldBox().centre());
        }
        // Four picks in five go to an image's centre, the rest anywhere. With no centre on the
        // screen the chance is not drawn at all, so changing the order of these tests changes the
        // events of every seed.
        if (!centres.empty() && uniform() < 0.8)
            return centres[static_cast<size_t>(below(static_cast<int>(centres.size())))];
        return eng::Point(static_cast<float>(uniform() * screen.w),
                          static_cast<float>(screen.h - uniform() * screen.h));
    }

    std::vector<Command> next() {
        // One draw is cut into shares by the rising limits below: 45% taps, 15% drags, 18% waits,
        // 4% each for the two back keys, 5% rewards, 4% connectivity and 5% trips to the
        // background. A limit moved changes the shares on both sides of it.
        const double r = uniform();
        const bool onTitle = sceneName(eng::conductor().runningStage()) == "MainScreen";
        if (r < 0.45) {
            const eng::Point p = target();
            return {at(Op::Tap, p.x, p.y), wait(1 + below(30))};
        }
        if (r < 0.60) {
            const eng::Point from = target(), to = target();
            std::vector<Command> drag{at(Op::Down, from.x, from.y)};
            // Two to seven moves, each after one frame so that the game can see the finger on its
            // way. From x 100 to 400 in three steps the moves go to 200, 300 and 400, so the
            // finger lifts where the last move left it.
            const int steps = 2 + below(6);
            for (int k = 1; k <= steps; ++k) {
                const float f = static_cast<float>(k) / steps;
                drag.push_back(wait(1));
                drag.push_back(at(Op::Move, from.x + (to.x - from.x) * f, from.y + (to.y - from.y) * f));
            }
            drag.push_back(at(Op::Up, to.x, to.y));
            return drag;
        }
        if (r < 0.78) return {wait(1 + below(240))};
        // The back keys on the title screen leave the game, which would end the run.
        if (r < 0.82) return {onTitle ? wait(1) : plain(Op::KeyBack), wait(1 + below(30))};
        // (the host's back key leaves wherever the game says it does)
        if (r < 0.86) return {keyBackPopupAction == -1 ? wait(1) : plain(Op::HostBack), wait(1 + below(30))};
        if (r < 0.91) return {plain(Op::HostReward), wait(1 + below(30))};
        if (r < 0.95) {
            // Online stands twice, so half the picks restore the connection and it is not lost for
            // most of the run.
            static const Op kConnectivity[] = {Op::HostOnline, Op::HostOnline, Op::HostOffline, Op::HostNoHelper};
            return {plain(kConnectivity[below(4)])};
        }
        // The return is part of the same event, so check() and the next event find the game in the
        // foreground again.
        return {plain(Op::Background), wait(below(60)), plain(Op::Foreground)};
    }

    std::map<std::string, bool> lockValues() const {
        std::map<std::string, bool> out;
        eng::KeyStore& store = eng::keyStore();
        for (const LockSeed& seed : lockSeeds()) {
            for (int slot = 1; slot <= seed.lockedSlots; ++slot) {
                const std::string key = strFormat(seed.format, slot);
                // True means locked. Slots count from 1, so a seed with three locked slots gives
                // the keys for 1, 2 and 3.
                out[key] = store.getBool(key);
            }
        }
        return out;
    }

    // The game's time an event took: none while in the background, where
    // the game's clock stands still.
    double seconds(const std::vector<Command>& event) const {
        // A tap with a wait of 30 frames counts 0.5 s at 60 frames a second; the same wait between
        // background and foreground counts nothing.
        double s = 0;
        bool away = false;
        for (const Command& c : event) {
            if (c.op == Op::Background) away = true;
            if (c.op == Op::Foreground) away = false;
            if (c.op == Op::Wait && !away) s += c.frames / static_cast<double>(kFramesPerSecond);
        }
        return s;
    }

    // "" while every rule holds; otherwise the first broken one.
    std::string check(const std::vector<Command>& event) {
        eng::Conductor& c = eng::conductor();
        eng::Stage* stage = c.runningStage();
        // Null on any scene that is not an ActivityScene, and then the tests on the settings
        // button are skipped.
        auto* level = dynamic_cast<ActivityScene*>(sceneOf(stage));

        // Touches reach something within a few seconds of a scene's start,
        // wherever the game is.
        if (stage != lastStage_) deadFor_ = 0;
        lastStage_ = stage;
        // The state is sampled only here, and the event's whole length is added when it is dead.
        // Three dead waits of 4 s give 4, 8 and 12, so the third breaks the limit of 10; one live
        // sample or a new stage starts again from 0.
        const bool dead = c.input().listeningTouchHandlers(stage, c.overlay()) == 0 || c.inTransition() ||
                          (level && level->menuButton() && isBusy(level->menuButton()));
        deadFor_ = dead ? deadFor_ + seconds(event) : 0;
        if (deadFor_ > kDeadTouchSeconds) return strFormat("touches have been dead for %.1f s", deadFor_);

        // A level always shows its settings button, the way out.
        if (level && (!level->menuButton() || !shown(level->menuButton()) || !level->menuButton()->running()))
            return "a level without a settings button shown";

        // A lock opens only through a completed video, and never closes again.
        const std::map<std::string, bool> now = lockValues();
        const bool rewarded = eng::keyStore().getBool(keys::kVideoCompleted);
        for (const auto& [key, locked] : now) {
            // operator[] would add a missing key as open, and a locked one would then look closed
            // again. Both maps are built from the same lock table, so the key is there.
            const bool was = locks_[key];
            if (!was && locked) return "lock " + key + " closed again";
            if (was && !locked && !rewarded) return "lock " + key + " opened without a completed video";
        }
        // Replaced only when all locks passed, so each event is compared with the one before and
        // not with the start of the run.
        locks_ = now;

        const long grown = residentBytes() - baseline_;
        if (grown > kMaxGrowthBytes) return strFormat("memory grew by %ld MB", grown >> 20);
        return "";
    }

    Session& session_;
    ScriptRunner runner_;
    std::mt19937_64 random_;
    std::vector<Command> done_;
    std::map<std::string, bool> locks_;
    double deadFor_ = 0;
    // Only compared, never followed, since the stage it points to may be gone by the next event.
    const eng::Stage* lastStage_ = nullptr;
    long baseline_ = 0;
};

}  // namespace

int runMonkey(Session& session, long events, uint64_t seed, std::string& report) {
    Monkey monkey(session, seed);
    return monkey.run(events, seed, report);
}

}  // namespace runner
