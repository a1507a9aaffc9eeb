// The application shell in one process: first-launch seeding (also when
// the process dies half way), the host bridge's video flag and back key.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "engine/base/Files.h"
#include "engine/director/Conductor.h"
#include "engine/nodes/Stage.h"
#include "engine/platform/host/HostBridge.h"
#include "engine/platform/host/desktop/DesktopHost.h"
#include "engine/store/KeyStore.h"
#include "game/app/BridgeClass.h"
#include "game/app/Globals.h"
#include "game/app/TarvelleApp.h"

namespace {

class AppShell : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the new name over the X's, so this has to be a writable array and not a
        // pointer to a literal.
        char tmpl[] = "/tmp/tarvelle-shell-XXXXXX";
        dir_ = mkdtemp(tmpl);
        eng::Files::setWritableDir(dir_);
        // Comes after the directory is set, so that a store from an earlier test is not carried
        // over into this one.
        eng::resetKeyStore();
        eng::resetConductor();
        eng::conductor().viewport().setWindowSize(eng::Extent(768, 1024));
        host_ = new eng::DesktopHost();
        // The bridge pointer takes ownership; host_ only looks at the object and must not be
        // deleted.
        eng::setHostBridge(std::unique_ptr<eng::HostBridge>(host_));
        keyBackPopupAction = -1;
    }
    void TearDown() override {
        // The hooks set by tests capture their local variables by reference, so they have to be
        // replaced before another test can call them.
        TarvelleApp::setSeedWriteHook(nullptr);
        BridgeClass::setExitHook([](int s) { std::exit(s); });
        eng::resetConductor();
        eng::resetKeyStore();
        std::system(("rm -rf '" + dir_ + "'").c_str());
    }
    // A lock key is told by the underscore in its name and a true value, stored as 1 or as true.
    // isFirstLoad and AdScaleRatio have no underscore and so are not counted.
    int lockKeyCount() {
        int n = 0;
        for (const auto& e : eng::keyStore().entries()) {
            if (e.key.find('_') != std::string::npos && e.value == "1") ++n;
            if (e.key.find('_') != std::string::npos && e.value == "true") ++n;
        }
        return n;
    }

    std::string dir_;
    eng::DesktopHost* host_ = nullptr;
};

TEST_F(AppShell, FirstLaunchSeedsExactlyTheLockTable) {
    TarvelleApp app;
    app.launched();
    eng::KeyStore& s = eng::keyStore();
    EXPECT_TRUE(s.getBool("isFirstLoad"));
    EXPECT_FLOAT_EQ(s.getFloat("AdScaleRatio"), 1.0f);
    // One term for each group of slots, 59 in all. Slots count from 1, which is why the checks
    // below try number 0 and the one after the last.
    EXPECT_EQ(lockKeyCount(), 30 + 2 + 3 + 2 + 4 + 2 + 2 + 4 + 10);
    EXPECT_TRUE(s.getBool("MakeupView_30"));
    EXPECT_FALSE(s.has("MakeupView_31"));
    EXPECT_TRUE(s.getBool("GajraView_2"));
    EXPECT_FALSE(s.has("GajraView_3"));
    EXPECT_FALSE(s.has("GajraView_0"));
    EXPECT_TRUE(s.getBool("MenDressup_10"));
}

TEST_F(AppShell, SecondLaunchKeepsUnlockedSlots) {
    {
        TarvelleApp app;
        app.launched();
    }
    // False means unlocked, as if the player had opened this slot; seeding again would turn it
    // back to true.
    eng::keyStore().setBool("GajraView_1", false);
    eng::resetConductor();
    eng::conductor().viewport().setWindowSize(eng::Extent(768, 1024));
    int writes = 0;
    // Set only after the first launch, so it counts just the writes of the second.
    TarvelleApp::setSeedWriteHook([&](const std::string&) { ++writes; });
    TarvelleApp app;
    app.launched();
    EXPECT_EQ(writes, 0);
    EXPECT_FALSE(eng::keyStore().getBool("GajraView_1"));
}

TEST_F(AppShell, KilledDuringSeedingSeedsAgainNextLaunch) {
    eng::resetKeyStore();  // the child opens the store itself
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        int writes = 0;
        TarvelleApp::setSeedWriteHook([&](const std::string&) {
            // _exit ends the child without running destructors or exit handlers, so nothing gets a
            // chance to finish or tidy the seeding.
            if (++writes == 25) _exit(7);  // killed half way through the table
        });
        TarvelleApp app;
        app.launched();
        // Reached only if the table took fewer than 25 writes; the parent wants status 7 and so
        // would notice.
        _exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 7);

    // Opens the store afresh, to see what the child left on disk.
    eng::resetKeyStore();
    EXPECT_FALSE(eng::keyStore().getBool("isFirstLoad"));
    // Not one lock may remain from the writes before the kill: seeding shows up whole or not at
    // all.
    EXPECT_EQ(lockKeyCount(), 0);

    TarvelleApp app;
    app.launched();
    EXPECT_TRUE(eng::keyStore().getBool("isFirstLoad"));
    EXPECT_EQ(lockKeyCount(), 59);
}

TEST_F(AppShell, RewardedVideoFlagIsClearedEvenWithoutTheHostMethod) {
    // Starts as true, so that the check below proves the call cleared it.
    eng::keyStore().setBool("isVideoCompleted", true);
    BridgeClass::showRewardedVideo();  // the desktop host has no such method
    EXPECT_FALSE(BridgeClass::checkRewardedVideoCompleted());
    BridgeClass::callSetRewardedVideoCompleted();
    EXPECT_TRUE(BridgeClass::checkRewardedVideoCompleted());
}

TEST_F(AppShell, BackKeyOnTheTitleEndsThroughTheExitHook) {
    TarvelleApp app;
    app.launched();
    int status = -1;
    // Records the status where the real hook would end the test process. Starting from -1 tells a
    // hook that never ran from one called with 0.
    BridgeClass::setExitHook([&](int s) { status = s; });
    keyBackPopupAction = -1;
    BridgeClass::callBackOnKeyBack();
    // The checks come after one more frame, which lets the conductor act on the request to end.
    eng::conductor().frame(1.0 / 60);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(eng::conductor().ended());
}

}  // namespace
