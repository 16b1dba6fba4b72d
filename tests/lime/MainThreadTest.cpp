#include <gtest/gtest.h>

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
