// The game's seedable random source (main thread only): whole numbers with both bounds included.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace flixel::math {

class FlxRandom {
public:
    FlxRandom();

    // The seed given last (or drawn from the clock at start); currentSeed is the generator's state.
    int initialSeed() const { return initialSeed_; }
    void setInitialSeed(int seed);
    std::uint64_t currentSeed() const { return state_; }
    void setCurrentSeed(std::uint64_t state) { state_ = state; }
    // Seeds again from the clock and returns the new seed.
    int resetInitialSeed();

    // A whole number in [min, max], both included; reversed bounds are swapped. Excluded values are
    // never returned; when every value is excluded the result is min.
    int int_(int min = 0, int max = 2147483647, const std::vector<int>* excludes = nullptr);
    // A number in [min, max).
    double float_(double min = 0, double max = 1);
    // float_(0, 100) < chance.
    bool bool_(double chance = 50);
    // A uniform pick from list[start..end] (end included; none means the last), or with weights a
    // weighted one; an empty list gives a default (null) value.
    template <class T>
    T getObject(const std::vector<T>& list, const std::vector<double>* weights = nullptr, int start = 0,
                std::optional<int> end = std::nullopt) {
        const auto index = pickIndex(static_cast<int>(list.size()), weights, start, end);
        return index ? list[static_cast<std::size_t>(*index)] : T{};
    }

private:
    std::uint64_t next();
    std::optional<int> pickIndex(int size, const std::vector<double>* weights, int start,
                                 std::optional<int> end);

    int initialSeed_ = 1;
    std::uint64_t state_ = 1;
};

}  // namespace flixel::math
