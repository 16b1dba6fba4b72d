// A list of listeners called in the order they were added when the signal is dispatched.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace flixel::util {

template <typename... Args>
class FlxTypedSignal {
public:
    using Listener = std::function<void(Args...)>;
    // What add returns; remove takes it back.
    using Handle = std::uint64_t;

    Handle add(Listener listener) {
        const Handle handle = ++lastHandle_;
        listeners_.push_back({handle, std::move(listener)});
        return handle;
    }

    void remove(Handle handle) {
        std::erase_if(listeners_, [&](const Entry& entry) { return entry.handle == handle; });
    }

    void removeAll() { listeners_.clear(); }

    bool has(Handle handle) const {
        return std::any_of(listeners_.begin(), listeners_.end(),
                           [&](const Entry& e) { return e.handle == handle; });
    }

    // Listeners added or removed by a listener take effect from the next dispatch.
    void dispatch(Args... args) {
        const auto snapshot = listeners_;
        for (const auto& entry : snapshot)
            if (entry.listener) entry.listener(args...);
    }

    std::size_t size() const { return listeners_.size(); }

private:
    struct Entry {
        Handle handle;
        Listener listener;
    };
    std::vector<Entry> listeners_;
    Handle lastHandle_ = 0;
};

using FlxSignal = FlxTypedSignal<>;
template <typename T>
using FlxSignal1 = FlxTypedSignal<T>;

}  // namespace flixel::util
