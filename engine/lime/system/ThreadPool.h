// The worker threads that read files for asset loads, so the main thread never waits on the disk.
#pragma once

#include <functional>

namespace lime::system {

class ThreadPool {
public:
    // Runs the work on one of a few worker threads; tasks may run side by side. The threads are
    // started on first use, are detached and never delay exit.
    static void run(std::function<void()> work);
};

}  // namespace lime::system
