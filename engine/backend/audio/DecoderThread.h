// The worker that keeps every stream's ring filled ahead of the mixer.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "backend/audio/StreamSource.h"

namespace backend::audio {

class DecoderThread {
public:
    DecoderThread();
    ~DecoderThread();
    DecoderThread(const DecoderThread&) = delete;
    DecoderThread& operator=(const DecoderThread&) = delete;

    // The stream is served until the last owner lets it go.
    void serve(const std::shared_ptr<StreamSource>& source);
    // Wakes the worker at once (after a stream started somewhere new).
    void wake();

private:
    void run();
    bool fillRound();

    std::mutex lock_;
    std::condition_variable wakeUp_;
    std::vector<std::weak_ptr<StreamSource>> sources_;
    bool stopping_ = false;
    bool woken_ = false;
    std::thread worker_;
};

}  // namespace backend::audio
