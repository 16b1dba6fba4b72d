/*
 * Turns one 64-bit state into whole numbers, fractions, coin flips and list indexes. Every draw
 * goes through next(), which advances the state, so the same seed and the same sequence of calls
 * repeat the same results. A call may use more than one step, or none when no choice is left.
 */
#include "flixel/math/FlxRandom.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace flixel::math {

FlxRandom::FlxRandom() {
    resetInitialSeed();
}

void FlxRandom::setInitialSeed(int seed) {
    initialSeed_ = seed;
    // Going through 32 unsigned bits keeps a negative seed from sign-extending: -1 becomes
    // 0xFFFFFFFF, not 64 set bits.
    state_ = static_cast<std::uint64_t>(static_cast<std::uint32_t>(seed));
}

int FlxRandom::resetInitialSeed() {
    const auto now = std::chrono::steady_clock::now().time_since_epoch().count();
    // The mask clears the sign bit, so clock seeds are never negative.
    setInitialSeed(static_cast<int>(static_cast<std::uint32_t>(now ^ (now >> 32)) & 0x7FFFFFFF));
    return initialSeed_;
}

// splitmix64: every state is valid, so any seed (0 too) gives a full-quality sequence.
std::uint64_t FlxRandom::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

int FlxRandom::int_(int min, int max, const std::vector<int>* excludes) {
    if (min > max) std::swap(min, max);
    std::vector<std::int64_t> skipped;
    if (excludes) {
        for (int value : *excludes)
            if (value >= min && value <= max) skipped.push_back(value);
        std::sort(skipped.begin(), skipped.end());
        skipped.erase(std::unique(skipped.begin(), skipped.end()), skipped.end());
    }
    // Counted in 64 bits because the full int range holds 4294967296 values, too many for an int.
    const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min + 1);
    const std::uint64_t choices = span - skipped.size();
    if (choices == 0) return min;
    // Rejection sampling keeps every value equally likely.
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % choices;
    std::uint64_t draw = next();
    while (draw >= limit) draw = next();
    std::int64_t value = static_cast<std::int64_t>(min) + static_cast<std::int64_t>(draw % choices);
    // Shifts the draw past each excluded value, which needs them sorted and free of duplicates.
    // For 1 to 5 without 2 and 3, a remainder of 1 gives 2, then 3, then 4.
    for (std::int64_t skip : skipped)
        if (value >= skip) ++value;
    return static_cast<int>(value);
}

double FlxRandom::float_(double min, double max) {
    // The top 53 bits fill a double's precision exactly, giving a unit in [0, 1).
    const double unit = static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0);
    const double value = min + unit * (max - min);
    // Rounding in the line above can land on max, so the result steps back to keep max excluded.
    return (value >= max && max > min) ? std::nextafter(max, min) : value;
}

bool FlxRandom::bool_(double chance) {
    return float_(0, 100) < chance;
}

std::optional<int> FlxRandom::pickIndex(int size, const std::vector<double>* weights, int start,
                                        std::optional<int> end) {
    if (size <= 0) return std::nullopt;
    const int last = std::clamp(end.value_or(size - 1), 0, size - 1);
    const int first = std::clamp(start, 0, last);
    if (!weights || weights->empty()) return int_(first, last);
    double total = 0;
    for (int i = first; i <= last && i < static_cast<int>(weights->size()); ++i)
        total += std::max(0.0, (*weights)[static_cast<std::size_t>(i)]);
    if (!(total > 0)) return int_(first, last);
    // Walks the weights until the roll is used up: with weights 1 and 3, a roll of 1.5 leaves 0.5,
    // then -2.5, so the second index wins. Negative weights count as 0, as do entries without a
    // weight.
    double roll = float_(0, total);
    for (int i = first; i <= last && i < static_cast<int>(weights->size()); ++i) {
        roll -= std::max(0.0, (*weights)[static_cast<std::size_t>(i)]);
        if (roll < 0) return i;
    }
    return last;
}

}  // namespace flixel::math
