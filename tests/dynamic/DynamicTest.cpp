/*
 * Checks how a Dynamic value reads as other types, how records and arrays store and share their
 * contents, and how Std turns text into numbers. The first test runs a table of values through the
 * four conversions; the others build small records or arrays, change them and look at the outcome.
 * Each test makes its own values, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dynamic/Dynamic.h"
#include "dynamic/Json.h"
#include "haxe/Std.h"

using haxe::Dynamic;

namespace {

// One row of the reading table: a value and what its four conversions must give. Rows are filled
// by position, so the order of the fields matters.
struct ReadingCase {
    const char* name;
    Dynamic value;
    bool asBool;
    int asInt;
    double asFloat;
    const char* asText;
};

// NaN is unequal even to itself, which is why the loop below tests for it with isnan.
const double kNaN = std::numeric_limits<double>::quiet_NaN();
const double kInf = std::numeric_limits<double>::infinity();

}  // namespace

TEST(DynamicReading, EveryKindReadsAsBoolIntFloatAndText) {
    const Dynamic record = Dynamic::record();
    // Only null, false, zero and NaN read as false; the empty string is true. Strings, arrays and
    // records read as 0, and "12" is not parsed. Floats lose their fraction toward zero and stop
    // at the ends of the int range. The lowest int is written as -2147483647 - 1 because
    // 2147483648 alone does not fit an int.
    const ReadingCase cases[] = {
        {"absent field", record.get("missing"), false, 0, 0, "null"},
        {"null", Dynamic(), false, 0, 0, "null"},
        {"true", Dynamic(true), true, 1, 1, "true"},
        {"false", Dynamic(false), false, 0, 0, "false"},
        {"int", Dynamic(42), true, 42, 42, "42"},
        {"negative int", Dynamic(-7), true, -7, -7, "-7"},
        {"zero", Dynamic(0), false, 0, 0, "0"},
        {"float", Dynamic(95.45), true, 95, 95.45, "95.45"},
        {"negative float truncates toward zero", Dynamic(-2.9), true, -2, -2.9, "-2.9"},
        {"whole float", Dynamic(150.0), true, 150, 150, "150"},
        {"huge float saturates", Dynamic(1e20), true, 2147483647, 1e20, "100000000000000000000"},
        {"huge negative saturates", Dynamic(-1e300), true, -2147483647 - 1, -1e300, "-1e+300"},
        {"infinity", Dynamic(kInf), true, 2147483647, kInf, "Infinity"},
        {"minus infinity", Dynamic(-kInf), true, -2147483647 - 1, -kInf, "-Infinity"},
        {"NaN", Dynamic(kNaN), false, 0, kNaN, "NaN"},
        {"tiny float", Dynamic(1e-7), true, 0, 1e-7, "1e-7"},
        {"small float", Dynamic(0.000001), true, 0, 0.000001, "0.000001"},
        {"string null", Dynamic("null"), true, 0, 0, "null"},
        {"empty string", Dynamic(""), true, 0, 0, ""},
        {"numeric string", Dynamic("12"), true, 0, 0, "12"},
        {"array", Dynamic::array({1, "a"}), true, 0, 0, "[1,a]"},
        {"record", record, true, 0, 0, "{}"},
    };
    for (const auto& c : cases) {
        // Names the row in a failure, since all rows share the same checks.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.value.toBool(), c.asBool);
        EXPECT_EQ(c.value.toInt(), c.asInt);
        if (std::isnan(c.asFloat))
            EXPECT_TRUE(std::isnan(c.value.toFloat()));
        else
            EXPECT_EQ(c.value.toFloat(), c.asFloat);
        EXPECT_EQ(c.value.toString(), c.asText);
    }
}

// The value decides for whole numbers: 2147483647 is the last int and 2147483648 the first float.
// A double stays a float even when whole, as 1.0 shows.
TEST(DynamicReading, WholeNumbersBeyond32BitsBecomeFloats) {
    EXPECT_TRUE(Dynamic(2147483647).isInt());
    EXPECT_TRUE(Dynamic(2147483648LL).isFloat());
    EXPECT_TRUE(Dynamic(-2147483648LL).isInt());
    EXPECT_TRUE(Dynamic(1.0).isFloat());
}

TEST(DynamicRecord, FieldsKeepInsertionOrderAndRewritesKeepTheirPlace) {
    Dynamic song = Dynamic::record();
    song.set("song", "Test");
    song.set("bpm", 150);
    song.set("speed", 1.5);
    // The second write changes the value to 120 but leaves bpm between song and speed.
    song.set("bpm", 120);
    EXPECT_EQ(song.fieldNames(), (std::vector<std::string>{"song", "bpm", "speed"}));
    EXPECT_EQ(song["bpm"].toInt(), 120);
    EXPECT_TRUE(song.has("speed"));
    EXPECT_FALSE(song.has("notes"));
    EXPECT_TRUE(song.remove("song"));
    EXPECT_EQ(song.fieldNames(), (std::vector<std::string>{"bpm", "speed"}));
}

TEST(DynamicRecord, LargeRecordsStayOrderedAndFindEveryField) {
    Dynamic scores = Dynamic::record();
    for (int i = 0; i < 100; ++i) scores.set("song" + std::to_string(i), i);
    // Later fields move up one place, so index 3 now holds song4, and song99 must still be found
    // by name from its new place.
    scores.remove("song3");
    // Rewriting an existing field adds none: 100 fields less the removed one stay 99.
    scores.set("song50", -1);
    EXPECT_EQ(scores.fields().size(), 99u);
    EXPECT_EQ(scores.fields()[3].first, "song4");
    EXPECT_EQ(scores["song50"].toInt(), -1);
    EXPECT_EQ(scores["song99"].toInt(), 99);
    EXPECT_FALSE(scores.has("song3"));
}

TEST(DynamicRecord, CopiesShareOneRecordAndOneArray) {
    Dynamic chart = Dynamic::record();
    Dynamic notes = Dynamic::array();
    chart.set("notes", notes);
    // Copying a Dynamic copies a handle, not the contents. The push and the set made through
    // editorView therefore show up in both `notes` and `chart`.
    Dynamic editorView = chart;
    editorView["notes"].push(Dynamic::record());
    editorView["notes"][0].set("mustHitSection", true);
    EXPECT_EQ(notes.length(), 1);
    EXPECT_TRUE(chart["notes"][0]["mustHitSection"].toBool());
    EXPECT_TRUE(chart == editorView);
    EXPECT_FALSE(chart == Dynamic::record());
}

TEST(DynamicArray, ReadsPastTheEndAreNullAndWritesExtendWithNulls) {
    Dynamic list = Dynamic::array({1, 2});
    EXPECT_TRUE(list[5].isNull());
    EXPECT_TRUE(list[-1].isNull());
    // Writing at 4 in a list of two fills places 2 and 3 with null and makes the length 5. A
    // negative index reads as null but cannot be written.
    list.setAt(4, "x");
    EXPECT_EQ(list.length(), 5);
    EXPECT_TRUE(list[3].isNull());
    EXPECT_EQ(list[4].toString(), "x");
    EXPECT_THROW(list.setAt(-1, 0), std::out_of_range);
}

// Reading is lenient and writing is strict: a field read from an int is null, while set() on null
// or push() on an int throws.
TEST(DynamicRecord, WritingIntoSomethingThatIsNoRecordRaises) {
    EXPECT_THROW(Dynamic().set("x", 1), std::runtime_error);
    EXPECT_THROW(Dynamic(3).push(1), std::runtime_error);
    EXPECT_TRUE(Dynamic(3)["x"].isNull());
}

TEST(DynamicText, RecordsHoldingThemselvesPrintWithoutEndlessRecursion) {
    Dynamic loop = Dynamic::record();
    loop.set("self", loop);
    // Text for people is cut off with "..." at some depth, but JSON has no way to write the cycle,
    // so stringify() throws instead.
    EXPECT_NE(loop.toString().find("..."), std::string::npos);
    EXPECT_THROW(haxe::Json::stringify(loop), std::runtime_error);
    loop.remove("self");  // breaks the cycle so the record is freed
}

TEST(Std, ParseIntAndParseFloat) {
    using haxe::Std;
    // Leading spaces are skipped, a sign is taken, and reading stops at the first character that
    // is no digit. Numbers out of range stop at the nearest int.
    EXPECT_EQ(Std::parseInt("  42abc"), 42);
    EXPECT_EQ(Std::parseInt("-17"), -17);
    EXPECT_EQ(Std::parseInt("+5"), 5);
    EXPECT_EQ(Std::parseInt("99999999999"), 2147483647);
    EXPECT_EQ(Std::parseInt("-99999999999"), -2147483647 - 1);
    // No digits gives an empty optional, which keeps failure apart from a real 0. In "- 1" the
    // space parts the sign from its digit.
    EXPECT_FALSE(Std::parseInt("abc").has_value());
    EXPECT_FALSE(Std::parseInt("").has_value());
    EXPECT_FALSE(Std::parseInt("- 1").has_value());
    EXPECT_EQ(Std::parseFloat(" 1.5x"), 1.5);
    EXPECT_EQ(Std::parseFloat("-2e3"), -2000);
    EXPECT_EQ(Std::parseFloat("1e999"), std::numeric_limits<double>::infinity());
    // parseFloat() has no optional to return, so NaN marks text without a number; a number too
    // large becomes infinity.
    EXPECT_TRUE(std::isnan(Std::parseFloat("x1")));
    EXPECT_TRUE(std::isnan(Std::parseFloat("")));
    EXPECT_EQ(Std::toInt(-3.99), -3);
}
