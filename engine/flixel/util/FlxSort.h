// Comparison helpers for sorting groups (by y, by any value) in either order.
#pragma once

#include <memory>

namespace flixel::util {

class FlxSort {
public:
    static constexpr int ASCENDING = -1;
    static constexpr int DESCENDING = 1;

    // order when value1 < value2, -order when greater, 0 when equal (so ASCENDING puts the smaller first).
    static int byValues(int order, double value1, double value2) {
        if (value1 < value2) return order;
        if (value1 > value2) return -order;
        return 0;
    }
    // Objects by their y.
    template <class A, class B>
    static int byY(int order, const A& obj1, const B& obj2) {
        return byValues(order, obj1->y, obj2->y);
    }
};

}  // namespace flixel::util
