#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <thread>
#include <vector>

#include "lime/system/MainThread.h"

TEST(MainThread, TasksFromOtherThreadsRunInOrderAndLateTasksWaitForTheNextDrain) {
    std::vector<int> ran;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i) lime::system::runOnMainThread([&ran, i] { ran.push_back(i); });
    });
    worker.join();
    lime::system::runOnMainThread([&] {
        ran.push_back(99);
        lime::system::runOnMainThread([&] { ran.push_back(100); });
    });
    lime::system::drainMainThreadQueue();
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 99}));
    lime::system::drainMainThreadQueue();
    EXPECT_EQ(ran.back(), 100);
}

// A worker still handing work over while the process ends (a load in flight at quit) must not touch a
// queue the exit handlers already took apart; the sanitizer run sees it if it does. The handler below
// is registered before the queue exists, so it runs after anything the queue registered for itself.
TEST(MainThreadDeathTest, WorkHandedOverWhileTheProcessEndsIsDroppedSafely) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            static std::atomic<int> stage{0};  // 1 first task queued, 2 process ending, 3 second queued
            std::atexit([] {
                stage = 2;
                while (stage != 3) std::this_thread::yield();
            });
            std::thread([] {
                lime::system::runOnMainThread([] {});
                stage = 1;
                while (stage != 2) std::this_thread::yield();
                lime::system::runOnMainThread([] {});
                stage = 3;
            }).detach();
            while (stage != 1) std::this_thread::yield();
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}
