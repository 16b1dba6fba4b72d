// Deterministic random numbers for one asset, seeded from the asset's id.
#pragma once

#include <cstdint>
#include <string_view>

namespace assetgen {

class Rng {
public:
    explicit Rng(std::string_view seedText) : state_(hash(seedText)) {}

    static std::uint64_t hash(std::string_view text) {
        std::uint64_t h = 1469598103934665603ULL;  // FNV-1a
        for (unsigned char c : text) {
            h ^= c;
            h *= 1099511628211ULL;
        }
        return h;
    }

    std::uint64_t next() {  // splitmix64
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }

    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    // Uniform integer in [lo, hi].
    int intRange(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    bool chance(double p) { return unit() < p; }

private:
    std::uint64_t state_;
};

}  // namespace assetgen
