// The desktop host's full-screen cards keep touches from the game below for
// as long as they show, as the phone's own pages do; notices do not.
#include <gtest/gtest.h>

#include "desktop/HostCards.h"
#include "engine/conductor/Conductor.h"
#include "engine/input/Input.h"
#include "engine/nodes/Stage.h"

namespace {

class HostCardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::resetConductor();
        stage_ = eng::make<eng::Stage>();
        auto handler = eng::make<eng::TouchHandler>();
        // Stands in for the game: it counts each touch that reaches the stage and claims it by
        // returning true.
        handler->onBegan = [this](const eng::Touch&) { ++touches_; return true; };
        eng::addTouchHandler(stage_.get(), handler);
        eng::conductor().runStage(stage_);
        eng::conductor().frame(0);
    }
    void TearDown() override { eng::resetConductor(); }

    // Gives the number of touches this tap brought to the stage: 1 when it got through, 0 when a
    // card kept it. The finger is lifted again so that no touch stays down for the next tap.
    int tap() {
        const int before = touches_;
        eng::conductor().touchDown(0, eng::Point(100, 100));
        eng::conductor().touchUp(0, eng::Point(100, 100));
        return touches_ - before;
    }
    // Steps whole frames of 1/60 second; the added half rounds to the nearest frame, so 0.1
    // seconds makes 6.
    void run(double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) eng::conductor().frame(1.0 / 60);
    }

    eng::Ref<eng::Stage> stage_;
    int touches_ = 0;
};

TEST_F(HostCardsTest, AdvertAndVideoCardsHoldTouchesUntilTheyGo) {
    runner::HostCards cards;
    cards.showAdvert();
    EXPECT_EQ(tap(), 0);
    // Runs a tenth of a second past the card's time, so the check does not hang on the exact last
    // frame.
    run(runner::HostCards::kAdvertSeconds + 0.1);
    EXPECT_EQ(tap(), 1);

    bool rewarded = false;
    cards.showRewardedVideo([&rewarded] { rewarded = true; });
    EXPECT_EQ(tap(), 0);
    // Skipping takes the card away at once, with no frame in between, and must not pay the reward.
    EXPECT_TRUE(cards.skipVideo());
    EXPECT_EQ(tap(), 1);
    EXPECT_FALSE(rewarded);
}

TEST_F(HostCardsTest, NoticesLetTouchesThrough) {
    runner::HostCards cards;
    cards.notice("shared");
    EXPECT_EQ(tap(), 1);
}

}  // namespace
