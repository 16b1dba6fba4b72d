/*
 * Checks that listeners hear in the order added, that remove takes the handle add returned, and
 * that adding during a dispatch works.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flixel/util/FlxSignal.h"

using flixel::util::FlxSignal;
using flixel::util::FlxSignal1;

TEST(FlxSignal, DispatchesInOrderAndRemoveTakesAListenerOut) {
    std::vector<std::string> heard;
    FlxSignal1<std::string> signal;
    signal.add([&](std::string s) { heard.push_back("a" + s); });
    const auto b = signal.add([&](std::string s) { heard.push_back("b" + s); });
    signal.dispatch("1");
    signal.remove(b);
    signal.dispatch("2");
    EXPECT_EQ(heard, (std::vector<std::string>{"a1", "b1", "a2"}));

    FlxSignal plain;
    int calls = 0;
    plain.dispatch();  // nobody listening
    plain.add([&] {
        ++calls;
        // Both listeners raise the same counter, so a count of 2 would mean the new one ran too
        // early.
        plain.add([&] { ++calls; });  // heard from the next dispatch on
    });
    plain.dispatch();
    EXPECT_EQ(calls, 1);
}
