/*
 * Checks the JSON parser and writer against each other and against exact text. The reading tests
 * parse literals and look at value kinds, field order and error positions. The writing tests build
 * Dynamic values, and several parse the written text again, because whatever the writer accepts
 * has to be readable. Both sides share the nesting limit Json::kMaxDepth.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "dynamic/Json.h"

using haxe::Dynamic;
using haxe::Json;
using haxe::JsonError;
using namespace std::string_view_literals;

// A point makes a float even of a whole value, so 1.5e2 is a float while 1e2, without one, is the
// int 100. Whole numbers outside 32 bits, such as 2147483648, become floats too.
TEST(JsonReading, NumbersWithAPointAreFloatsWholeNumbersThatFitAreInts) {
    const Dynamic read = Json::parse(
        R"({"a":1,"b":1.0,"c":2147483648,"d":-2147483648,"e":1e2,"f":1.5e2,"g":12345678901234567890123,"h":-0})");
    EXPECT_TRUE(read["a"].isInt());
    EXPECT_TRUE(read["b"].isFloat());
    EXPECT_TRUE(read["c"].isFloat());
    EXPECT_TRUE(read["d"].isInt());
    EXPECT_TRUE(read["e"].isInt());
    EXPECT_EQ(read["e"].toInt(), 100);
    EXPECT_TRUE(read["f"].isFloat());
    EXPECT_TRUE(read["g"].isFloat());
    EXPECT_TRUE(read["h"].isInt());
}

TEST(JsonReading, RecordsKeepFileOrderAndARepeatedNameKeepsFirstPlaceLastValue) {
    const Dynamic read = Json::parse(R"({"z":1,"a":2,"z":3,"extra":{"k":[true,null,"s"]}})");
    EXPECT_EQ(read.fieldNames(), (std::vector<std::string>{"z", "a", "extra"}));
    EXPECT_EQ(read["z"].toInt(), 3);
    EXPECT_TRUE(read["extra"]["k"][1].isNull());
    EXPECT_EQ(read["extra"]["k"][2].toString(), "s");
}

// Lines and columns count from 1 and name the place where reading stopped. Input that ends early
// is reported one past its last character: "[1,2" at column 5, and the unfinished "nul" after
// three spaces at column 7.
TEST(JsonReading, ErrorsCarryLineAndColumn) {
    struct Case {
        // A view carries its length, and the sv suffix keeps the bytes after a NUL; a plain char
        // pointer would end there.
        std::string_view text;
        int line, column;
    } const cases[] = {
        {"{\n  \"a\": 1,\n  \"b\" 2\n}", 3, 7},
        {"", 1, 1},
        {"[1,2", 1, 5},
        {"{\"a\":1} x", 1, 9},
        {"\n\n   nul", 3, 7},
        // A NUL byte ends nothing: what follows it is not dropped unread.
        {"123\0"sv, 1, 4},
        {"{\"a\":1}\n\0garbage"sv, 2, 1},
        {"[1,\0 2]"sv, 1, 4},
        {"\"a\0b\""sv, 1, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            Json::parse(c.text);
            // Reached only when parse() accepted the bad text.
            ADD_FAILURE() << "parsed";
        } catch (const JsonError& error) {
            EXPECT_EQ(error.line(), c.line) << error.what();
            EXPECT_EQ(error.column(), c.column) << error.what();
            EXPECT_NE(std::string(error.what()).find("line " + std::to_string(c.line)), std::string::npos);
        }
    }
}

TEST(JsonReading, NestingBeyond256IsAnErrorAt256ItReads) {
    const std::string ok = std::string(256, '[') + std::string(256, ']');
    EXPECT_NO_THROW(Json::parse(ok));
    const std::string deep = "\n" + std::string(257, '[') + std::string(257, ']');
    try {
        Json::parse(deep);
        ADD_FAILURE() << "parsed";
    } catch (const JsonError& error) {
        EXPECT_EQ(error.line(), 2);
        EXPECT_EQ(error.column(), 257);
    }
    // The depth limit has to stop this long before 100000 levels are opened.
    EXPECT_THROW(Json::parse(std::string(100000, '[')), JsonError);
}

TEST(JsonReading, RejectsBadUtf8AndBareControlCharacters) {
    EXPECT_THROW(Json::parse("\"\xff\""), JsonError);
    // Here C++ turns \n into a real newline, which JSON forbids inside a string; in the raw
    // literal below it stays an escape and is allowed.
    EXPECT_THROW(Json::parse("\"a\nb\""), JsonError);
    EXPECT_EQ(Json::parse(R"("\u00e9\n")").toString(), "\xc3\xa9\n");
    // The escaped NUL is part of the string, so the comparison needs the view's full length of 3.
    EXPECT_EQ(Json::parse(R"("a\u0000b")").toString(), "a\0b"sv);
}

TEST(JsonWriting, CompactInRecordOrderWithFloatsMarkedAndNonFiniteAsNull) {
    Dynamic song = Dynamic::record();
    song.set("song", "Te\"st\n");
    song.set("bpm", 150);
    song.set("speed", 2.0);
    song.set("offset", 95.45);
    song.set("bad", std::numeric_limits<double>::quiet_NaN());
    song.set("far", -std::numeric_limits<double>::infinity());
    song.set("big", 1e21);
    song.set("notes", Dynamic::array({Dynamic::array({0, 1, 0.5})}));
    song.set("nothing", Dynamic());
    EXPECT_EQ(Json::stringify(song),
              R"({"song":"Te\"st\u000a","bpm":150,"speed":2.0,"offset":95.45,"bad":null,"far":null,)"
              R"("big":1e+21,"notes":[[0,1,0.5]],"nothing":null})");
}

TEST(JsonWriting, RoundTripKeepsIntAndFloatApart) {
    const char* text = R"({"a":1,"b":1.0,"c":-0.0,"d":3000000000.0,"e":1e-7,"f":0.1,"g":[],"h":{}})";
    const Dynamic read = Json::parse(text);
    EXPECT_EQ(Json::stringify(read), text);
    const Dynamic again = Json::parse(Json::stringify(read));
    EXPECT_TRUE(again["b"].isFloat());
    // -0.0 equals 0.0, so only the sign bit shows that the minus survived.
    EXPECT_TRUE(std::signbit(again["c"].toFloat()));
}

namespace {

// `levels` arrays, one inside the other, the innermost holding `inside` (nothing when null).
Dynamic nested(int levels, const Dynamic& inside) {
    // The innermost array is already one level, so the loop starts at 1: nested(3, 1) gives
    // [[[1]]].
    Dynamic value = inside.isNull() ? Dynamic::array() : Dynamic::array({inside});
    for (int level = 1; level < levels; ++level) value = Dynamic::array({value});
    return value;
}

}  // namespace

// Only arrays count toward the depth here: a number inside the deepest allowed array changes
// nothing.
TEST(JsonWriting, WritesAsDeepAsItReadsAndNoDeeper) {
    struct Case {
        int levels;
        Dynamic inside;
        bool written;
    } const cases[] = {
        {Json::kMaxDepth, Dynamic(), true},
        {Json::kMaxDepth, 1, true},
        {Json::kMaxDepth + 1, Dynamic(), false},
        {Json::kMaxDepth + 1, 1, false},
    };
    for (const auto& c : cases) {
        const Dynamic value = nested(c.levels, c.inside);
        if (c.written)
            EXPECT_NO_THROW(Json::parse(Json::stringify(value))) << c.levels;
        else
            EXPECT_THROW(Json::stringify(value), std::runtime_error)
                << c.levels << ": it would not read back";
    }
}

TEST(JsonWriting, BytesThatAreNoUtf8AreReplacedSoTheTextReadsBack) {
    // The literals are split because a hex escape takes every hex digit after it, and b is one.
    const std::string written =
        Json::stringify(Dynamic(std::string("a\xff"
                                            "b\xe2\x82")));
    // Each bad byte becomes its own U+FFFD (EF BF BD): one for FF and two for the unfinished pair
    // E2 82.
    EXPECT_EQ(written,
              "\"a\xef\xbf\xbd"
              "b\xef\xbf\xbd\xef\xbf\xbd\"");
    EXPECT_NO_THROW(Json::parse(written));
}
