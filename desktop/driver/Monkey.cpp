#include "desktop/driver/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <set>

#include "engine/base/Log.h"

namespace runner {

using eng::strFormat;

std::string scriptLine(const Command& c) {
    switch (c.op) {
        case Op::Wait:
            return strFormat("wait %.4g", c.frames / kFramesPerSecond);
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

namespace {

// One event as the rules judge it.
struct Event {
    std::vector<Command> commands;
    std::string settingsOf;  // the level whose settings button was pressed, if it was
};

// The rules, checked after every event. Each holds whatever the events
// were, so the first event after which one fails ends the shortest prefix
// that breaks it.
class Rules {
public:
    explicit Rules(const MonkeyView& start)
        : locks_(start.locks), videoFor_(start.videoFor), baseline_(start.residentBytes) {}

    // "" while every rule holds; otherwise the first broken one.
    std::string check(const MonkeyView& v, const Event& event, bool over) {
        // Touches reach something within a few seconds of a scene's start,
        // wherever the game is. Dead time counts from the first event
        // after which they were seen dead (an event may have found them
        // alive for most of its time).
        if (v.stage != lastStage_) dead_ = false;
        lastStage_ = v.stage;
        deadFor_ = v.touchesDead && dead_ ? deadFor_ + seconds(event) : 0;
        dead_ = v.touchesDead;
        if (deadFor_ > kDeadTouchSeconds) return strFormat("touches have been dead for %.1f s", deadFor_);

        // A level always shows its settings button, and it leads out.
        if (v.level && !v.settingsShown) return "a level without a settings button shown";
        if (!event.settingsOf.empty() && v.levelHeld && !over)
            return strFormat("the settings button of %s did not lead out of it in %.0f s", event.settingsOf.c_str(),
                             kSettingsSeconds);

        // A lock opens only through a completed video asked for it (one
        // video, one lock), and never closes again.
        for (const auto& [key, locked] : v.locks) {
            const auto was = locks_.find(key);
            const bool wasLocked = was != locks_.end() && was->second;
            if (!wasLocked && locked) return "lock " + key + " closed again";
            if (wasLocked && !locked && !(v.rewarded && videoFor_ == key))
                return "lock " + key + " opened without a completed video";
            if (wasLocked && !locked) ++opened_;
        }
        locks_ = v.locks;
        videoFor_ = v.videoFor;

        const int64_t grown = v.residentBytes - baseline_;
        if (grown > kMaxGrowthBytes) return strFormat("memory grew by %lld MB", static_cast<long long>(grown >> 20));
        return "";
    }

    int locksOpened() const { return opened_; }

private:
    // The game's time an event took: none while in the background, where
    // the game's clock stands still.
    static double seconds(const Event& event) {
        double s = 0;
        bool away = false;
        for (const Command& c : event.commands) {
            if (c.op == Op::Background) away = true;
            if (c.op == Op::Foreground) away = false;
            if (c.op == Op::Wait && !away) s += c.frames / kFramesPerSecond;
        }
        return s;
    }

    std::map<std::string, bool> locks_;
    std::string videoFor_;
    int opened_ = 0;
    int64_t baseline_ = 0;
    bool dead_ = false;
    double deadFor_ = 0;
    const void* lastStage_ = nullptr;
};

// Touches at tenths of a design unit, as the script line gives them, so
// the prefix replays the very same touches.
Command at(Op op, eng::Point p) {
    Command c;
    c.op = op;
    c.x = std::round(p.x * 10.0f) / 10.0f;
    c.y = std::round(p.y * 10.0f) / 10.0f;
    return c;
}
Command plain(Op op) {
    Command c;
    c.op = op;
    return c;
}
Command wait(long frames) {
    Command c;
    c.op = Op::Wait;
    c.frames = frames;
    return c;
}

// Every command played, as script lines, for the report of a broken rule:
// kept in an unnamed temporary file, so a long run's memory stays flat (in
// memory only where no such file can be made).
class PlayedLines {
public:
    PlayedLines() : file_(std::tmpfile()) {}
    ~PlayedLines() {
        if (file_) std::fclose(file_);
    }
    PlayedLines(const PlayedLines&) = delete;
    PlayedLines& operator=(const PlayedLines&) = delete;

    void add(const Command& c) {
        const std::string line = "    " + scriptLine(c) + "\n";
        if (!file_ || std::fputs(line.c_str(), file_) < 0) kept_ += line;
        ++count_;
    }
    size_t count() const { return count_; }
    // All of them, in order.
    std::string text() {
        std::string out;
        if (file_ && std::fflush(file_) == 0 && std::fseek(file_, 0, SEEK_SET) == 0) {
            char buffer[1 << 14];
            size_t n = 0;
            while ((n = std::fread(buffer, 1, sizeof buffer, file_)) > 0) out.append(buffer, n);
            std::fseek(file_, 0, SEEK_END);
        }
        return out + kept_;
    }

private:
    std::FILE* file_;
    std::string kept_;
    size_t count_ = 0;
};

class Monkey {
public:
    Monkey(MonkeyGame& game, uint64_t seed) : game_(game), seed_(seed), random_(seed ^ 0x6d6f6e6b6579ull) {}

    int run(long events, std::string& report) {
        MonkeyView view = game_.look();
        Rules rules(view);
        long played = 0;
        for (long i = 0; i < events && !game_.over(); ++i, ++played) {
            Event event;
            std::string why;
            if (!play(view, event, why)) {
                report = strFormat("monkey: seed %llu: event %ld: the driver failed: %s",
                                   static_cast<unsigned long long>(seed_), i + 1, why.c_str());
                return kMonkeyBroken;
            }
            view = game_.look();
            if (view.level) levelsSeen_.insert(view.scene);
            if (!event.settingsOf.empty() && !view.levelHeld) ++settingsLeft_;
            const std::string broken = rules.check(view, event, game_.over());
            if (!broken.empty()) {
                report = strFormat("monkey: seed %llu: after event %ld (%s, on %s): %s\n",
                                   static_cast<unsigned long long>(seed_), i + 1,
                                   event.commands.empty() ? "no command" : scriptLine(event.commands.back()).c_str(),
                                   view.scene.c_str(), broken.c_str());
                report += strFormat(
                    "monkey: the shortest prefix that breaks it, %zu script lines (to replay it: the same options "
                    "with --script FILE in place of --monkey, on an empty --data folder):\n",
                    done_.count());
                report += done_.text();
                return kMonkeyBroken;
            }
        }
        report = strFormat(
            "monkey: seed %llu: %ld events, every rule kept (%zu level scenes seen, left %d times through "
            "their settings button, %d locks opened by videos)%s",
            static_cast<unsigned long long>(seed_), played, levelsSeen_.size(), settingsLeft_, rules.locksOpened(),
            game_.over() ? (" (" + game_.whyOver() + " before the end)").c_str() : "");
        return 0;
    }

private:
    double uniform() { return std::uniform_real_distribution<double>(0.0, 1.0)(random_); }
    int below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(random_); }

    bool perform(const Command& c, Event& event, std::string& why) {
        if (!game_.step(c, why)) return false;
        done_.add(c);
        event.commands.push_back(c);
        return true;
    }

    bool performAll(const std::vector<Command>& commands, Event& event, std::string& why) {
        for (const Command& c : commands) {
            if (!perform(c, event, why)) return false;
            if (game_.over()) break;
        }
        return true;
    }

    // A point on something shown (most of the time), or anywhere on the
    // screen: a finger reaches nothing beside it.
    eng::Point target(const MonkeyView& v) {
        if (!v.targets.empty() && uniform() < 0.8)
            return onScreen(v.targets[static_cast<size_t>(below(static_cast<int>(v.targets.size())))], v.screen);
        return onScreen(eng::Point(static_cast<float>(uniform() * v.screen.w),
                                   static_cast<float>(v.screen.h - uniform() * v.screen.h)),
                        v.screen);
    }

    // In tenths (the script's), within the screen: x in [0, w), y in (0, h].
    static eng::Point onScreen(eng::Point p, eng::Extent screen) {
        auto tenths = [](float f, float lo, float hi) { return std::clamp(std::round(f * 10.0f), lo, hi) / 10.0f; };
        return eng::Point(tenths(p.x, 0.0f, std::ceil(screen.w * 10.0f) - 1.0f),
                          tenths(p.y, 1.0f, std::floor(screen.h * 10.0f)));
    }

    // The settings button of the level in front, pressed again every half
    // second while the level is still there, as a player would, until it
    // is left or kSettingsSeconds have gone.
    bool pressSettings(MonkeyView v, Event& event, std::string& why) {
        event.settingsOf = v.scene;
        for (double pressed = 0; v.levelHeld && pressed < kSettingsSeconds && !game_.over(); pressed += 0.5) {
            if (v.level && v.settingsOnScreen && !perform(at(Op::Tap, onScreen(v.settings, v.screen)), event, why))
                return false;
            if (!perform(wait(30), event, why)) return false;
            v = game_.look();
        }
        return true;
    }

    bool play(const MonkeyView& v, Event& event, std::string& why) {
        const double r = uniform();
        if (r < 0.43) {
            const eng::Point p = target(v);
            return performAll({at(Op::Tap, p), wait(1 + below(30))}, event, why);
        }
        if (r < 0.58) {
            const eng::Point from = target(v), to = target(v);
            std::vector<Command> drag{at(Op::Down, from)};
            const int steps = 2 + below(6);
            for (int k = 1; k <= steps; ++k) {
                const float f = static_cast<float>(k) / steps;
                drag.push_back(wait(1));
                drag.push_back(at(Op::Move, from + (to - from) * f));
            }
            drag.push_back(at(Op::Up, to));
            return performAll(drag, event, why);
        }
        if (r < 0.76) return performAll({wait(1 + below(240))}, event, why);
        // The back keys on the title screen leave the game, which would end the run.
        if (r < 0.80) return performAll({v.onTitle ? wait(1) : plain(Op::KeyBack), wait(1 + below(30))}, event, why);
        // (the host's back key leaves wherever the game says it does)
        if (r < 0.82)
            return performAll({v.hostBackLeaves ? wait(1) : plain(Op::HostBack), wait(1 + below(30))}, event, why);
        // A tap and the host's back key in one frame: whatever the tap asks
        // for (a video over a level) and the way out meet.
        if (r < 0.84) {
            return performAll(
                {at(Op::Tap, target(v)), v.hostBackLeaves ? wait(1) : plain(Op::HostBack), wait(1 + below(30))}, event,
                why);
        }
        if (r < 0.86) {
            if (v.level && v.settingsOnScreen) return pressSettings(v, event, why);
            return performAll({wait(1)}, event, why);
        }
        if (r < 0.91) return performAll({plain(Op::HostReward), wait(1 + below(30))}, event, why);
        if (r < 0.95) {
            static const Op kConnectivity[] = {Op::HostOnline, Op::HostOnline, Op::HostOffline, Op::HostNoHelper};
            return performAll({plain(kConnectivity[below(4)])}, event, why);
        }
        return performAll({plain(Op::Background), wait(below(60)), plain(Op::Foreground)}, event, why);
    }

    MonkeyGame& game_;
    uint64_t seed_;
    std::mt19937_64 random_;
    PlayedLines done_;
    std::set<std::string> levelsSeen_;
    int settingsLeft_ = 0;
};

}  // namespace

int runMonkey(MonkeyGame& game, long events, uint64_t seed, std::string& report) {
    Monkey monkey(game, seed);
    return monkey.run(events, report);
}

}  // namespace runner
