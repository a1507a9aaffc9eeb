/*
 * Tests a desktop host bridge that maps a class, method and signature to a registered callback.
 * HostFixture records host events and log lines through process-wide hooks, and DesktopHostTest
 * adds a host whose callbacks append to one shared list. A test can thus compare the return value,
 * the event, the log and the callback trace of the same call. The last test runs on the plain
 * fixture and goes through the process-wide bridge instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Events.h"
#include "engine/base/Log.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/desktop/DesktopHost.h"

namespace {

const std::string kHost = "com/tarvelle/bridal/AppActivity";
const std::string kNet = "com/tarvelle/bridal/Connectivity";
// JNI descriptors: parameter types in parentheses, then the return type, V for void and Z for
// boolean.
const std::string kNoArgs = "()V";
const std::string kOneString = "(Ljava/lang/String;)V";
const std::string kBool = "()Z";

// Collects the host events and the log lines of one test.
class HostFixture : public ::testing::Test {
protected:
    void SetUp() override {
        observer_ = eng::Events::addObserver([this](const eng::EngineEvent& e) {
            // Other kinds of event are dropped, so the size and indexes of events count host calls
            // alone.
            if (e.kind == eng::EngineEvent::Kind::Host) events.push_back(e);
        });
        // At Debug, a line logged below Info is captured too and would upset the exact line
        // counts.
        eng::setLogLevel(eng::LogLevel::Debug);
        eng::setLogSink([this](eng::LogLevel level, const std::string& line) {
            levels.push_back(level);
            logs.push_back(line);
        });
    }
    // Both hooks hold this fixture's address and are process-wide, so they must go before the
    // fixture does; a later event or log line would otherwise write into destroyed vectors.
    void TearDown() override {
        eng::Events::removeObserver(observer_);
        eng::setLogSink(nullptr);
        eng::setLogLevel(eng::LogLevel::Info);
        eng::setHostBridge(nullptr);
    }

    std::vector<eng::EngineEvent> events;
    std::vector<std::string> logs;
    // Filled together with logs: levels[i] belongs to logs[i].
    std::vector<eng::LogLevel> levels;

private:
    int observer_ = 0;
};

class DesktopHostTest : public HostFixture {
protected:
    void SetUp() override {
        // The override hides the base version, so without this call events and logs would stay
        // empty. TearDown is inherited as it is.
        HostFixture::SetUp();
        host.registerVoid(kHost, "moreApps", kNoArgs, [this](const std::string*) { calls.push_back("moreApps"); });
        // A null pointer means that no argument was given; it is recorded as "shareImage(null)",
        // distinct from "shareImage()" for an empty string.
        host.registerVoid(kHost, "shareImage", kOneString, [this](const std::string* arg) {
            calls.push_back("shareImage(" + (arg ? *arg : std::string("null")) + ")");
        });
        // The callback reads online when it is called, so a test can change the answer after
        // registration.
        host.registerBool(kNet, "isConnectedToInternet", kBool, [this] {
            calls.push_back("isConnectedToInternet");
            return online;
        });
    }

    eng::DesktopHost host;
    std::vector<std::string> calls;
    bool online = true;
};

TEST_F(DesktopHostTest, VoidLookupMatchesClassMethodAndSignatureExactly) {
    struct Case {
        std::string cls, method, signature;
        bool reaches;
    };
    // The shareImage row pairs a registered method with a signature registered only for another
    // one, so the parts must match as a single key.
    const Case cases[] = {
        {kHost, "moreApps", kNoArgs, true},
        {kHost, "moreApps", kOneString, false},  // wrong signature
        {kHost, "moreApps", "()Z", false},
        {kHost, "MoreApps", kNoArgs, false},  // names are case-sensitive
        {"com/tarvelle/partial/AppActivity", "moreApps", kNoArgs, false},
        {"com.tarvelle.bridal.AppActivity", "moreApps", kNoArgs, false},
        {kHost, "shareImage", kNoArgs, false},
        {kNet, "isConnectedToInternet", kBool, false},  // registered as a bool method
    };
    for (const Case& c : cases) {
        calls.clear();
        EXPECT_EQ(host.callVoid(c.cls, c.method, c.signature), c.reaches)
            << c.cls << "." << c.method << " " << c.signature;
        EXPECT_EQ(calls.size(), c.reaches ? 1u : 0u) << c.cls << "." << c.method << " " << c.signature;
    }
}

TEST_F(DesktopHostTest, BoolLookupSetsResultOnlyWhenTheMethodExists) {
    for (bool value : {true, false}) {
        online = value;
        // Starts as the opposite of the expected answer, so the check below passes only if
        // callBool really wrote it.
        bool result = !value;
        EXPECT_TRUE(host.callBool(kNet, "isConnectedToInternet", kBool, result));
        EXPECT_EQ(result, value);
    }
    bool untouched = true;
    EXPECT_FALSE(host.callBool(kNet, "isConnectedToInternet", "()I", untouched));
    EXPECT_FALSE(host.callBool(kHost, "moreApps", kNoArgs, untouched));  // a void method
    EXPECT_TRUE(untouched);
    // Just the two loop calls ran a callback; neither failed lookup did.
    EXPECT_EQ(calls, (std::vector<std::string>{"isConnectedToInternet", "isConnectedToInternet"}));
}

TEST_F(DesktopHostTest, ReachedCallsAreReportedWithTheirArgument) {
    const std::string name = "imageNameToSave.png";
    EXPECT_TRUE(host.callVoid(kHost, "shareImage", kOneString, &name));
    EXPECT_TRUE(host.callVoid(kHost, "moreApps", kNoArgs));
    bool online_ = false;
    EXPECT_TRUE(host.callBool(kNet, "isConnectedToInternet", kBool, online_));

    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].a, "shareImage");
    EXPECT_EQ(events[0].b, name);
    // The flag tells whether an argument was passed, which b alone cannot: it is empty for a call
    // without one.
    EXPECT_TRUE(events[0].flag);
    EXPECT_EQ(events[1].a, "moreApps");
    EXPECT_EQ(events[1].b, "");
    EXPECT_FALSE(events[1].flag);
    EXPECT_EQ(events[2].a, "isConnectedToInternet");
    EXPECT_FALSE(events[2].flag);
    EXPECT_EQ(calls,
              (std::vector<std::string>{"shareImage(imageNameToSave.png)", "moreApps", "isConnectedToInternet"}));
}

TEST_F(DesktopHostTest, MissingMethodReportsNothingButOneLineEach) {
    // The game asks again at every loading screen: the log names each
    // missing method once.
    bool result = false;
    // Nine failed calls leave three lines, in the order of the first round. The moreApps miss
    // counts as its own method, because the signature is part of what is remembered.
    for (int round = 0; round < 3; ++round) {
        EXPECT_FALSE(host.callVoid(kHost, "ShowRewardedVideo", kNoArgs));
        EXPECT_FALSE(host.callBool(kHost, "isConnectedToInternet", kBool, result));
        EXPECT_FALSE(host.callVoid(kHost, "moreApps", kOneString));  // a signature it lacks
    }
    EXPECT_TRUE(events.empty());
    ASSERT_EQ(logs.size(), 3u);
    EXPECT_NE(logs[0].find("ShowRewardedVideo"), std::string::npos) << logs[0];
    EXPECT_NE(logs[1].find("isConnectedToInternet"), std::string::npos) << logs[1];
    EXPECT_NE(logs[2].find("moreApps (Ljava/lang/String;)V"), std::string::npos) << logs[2];
    EXPECT_EQ(levels, std::vector<eng::LogLevel>(3, eng::LogLevel::Info));

    // A fresh bridge names them again.
    eng::DesktopHost other;
    // The memory of methods already named belongs to each host object, so the count goes from 3 to
    // 4.
    EXPECT_FALSE(other.callVoid(kHost, "ShowRewardedVideo", kNoArgs));
    EXPECT_EQ(logs.size(), 4u);
}

TEST_F(DesktopHostTest, UnregisterDropsEverySignatureAndReRegisterReplaces) {
    // Gives moreApps a second entry under another signature; unregister takes no signature and has
    // to remove both.
    host.registerVoid(kHost, "moreApps", kOneString, [this](const std::string*) { calls.push_back("other"); });
    host.unregister(kHost, "moreApps");
    EXPECT_FALSE(host.callVoid(kHost, "moreApps", kNoArgs));
    EXPECT_FALSE(host.callVoid(kHost, "moreApps", kOneString));
    EXPECT_TRUE(host.callVoid(kHost, "shareImage", kOneString));  // others stay

    // Same key as in SetUp: the new callback takes the place of the old one, which would otherwise
    // add another entry to calls.
    host.registerVoid(kHost, "shareImage", kOneString, [this](const std::string*) { calls.push_back("second"); });
    EXPECT_TRUE(host.callVoid(kHost, "shareImage", kOneString));
    EXPECT_EQ(calls, (std::vector<std::string>{"shareImage(null)", "second"}));
}

TEST_F(DesktopHostTest, MethodMayUnregisterItselfWhileCalled) {
    // The lambda uses its captured pointer again after unregister, so the host must keep the
    // callable alive until it returns, even with its entry erased.
    host.registerVoid(kHost, "rateUs", kNoArgs, [this](const std::string*) {
        host.unregister(kHost, "rateUs");
        calls.push_back("rateUs");  // still running after its registry entry is gone
    });
    EXPECT_TRUE(host.callVoid(kHost, "rateUs", kNoArgs));
    EXPECT_FALSE(host.callVoid(kHost, "rateUs", kNoArgs));
    EXPECT_EQ(calls, (std::vector<std::string>{"rateUs"}));
}

using ProcessBridgeTest = HostFixture;

TEST_F(ProcessBridgeTest, DefaultsToAnEmptyDesktopHostAndCanBeReplaced) {
    bool result = true;
    EXPECT_FALSE(eng::hostBridge().callVoid(kHost, "showBannerAd", kNoArgs));
    EXPECT_FALSE(eng::hostBridge().callBool(kNet, "isConnectedToInternet", kBool, result));

    auto desktop = std::make_unique<eng::DesktopHost>();
    int banners = 0;
    // The lambda refers to a local variable, so it must not be called once this test has returned.
    desktop->registerVoid(kHost, "showBannerAd", kNoArgs, [&banners](const std::string*) { ++banners; });
    // Ownership moves to the process bridge; desktop is null from here on.
    eng::setHostBridge(std::move(desktop));
    EXPECT_TRUE(eng::hostBridge().callVoid(kHost, "showBannerAd", kNoArgs));
    EXPECT_EQ(banners, 1);
    // The two failed calls at the start raised no event, so the banner call is the only one.
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].a, "showBannerAd");

    eng::setHostBridge(nullptr);  // back to a host without methods
    EXPECT_FALSE(eng::hostBridge().callVoid(kHost, "showBannerAd", kNoArgs));
    EXPECT_EQ(banners, 1);
}

}  // namespace
