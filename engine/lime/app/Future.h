// A value that arrives later (a loaded library, a sound), with handlers that run on the main thread.
#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "lime/system/MainThread.h"
#include "lime/system/ThreadPool.h"

namespace lime::app {

template <typename T>
class Promise;

template <typename T>
class Future {
public:
    using CompleteHandler = std::function<void(const T&)>;
    using ErrorHandler = std::function<void(const std::string&)>;

    // A future nobody has completed yet (a promise completes it).
    Future() : state_(std::make_shared<State>()) {}

    static Future withValue(T value) {
        Future made;
        made.state_->value = std::move(value);
        return made;
    }

    static Future withError(std::string message) {
        Future made;
        made.state_->error = std::move(message);
        return made;
    }

    // Runs the work on a worker thread; its result, or the text of what it raised, completes the future
    // later on the main thread (through the main-thread queue).
    static Future run(std::function<T()> work);

    bool isComplete() const { return state_->value.has_value(); }
    bool isError() const { return state_->error.has_value(); }
    // The value of a completed future; raises otherwise.
    const T& value() const {
        if (!isComplete()) throw std::logic_error("The future has no value");
        return *state_->value;
    }
    const std::string& errorMessage() const {
        static const std::string none;
        return isError() ? *state_->error : none;
    }

    // A handler attached to a finished future runs at once, inside this call; otherwise it runs when the
    // future completes. What a handler raises propagates to whoever completed the future.
    const Future& onComplete(CompleteHandler handler) const {
        if (!handler) return *this;
        if (isComplete())
            handler(*state_->value);
        else if (!isError())
            state_->completeHandlers.push_back(std::move(handler));
        return *this;
    }

    const Future& onError(ErrorHandler handler) const {
        if (!handler) return *this;
        if (isError())
            handler(*state_->error);
        else if (!isComplete())
            state_->errorHandlers.push_back(std::move(handler));
        return *this;
    }

private:
    friend class Promise<T>;

    struct State {
        std::optional<T> value;
        std::optional<std::string> error;
        std::vector<CompleteHandler> completeHandlers;
        std::vector<ErrorHandler> errorHandlers;
    };
    std::shared_ptr<State> state_;

    bool isSettled() const { return isComplete() || isError(); }

    void settleWithValue(T value) const {
        if (isSettled()) return;
        state_->value = std::move(value);
        auto handlers = std::exchange(state_->completeHandlers, {});
        state_->errorHandlers.clear();
        for (auto& handler : handlers) handler(*state_->value);
    }

    void settleWithError(std::string message) const {
        if (isSettled()) return;
        state_->error = std::move(message);
        auto handlers = std::exchange(state_->errorHandlers, {});
        state_->completeHandlers.clear();
        for (auto& handler : handlers) handler(*state_->error);
    }
};

// The writing end of a future. Complete it on the main thread.
template <typename T>
class Promise {
public:
    Future<T> future;

    bool isComplete() const { return future.isComplete(); }
    bool isError() const { return future.isError(); }

    // The first outcome counts; later ones are ignored.
    void complete(T value) const { future.settleWithValue(std::move(value)); }
    void error(std::string message) const { future.settleWithError(std::move(message)); }

    // Completes this promise the way `other` completes (at once when it already has).
    void completeWith(const Future<T>& other) const {
        const Future<T> target = future;
        other.onComplete([target](const T& value) { target.settleWithValue(value); });
        other.onError([target](const std::string& message) { target.settleWithError(message); });
    }
};

template <typename T>
Future<T> Future<T>::run(std::function<T()> work) {
    Promise<T> promise;
    lime::system::ThreadPool::run([promise, work = std::move(work)] {
        try {
            auto result = std::make_shared<T>(work());
            lime::system::runOnMainThread([promise, result] { promise.complete(std::move(*result)); });
        } catch (const std::exception& failure) {
            std::string message = failure.what();
            lime::system::runOnMainThread([promise, message] { promise.error(message); });
        } catch (...) {
            lime::system::runOnMainThread([promise] { promise.error("unknown error"); });
        }
    });
    return promise.future;
}

}  // namespace lime::app
