// What a window needs to draw: which frames may change what is shown, and
// how long the picture stays as it is while nothing moves.
#include <functional>
#include <limits>
#include <ostream>
#include <vector>

#include "engine/tween/Tween.h"
#include "tests/harness/CoreFixture.h"

namespace core_test {
namespace {

using eng::Point;
namespace tw = eng::tw;

// stillFor() gives infinity when nothing is due; EXPECT_DOUBLE_EQ takes two equal infinities as
// equal.
constexpr double kNever = std::numeric_limits<double>::infinity();

// A node with a per-frame update that shows nothing (as an emitter with no
// particles left).
class StillUpdater : public Probe {
public:
    // States that this scheduled update changes nothing on screen, which is what
    // a_still_update_does_not_move relies on.
    bool updateMoves() const override { return false; }
};

struct RedrawCase {
    const char* name;
    std::function<void(Probe&)> start;  // after the frame that settles the stage
    // Its length also sets how many frames the test runs.
    std::vector<bool> changed;          // frame by frame
    double stillAfter;                  // stillFor() after the last frame
};
void PrintTo(const RedrawCase& r, std::ostream* os) { *os << r.name; }

// A frame is 0.125 s, so the 0.5 s timer changes frame 4 and the 0.25 s tween ends on frame 2.
// After two frames the 1 s timer has 0.75 s left; the 0.25 s repeating timer fires on frame 2 and
// after frame 3 has 0.125 s to go.
const RedrawCase kRedrawCases[] = {
    {"nothing_waits", [](Probe&) {}, {false, false}, kNever},
    {"a_tween_moves_until_it_ends", [](Probe& p) { p.runTween(tw::moveBy(0.25, Point(8, 0))); },
     {true, true, false},
     kNever},
    {"a_timer_changes_on_its_frame",
     [](Probe& p) { p.scheduleOnce("k", [] {}, 0.5f); },
     {false, false, false, true, false},
     kNever},
    {"a_timer_waits_its_time",
     [](Probe& p) { p.scheduleOnce("k", [] {}, 1.0f); },
     {false, false},
     0.75},
    {"an_every_frame_timer_moves", [](Probe& p) { p.schedule("k", [](float) {}); }, {true, true}, 0},
    {"a_repeating_timer_waits_between_calls",
     [](Probe& p) { p.schedule("k", [](float) {}, 0.25f); },
     {false, true, false},
     0.125},
    {"a_still_update_does_not_move",
     [](Probe& p) {
         auto s = eng::make<StillUpdater>();
         s->scheduleUpdate();
         p.addChild(s);
     },
     {false, false},
     kNever},
    {"a_touch_changes_its_frame",
     [](Probe&) {
         eng::conductor().touchDown(0, Point(5, 5));
         eng::conductor().touchUp(0, Point(5, 5));
     },
     {true, false},
     kNever},
    {"a_key_changes_its_frame", [](Probe&) { eng::conductor().keyReleased(eng::KeyCode::Back); }, {true, false}, kNever},
    {"a_stage_change_changes_its_frame",
     [](Probe&) { eng::conductor().replaceStage(eng::make<ProbeStage>()); },
     {true, false},
     kNever},
    {"a_redraw_asked_for", [](Probe&) { eng::conductor().requestRedraw(); }, {true, false}, kNever},
    {"paused_nothing_moves",
     [](Probe& p) {
         // The tween is started before the pause, so only the pause keeps its frames unchanged and
         // its wait endless.
         p.runTween(tw::moveBy(1.0, Point(8, 0)));
         eng::conductor().pause();
     },
     {false, false},
     kNever},
};

class Redraw : public CoreTest, public ::testing::WithParamInterface<RedrawCase> {};

TEST_P(Redraw, FramesThatMayChangeWhatIsShown) {
    const RedrawCase& r = GetParam();
    Probe* node = addProbe();
    step();
    // takeChanged() reads the flag and clears it, so the change made by adding the probe does not
    // leak into the first recorded frame.
    c().takeChanged();
    r.start(*node);
    std::vector<bool> changed;
    for (size_t i = 0; i < r.changed.size(); ++i) {
        step();
        changed.push_back(c().takeChanged());
    }
    EXPECT_EQ(changed, r.changed);
    EXPECT_DOUBLE_EQ(c().stillFor(), r.stillAfter);
}

INSTANTIATE_TEST_SUITE_P(Cases, Redraw, ::testing::ValuesIn(kRedrawCases),
                         [](const ::testing::TestParamInfo<RedrawCase>& i) { return std::string(i.param.name); });

// While a requested change is still untaken, stillFor() must be 0 even with nothing scheduled, or
// a window could sleep past it. Taking it restores infinity.
TEST_F(CoreTest, AChangeNotYetTakenKeepsThePictureFromStillness) {
    c().takeChanged();
    c().requestRedraw();
    EXPECT_EQ(c().stillFor(), 0);
    EXPECT_TRUE(c().takeChanged());
    EXPECT_EQ(c().stillFor(), kNever);
}

}  // namespace
}  // namespace core_test
