#include "backend/audio/DecoderThread.h"

#include <algorithm>
#include <chrono>

namespace backend::audio {

namespace {

constexpr std::int64_t kFramesPerTurn = 4096;
// How long the worker rests when every ring is full: well under what a ring holds.
constexpr auto kIdleRest = std::chrono::milliseconds(4);

}  // namespace

DecoderThread::DecoderThread() : worker_([this] { run(); }) {}

DecoderThread::~DecoderThread() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        stopping_ = true;
    }
    wakeUp_.notify_all();
    worker_.join();
}

void DecoderThread::serve(const std::shared_ptr<StreamSource>& source) {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        sources_.push_back(source);
    }
    wake();
}

void DecoderThread::wake() {
    {
        const std::lock_guard<std::mutex> hold(lock_);
        woken_ = true;
    }
    wakeUp_.notify_all();
}

void DecoderThread::run() {
    std::unique_lock<std::mutex> hold(lock_);
    while (!stopping_) {
        hold.unlock();
        const bool busy = fillRound();
        hold.lock();
        const auto wanted = [this] { return stopping_ || woken_; };
        if (sources_.empty()) {
            wakeUp_.wait(hold, wanted);  // nothing streams: sleep until something does
        } else if (!busy) {
            wakeUp_.wait_for(hold, kIdleRest, wanted);
        }
        woken_ = false;
    }
}

// One turn over every stream, each given a chunk; true when any of them took frames.
bool DecoderThread::fillRound() {
    std::vector<std::shared_ptr<StreamSource>> live;
    {
        const std::lock_guard<std::mutex> hold(lock_);
        std::erase_if(sources_, [](const std::weak_ptr<StreamSource>& s) { return s.expired(); });
        live.reserve(sources_.size());
        for (const auto& weak : sources_)
            if (auto source = weak.lock()) live.push_back(std::move(source));
    }
    bool busy = false;
    for (const auto& source : live) busy |= source->fill(kFramesPerTurn) > 0;
    return busy;
}

}  // namespace backend::audio
