// Reads one note of a chart section: a list of its time in ms, its lane 0 to 7 and its hold length in ms.
#pragma once

#include "dynamic/Dynamic.h"

class ChartNote {
public:
    static haxe::Dynamic make(double time, int lane, double hold) {
        return haxe::Dynamic::array({time, lane, hold});
    }
    static double time(const haxe::Dynamic& note) { return note[0].toFloat(); }
    static int lane(const haxe::Dynamic& note) { return note[1].toInt(); }
    static double hold(const haxe::Dynamic& note) { return note[2].toFloat(); }
    // Left, down, up or right, whichever half the lane is on; a lane below 0 keeps its sign.
    static int direction(const haxe::Dynamic& note) { return lane(note) % 4; }
};
