/*
 * Follows an outcome from a promise to the handlers on its future: directly, through a second
 * promise that follows the first, and from a worker thread back to the main thread. An outcome is
 * set once, and handlers may be added before or after it. Values and errors take separate
 * handlers, while an exception thrown by a handler goes back to the caller that made it run.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>

#include "lime/app/Future.h"
#include "support/TempFolder.h"

using lime::app::Future;
using lime::app::Promise;

TEST(Future, HandlersWaitForCompletionAndLateHandlersRunAtOnce) {
    Promise<int> promise;
    std::vector<int> seen;
    promise.future.onComplete([&](int value) { seen.push_back(value); });
    EXPECT_TRUE(seen.empty());
    promise.complete(5);
    promise.complete(6);  // the first outcome counts
    promise.error("too late");
    // The future already holds 5, so this handler runs inside onComplete and pushes 50. A 60 here
    // would mean the second complete had replaced the first value.
    promise.future.onComplete([&](int value) { seen.push_back(value * 10); });
    EXPECT_EQ(seen, (std::vector<int>{5, 50}));
    EXPECT_FALSE(promise.isError());
    EXPECT_EQ(Future<int>::withValue(3).value(), 3);
}

TEST(Future, CompleteWithFollowsAnotherFutureAndErrorsReachOnlyErrorHandlers) {
    Promise<std::string> source, follower;
    follower.completeWith(source.future);
    std::string message;
    bool completed = false;
    follower.future.onComplete([&](const std::string&) { completed = true; });
    follower.future.onError([&](const std::string& text) { message = text; });
    source.error("no such library");
    EXPECT_EQ(message, "no such library");
    EXPECT_FALSE(completed);
    EXPECT_THROW(follower.future.value(), std::logic_error);
}

TEST(Future, WorkOnAWorkerCompletesOnTheMainThreadAndItsErrorsBecomeMessages) {
    const auto mainThread = std::this_thread::get_id();
    std::thread::id workedOn, completedOn;
    auto result = Future<int>::run([&] {
        workedOn = std::this_thread::get_id();
        return 42;
    });
    result.onComplete([&](int) { completedOn = std::this_thread::get_id(); });
    std::string failure;
    Future<int>::run([]() -> int {
        throw std::runtime_error("disk on fire");
    }).onError([&](const std::string& text) { failure = text; });
    // The two workers may finish in either order, so the wait needs both results before the thread
    // ids and the message are compared.
    ASSERT_TRUE(testsupport::drainUntil([&] { return result.isComplete() && !failure.empty(); }));
    EXPECT_NE(workedOn, mainThread);
    EXPECT_EQ(completedOn, mainThread);
    EXPECT_EQ(failure, "disk on fire");
}

TEST(Future, WhatAHandlerRaisesReachesWhoeverCompletedTheFuture) {
    Promise<int> promise;
    promise.future.onComplete([](int) { throw std::runtime_error("Missing library: week7"); });
    EXPECT_THROW(promise.complete(1), std::runtime_error);
    // The earlier throw did not undo the completion: the future still holds its value, so this
    // handler runs during registration and its exception leaves onComplete itself.
    EXPECT_THROW(promise.future.onComplete([](int) { throw std::runtime_error("again"); }),
                 std::runtime_error);
}
