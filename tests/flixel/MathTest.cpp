/*
 * Pins down number helpers whose exact results matter: remapping and rounding, random draws and
 * their bounds, packed colours, a rectangle's text, and the fit of the game's logical size to a
 * stage. Exact comparison is used where the last bit or the rounding direction is the point, and
 * EXPECT_DOUBLE_EQ where a tiny difference is harmless. The random tests fix the seed, so a run
 * can be repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "flixel/FlxGame.h"
#include "flixel/math/FlxMath.h"
#include "flixel/math/FlxRandom.h"
#include "flixel/math/FlxRect.h"
#include "flixel/util/FlxColor.h"

using flixel::math::FlxMath;
using flixel::math::FlxRandom;

TEST(FlxMath, RemapKeepsItsOrderOfOperationsAndRoundingIsHalfUp) {
    // (v - start1) * ((stop2 - start2) / (stop1 - start1)): the quotient first.
    const double expected = 0 + (0.3 - 0) * ((1.0 - 0) / (0.7 - 0));
    // Compared exactly, since multiplying before dividing may round differently in the last bit.
    EXPECT_EQ(FlxMath::remapToRange(0.3, 0, 0.7, 0, 1), expected);
    EXPECT_DOUBLE_EQ(FlxMath::remapToRange(5, 0, 10, 100, 200), 150);
    EXPECT_EQ(FlxMath::roundDecimal(1.2345, 2), 1.23);
    // Half goes up towards positive infinity, so -1.5 becomes -1, not -2.
    EXPECT_EQ(FlxMath::roundDecimal(-1.5, 0), -1);
    EXPECT_EQ(FlxMath::roundDecimal(2.5, 0), 3);
    EXPECT_EQ(FlxMath::bound(5, 0, 3), 3);
    EXPECT_EQ(FlxMath::bound(-5, 0, 3), 0);
    EXPECT_EQ(FlxMath::lerp(10, 20, 0.25), 12.5);
}

TEST(FlxRandom, WholeNumbersIncludeBothBoundsAndHonourExcludes) {
    FlxRandom random;
    random.setInitialSeed(42);
    std::set<int> seen;
    // Enough draws for both end values to turn up with this seed.
    for (int i = 0; i < 2000; ++i) seen.insert(random.int_(3, 1));  // reversed bounds are swapped
    EXPECT_EQ(seen, (std::set<int>{1, 2, 3}));

    const std::vector<int> excluded{2};
    for (int i = 0; i < 500; ++i) EXPECT_NE(random.int_(1, 3, &excluded), 2);
    const std::vector<int> everything{1, 2, 3};
    // With the whole range excluded there is nothing valid to draw; the call still ends and gives
    // 1, the lower bound.
    EXPECT_EQ(random.int_(1, 3, &everything), 1);
    EXPECT_EQ(random.int_(7, 7), 7);
    // The full default range does not overflow.
    for (int i = 0; i < 100; ++i) EXPECT_GE(random.int_(), 0);
}

TEST(FlxRandom, FloatsStayBelowMaxAndSeedsRepeat) {
    // Both generators must make the same calls in the same order, or their sequences drift apart.
    FlxRandom a, b;
    a.setInitialSeed(7);
    b.setInitialSeed(7);
    for (int i = 0; i < 1000; ++i) {
        const double value = a.float_(2, 3);
        EXPECT_GE(value, 2);
        EXPECT_LT(value, 3);
        EXPECT_EQ(value, b.float_(2, 3));
    }
    // The argument is a chance in percent, so 0 cannot succeed and 100 cannot fail.
    EXPECT_FALSE(a.bool_(0));
    EXPECT_TRUE(a.bool_(100));
    // An empty list gives a default-made element instead of an index out of range.
    EXPECT_EQ(a.getObject(std::vector<std::string>{}), "");
    EXPECT_EQ(a.getObject(std::vector<int>{9}), 9);
    // Weights match the items by index; only the second has any, so 2 is the sole possible result.
    const std::vector<double> weights{0, 1, 0};
    for (int i = 0; i < 50; ++i) EXPECT_EQ(a.getObject(std::vector<int>{1, 2, 3}, &weights), 2);
}

TEST(FlxRect, PrintsItsFieldsInShortestForm) {
    EXPECT_EQ(flixel::math::FlxRect(0, 1.5, 1280, 720).toString(), "(x: 0 | y: 1.5 | w: 1280 | h: 720)");
}

TEST(FlxColor, ChannelsAndConstants) {
    using flixel::util::FlxColor;
    const FlxColor color = FlxColor::fromRGB(0x12, 0x34, 0x56, 0x78);
    // The arguments run red, green, blue, alpha, but alpha is packed into the top byte.
    EXPECT_EQ(static_cast<std::uint32_t>(color), 0x78123456u);
    EXPECT_EQ(color.red(), 0x12);
    EXPECT_EQ(color.alpha(), 0x78);
    EXPECT_EQ(static_cast<std::uint32_t>(FlxColor::WHITE), 0xFFFFFFFFu);
}

// The start-up fits the logical size to the stage once: zoom = min of the ratios, sides rounded up.
TEST(FlxGame, LogicalSizeFitsTheStage) {
    struct Case {
        int stageW, stageH;
        double zoom;
        int width, height;
    };
    // For 1000x720 the ratios are 0.78125 and 1; the smaller is the zoom, and 720 / 0.78125 =
    // 921.6 rounds up to 922. For 2560x1080 the zoom is 1.5, and 2560 / 1.5 = 1706.7 gives 1707.
    const Case cases[] = {
        {1280, 720, 1, 1280, 720},       {1920, 1080, 1.5, 1280, 720},        {1600, 720, 1, 1600, 720},
        {1000, 720, 0.78125, 1280, 922}, {1366, 768, 768.0 / 720, 1281, 720}, {2560, 1080, 1.5, 1707, 720},
        {800, 600, 0.625, 1280, 960},    {1318, 738, 1.025, 1286, 721},
    };
    for (const auto& c : cases) {
        const auto fitted = flixel::FlxGame::fitLogicalSize(c.stageW, c.stageH, 1280, 720);
        SCOPED_TRACE(std::to_string(c.stageW) + "x" + std::to_string(c.stageH));
        EXPECT_DOUBLE_EQ(fitted.zoom, c.zoom);
        EXPECT_EQ(fitted.width, c.width);
        EXPECT_EQ(fitted.height, c.height);
    }
    // A stage without width would make the zoom 0 and the division meaningless, so the asked-for
    // size comes back at zoom 1.
    const auto empty = flixel::FlxGame::fitLogicalSize(0, 720, 1280, 720);
    EXPECT_EQ(empty.zoom, 1);
    EXPECT_EQ(empty.width, 1280);
    EXPECT_EQ(empty.height, 720);
}
