// The desktop host's full-screen cards keep touches from the game below for
// as long as they show, as the phone's own pages do; notices do not.
#include <gtest/gtest.h>

#include "desktop/driver/HostCards.h"
#include "desktop/driver/RunnerHost.h"
#include "engine/base/Events.h"
#include "engine/nodes/TextNode.h"
#include "engine/scene/Conductor.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"

namespace {

// A running stage whose handler counts the touches that get through to the game, so a card that
// holds touches shows up as a tap that counts nothing.
class HostCardsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::resetConductor();
        stage_ = eng::make<eng::Stage>();
        auto handler = eng::make<eng::TouchHandler>();
        handler->onBegan = [this](const eng::Touch&) {
            ++touches_;
            return true;
        };
        eng::addTouchHandler(stage_.get(), handler);
        eng::conductor().runStage(stage_);
        // Runs the conductor once with the new stage before the first tap, without moving time on.
        eng::conductor().frame(0);
    }
    void TearDown() override { eng::resetConductor(); }

    // Gives 1 when the tap reached the game and 0 when something above held it.
    int tap() {
        const int before = touches_;
        eng::conductor().touchDown(0, eng::Point(100, 100));
        eng::conductor().touchUp(0, eng::Point(100, 100));
        return touches_ - before;
    }
    void run(double seconds) {
        // Small steps, as in play, instead of one long frame. Adding 0.5 rounds to the nearest
        // frame: 0.1 seconds is 6 frames.
        for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) eng::conductor().frame(1.0 / 60);
    }

    eng::Ref<eng::Stage> stage_;
    int touches_ = 0;
};

TEST_F(HostCardsTest, AdvertAndVideoCardsHoldTouchesUntilTheyGo) {
    runner::HostCards cards;
    cards.showAdvert();
    EXPECT_EQ(tap(), 0);
    run(runner::HostCards::kAdvertSeconds + 0.1);
    EXPECT_EQ(tap(), 1);

    bool rewarded = false;
    cards.showRewardedVideo([&rewarded] { rewarded = true; });
    EXPECT_EQ(tap(), 0);
    EXPECT_TRUE(cards.skipVideo());
    EXPECT_EQ(tap(), 1);
    // Skipping takes the card away but must not run the reward callback.
    EXPECT_FALSE(rewarded);
}

TEST_F(HostCardsTest, NoticesLetTouchesThrough) {
    runner::HostCards cards;
    cards.notice("shared");
    EXPECT_EQ(tap(), 1);
}

// Every label in the overlay, where the cards stand.
void labelsIn(const eng::SceneNode* node, std::vector<std::string>& out) {
    // Depth first, a label before its children. The node must not be null, which is why
    // overlayLabels checks the overlay first.
    if (const auto* label = dynamic_cast<const eng::TextNode*>(node)) out.push_back(label->text());
    for (const eng::Ref<eng::SceneNode>& child : node->children()) labelsIn(child.get(), out);
}

std::vector<std::string> overlayLabels() {
    std::vector<std::string> out;
    if (eng::conductor().overlay()) labelsIn(eng::conductor().overlay(), out);
    return out;
}

// Only sends the event that a save would cause; no file is written.
void reportSaved(const std::string& what, const std::string& path) {
    eng::EngineEvent e;
    e.kind = eng::EngineEvent::Kind::Saved;
    e.a = what;
    e.b = path;
    eng::Events::report(e);
}

TEST_F(HostCardsTest, ASavedPhotoIsANoticeWithItsPath) {
    runner::HostCards cards;
    {
        // The inner scope ends the host while the cards live on. The cards are declared first
        // because the host is given a pointer to them.
        runner::RunnerHost host(runner::Connectivity::Online, &cards);
        reportSaved("photo", "/data/photos/photo-0003.png");
        EXPECT_EQ(overlayLabels(), std::vector<std::string>{"Photo saved: /data/photos/photo-0003.png"});
        // Lets the photo's notice run out, so that a label found next could only come from the
        // capture.
        run(runner::HostCards::kNoticeSeconds + 0.1);
        reportSaved("capture", "/data/other.png");
        EXPECT_EQ(overlayLabels(), std::vector<std::string>{}) << "only photos are announced";
    }
    // A host that is gone announces nothing.
    reportSaved("photo", "/data/photos/photo-0004.png");
    // The cards could still show a notice here, so an empty overlay means that the host has
    // stopped listening.
    EXPECT_EQ(overlayLabels(), std::vector<std::string>{});
}

}  // namespace
