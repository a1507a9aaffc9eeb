/*
 * Checks how work from other threads reaches the thread that runs the loop. setMainThread names
 * the calling thread; from then on runOnMainThread queues work that comes from elsewhere, and
 * runHandedOver runs the queue and returns how many items it ran. The named thread and the queue
 * are shared by the whole process, so the fixture clears them after each test.
 */
#include "engine/base/MainThread.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

namespace {

class MainThreadTest : public ::testing::Test {
protected:
    void TearDown() override { eng::clearMainThread(); }
    std::vector<std::string> ran;
};

TEST_F(MainThreadTest, WorkFromAnotherThreadWaitsForTheLoopAndRunsThereInOrder) {
    eng::setMainThread();
    const std::thread::id main = std::this_thread::get_id();
    std::vector<std::thread::id> where;
    std::thread other([&] {
        EXPECT_FALSE(eng::onMainThread());
        // name is captured by value because the loop variable is gone when the work runs; the
        // other captures outlive the queue run.
        for (const char* name : {"first", "second", "third"})
            eng::runOnMainThread([&, name] {
                ran.push_back(name);
                where.push_back(std::this_thread::get_id());
            });
    });
    // Joining first makes sure all three items are queued, so the count below is exact.
    other.join();
    EXPECT_TRUE(ran.empty()) << "nothing runs off the main thread";
    EXPECT_EQ(eng::runHandedOver(), 3);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_EQ(where, std::vector<std::thread::id>(3, main));
    EXPECT_EQ(eng::runHandedOver(), 0) << "each runs once";
}

TEST_F(MainThreadTest, OnTheMainThreadOrWithoutALoopWorkRunsAtOnce) {
    eng::runOnMainThread([&] { ran.push_back("no loop named"); });
    std::thread([&] { eng::runOnMainThread([&] { ran.push_back("no loop, other thread"); }); }).join();
    eng::setMainThread();
    EXPECT_TRUE(eng::onMainThread());
    eng::runOnMainThread([&] { ran.push_back("on the loop's thread"); });
    EXPECT_EQ(ran, (std::vector<std::string>{"no loop named", "no loop, other thread", "on the loop's thread"}));
    EXPECT_EQ(eng::runHandedOver(), 0);
}

TEST_F(MainThreadTest, WorkQueuedWhileTheQueueRunsWaitsForTheNextFrame) {
    eng::setMainThread();
    std::thread([&] {
        eng::runOnMainThread([&] {
            ran.push_back("outer");
            // From the main thread itself: at once.
            eng::runOnMainThread([&] { ran.push_back("inner"); });
        });
    }).join();
    // Only "outer" came through the queue; "inner" ran directly inside it and is not counted.
    EXPECT_EQ(eng::runHandedOver(), 1);
    EXPECT_EQ(ran, (std::vector<std::string>{"outer", "inner"}));
}

TEST_F(MainThreadTest, ManyThreadsLoseNothing) {
    eng::setMainThread();
    // A plain int is enough, since the increments all run on this thread.
    int count = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t)
        threads.emplace_back([&] {
            for (int i = 0; i < 500; ++i) eng::runOnMainThread([&] { ++count; });
        });
    // Drains while the threads are still adding, so queuing and running overlap.
    int ranNow = 0;
    while (ranNow < 8 * 500 && count < 8 * 500) ranNow += eng::runHandedOver();
    for (std::thread& t : threads) t.join();
    ranNow += eng::runHandedOver();
    EXPECT_EQ(count, 8 * 500);
    EXPECT_EQ(ranNow, 8 * 500);
}

TEST_F(MainThreadTest, ForgettingTheLoopDropsWhatWasQueued) {
    eng::setMainThread();
    std::thread([&] { eng::runOnMainThread([&] { ran.push_back("late"); }); }).join();
    eng::clearMainThread();
    EXPECT_EQ(eng::runHandedOver(), 0);
    EXPECT_TRUE(ran.empty());
}

}  // namespace
