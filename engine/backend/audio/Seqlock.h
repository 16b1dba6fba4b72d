// A value one thread publishes and another reads without locks; a reader never sees half an update.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <type_traits>

namespace backend::audio {

// A counter guards the value: odd while store() is writing, even when it is whole. load() copies
// the words and tries again until it finds the same even count before and after. The writer never
// waits for a reader.
template <typename T>
class Seqlock {
    static_assert(std::is_trivially_copyable_v<T>);
    // Rounded up to whole 8-byte words: a 25-byte T takes (25 + 7) / 8 = 4.
    static constexpr std::size_t kWords = (sizeof(T) + 7) / 8;

public:
    Seqlock() { store(T{}); }

    // Only one thread may store.
    void store(const T& value) {
        std::array<std::uint64_t, kWords> words{};
        std::memcpy(words.data(), &value, sizeof(T));
        const std::uint64_t seq = sequence_.load(std::memory_order_relaxed);
        sequence_.store(seq + 1, std::memory_order_relaxed);
        // Keeps the odd count ahead of the words, so a reader that sees a new word also sees that
        // the count moved.
        std::atomic_thread_fence(std::memory_order_release);
        for (std::size_t i = 0; i < kWords; ++i) words_[i].store(words[i], std::memory_order_relaxed);
        sequence_.store(seq + 2, std::memory_order_release);
    }

    T load() const {
        std::array<std::uint64_t, kWords> words{};
        std::uint64_t before = 0;
        std::uint64_t after = 0;
        do {
            before = sequence_.load(std::memory_order_acquire);
            for (std::size_t i = 0; i < kWords; ++i) words[i] = words_[i].load(std::memory_order_relaxed);
            // Keeps the word reads ahead of the second look at the count.
            std::atomic_thread_fence(std::memory_order_acquire);
            after = sequence_.load(std::memory_order_relaxed);
        } while ((before & 1) != 0 || before != after);
        T value;
        std::memcpy(static_cast<void*>(&value), words.data(), sizeof(T));
        return value;
    }

private:
    std::atomic<std::uint64_t> sequence_{0};
    std::array<std::atomic<std::uint64_t>, kWords> words_{};
};

}  // namespace backend::audio
