// The menus' shown score, brought a share of the way to the stored one each frame.
#pragma once

#include <algorithm>
#include <climits>
#include <cmath>

class ScoreCountUp {
public:
    // The next shown score: `share` of the gap closed, rounded down, and the target itself once within
    // 10. Worked in double: between a hostile saved score and the one shown the gap can be wider than an
    // int.
    static int next(int shown, int target, double share) {
        const double wanted = target;
        const double step = std::floor(shown + (wanted - shown) * share);
        return std::abs(step - wanted) <= 10
                   ? target
                   : static_cast<int>(std::clamp(step, double{INT_MIN}, double{INT_MAX}));
    }
};
