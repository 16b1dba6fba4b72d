// The main-thread queue: work handed to the main thread from other threads, run once per frame.
#pragma once

#include <functional>

namespace lime::system {

// Queues a task for the main thread; safe from any thread.
void runOnMainThread(std::function<void()> task);

// Runs, in the order queued, every task queued before this call (tasks queued while draining wait for
// the next frame). Called by the frame loop once per frame, on the main thread.
void drainMainThreadQueue();

}  // namespace lime::system
