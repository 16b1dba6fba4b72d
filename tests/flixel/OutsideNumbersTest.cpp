/*
 * Feeds NaN, infinities and huge numbers into fields set by name and into colour channels, where a
 * plain cast from double to int would be undefined. Whole-number fields stop at the ends of int,
 * colours keep their low bits, and unit channels stop at 0 and 255. Sprites and sprite groups take
 * the same values, so the group's own handling of writes is covered too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "dynamic/Json.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/util/FlxColor.h"
#include "headless/HeadlessHost.h"

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kMost = std::numeric_limits<int>::max(), kLeast = std::numeric_limits<int>::min();

}  // namespace

TEST(OutsideNumbers, WholeFieldsTakeAnyNumberCheckedAndColoursKeepTheirBits) {
    headless::HeadlessHost host(nullptr);
    // The same value is read in two ways. As an ID it is cut towards zero and held within int; as
    // a colour it wraps to 32 bits. So 4294901760 gives the largest int but still the red
    // 0xFF0000, and -3.5 becomes -3, whose low 24 bits are 0xFFFFFD.
    struct Case {
        double value;
        int id;
        std::uint32_t rgb;  // a tint keeps only these bits
    };
    const Case cases[] = {
        {std::nan(""), 0, 0},
        {kInf, kMost, 0},
        {-kInf, kLeast, 0},
        {1e300, kMost, 0},  // a multiple of 2^32: no colour bits left
        {-1e300, kLeast, 0},
        {4294901760.0, kMost, 0xFF0000},     // 0xFFFF0000
        {-16711936.0, -16711936, 0x00FF00},  // 0xFF00FF00 as a signed Int
        {12.9, 12, 12},
        {-3.5, -3, 0xFFFFFD},
    };
    for (const Case& c : cases) {
        flixel::FlxSprite sprite;
        flixel::FlxSpriteGroup group;
        // Goes through the base pointer, so a group's own version of setField has to answer.
        for (flixel::FlxSprite* target : {&sprite, static_cast<flixel::FlxSprite*>(&group)}) {
            EXPECT_TRUE(target->setField("ID", c.value));
            EXPECT_TRUE(target->setField("color", c.value));
            EXPECT_EQ(target->ID, c.id) << c.value;
            EXPECT_EQ(target->color.value() & 0xFFFFFF, c.rgb) << c.value;
        }
    }
}

TEST(OutsideNumbers, AJsonRecordWrittenFieldByFieldStaysInRange) {
    headless::HeadlessHost host(nullptr);
    const haxe::Dynamic record =
        haxe::Json::parse(R"({"ID": 1e300, "color": -1e300, "x": -1e300, "alpha": 1e300, "flipX": 1e300})");
    flixel::FlxSprite sprite;
    // Every name must be accepted, whatever order the record lists them in.
    for (const auto& name : record.fieldNames()) EXPECT_TRUE(sprite.setField(name, record[name].toFloat()));
    EXPECT_EQ(sprite.ID, kMost);
    EXPECT_EQ(sprite.color.value() & 0xFFFFFF, 0u);
    // x is a double and keeps the huge value; only the narrower fields are limited.
    EXPECT_EQ(sprite.x, -1e300);
    EXPECT_TRUE(sprite.flipX);
}

TEST(OutsideNumbers, ColourChannelsFromUnitsStopAtTheirEnds) {
    struct Case {
        double unit;
        int channel;
    };
    // 0.5 * 255 = 127.5 rounds up to 128. NaN compares false with both limits, so it needs an
    // answer of its own, which is 0.
    for (const Case& c : {Case{std::nan(""), 0}, Case{kInf, 255}, Case{-kInf, 0}, Case{1e300, 255},
                          Case{-1e300, 0}, Case{0.5, 128}}) {
        const auto colour = flixel::util::FlxColor::fromRGBFloat(c.unit, c.unit, c.unit, c.unit);
        EXPECT_EQ(colour.red(), c.channel) << c.unit;
        EXPECT_EQ(colour.alpha(), c.channel) << c.unit;
    }
}
