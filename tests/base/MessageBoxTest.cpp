// Message boxes: shown by the platform's presenter, or logged when there is
// none (headless); reported to the observers with the frame time either way.
#include "engine/base/MessageBox.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/scene/Conductor.h"

namespace {

// Collects log lines and engine events around each box. The conductor is reset on both sides, so
// its clock and stage do not carry over between tests.
class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::resetConductor();
        // The level is ignored, so a line of any severity counts when a test expects silence.
        eng::setLogSink([this](eng::LogLevel, const std::string& line) { lines.push_back(line); });
        observer_ = eng::Events::addObserver([this](const eng::EngineEvent& e) { events.push_back(e); });
    }
    void TearDown() override {
        // The presenter installed by the test refers to a local of the test body, which is already
        // gone here, so it must not stay installed.
        eng::setMessageBoxPresenter(nullptr);
        eng::Events::removeObserver(observer_);
        eng::setLogSink(nullptr);
        eng::resetConductor();
    }
    std::vector<std::string> lines;
    std::vector<eng::EngineEvent> events;

private:
    int observer_ = 0;
};

TEST_F(MessageBoxTest, ShownByThePresenterOrLoggedAndReportedWithTheFrameTime) {
    struct Shown {
        std::string title, text;
    };
    std::vector<Shown> shown;
    struct Case {
        const char* what;
        bool presenter;
    };
    // Headless has to come first: the loop installs a presenter but never removes one.
    const Case cases[] = {{"headless", false}, {"window", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        events.clear();
        shown.clear();
        if (c.presenter) {
            eng::setMessageBoxPresenter([&shown](const std::string& title, const std::string& text) {
                shown.push_back({title, text});
            });
        }
        // Moves the clock off zero, so that a time left unset in the event would fail the checks
        // below.
        eng::conductor().frame(0.25);
        eng::showMessageBox("Whoops!", "Something went wrong");

        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].kind, eng::EngineEvent::Kind::MessageBox);
        EXPECT_EQ(events[0].a, "Whoops!");
        EXPECT_EQ(events[0].b, "Something went wrong");
        EXPECT_EQ(events[0].time, eng::conductor().time());
        EXPECT_GT(events[0].time, 0);
        // Exactly one route is taken: a box that is presented leaves no log line, and one without
        // a presenter puts title and text into a single line.
        if (c.presenter) {
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].title, "Whoops!");
            EXPECT_EQ(shown[0].text, "Something went wrong");
            EXPECT_TRUE(lines.empty()) << lines.front();
        } else {
            ASSERT_EQ(lines.size(), 1u);
            EXPECT_NE(lines[0].find("Whoops!"), std::string::npos) << lines[0];
            EXPECT_NE(lines[0].find("Something went wrong"), std::string::npos) << lines[0];
        }
    }
}

}  // namespace
