/*
 * Checks the parser that removes marker characters and reports coloured ranges as half-open index
 * pairs into the stripped text. Each range also carries the index of its rule in the marker list.
 */
#include <gtest/gtest.h>

#include "flixel/text/TextMarkup.h"

using flixel::text::parseMarkup;

TEST(TextMarkup, PairsBoundRangesAndEveryMarkerIsStripped) {
    const auto marked = parseMarkup(U"Rating: !FC! // Misses: 0", {U'!', U'-'});
    EXPECT_EQ(marked.text, U"Rating: FC // Misses: 0");
    ASSERT_EQ(marked.ranges.size(), 1u);
    EXPECT_EQ(marked.ranges[0].rule, 0u);
    EXPECT_EQ(marked.text.substr(marked.ranges[0].start, marked.ranges[0].end - marked.ranges[0].start),
              U"FC");
}

TEST(TextMarkup, AnUnpairedMarkerOpensARangeToTheEndAndLeavesTheText) {
    // A score of -10 meets the "-" rule: the minus sign is a marker, stripped, and colours to the end.
    const auto marked = parseMarkup(U"Rating: -S- // Score: -10 // x", {U'!', U'-'});
    EXPECT_EQ(marked.text, U"Rating: S // Score: 10 // x");
    // The first two dashes pair up around the S; the third has no partner and opens the second
    // range.
    ASSERT_EQ(marked.ranges.size(), 2u);
    EXPECT_EQ(marked.text.substr(marked.ranges[0].start, 1), U"S");
    EXPECT_EQ(marked.ranges[1].start, marked.text.find(U"10"));
    EXPECT_EQ(marked.ranges[1].end, marked.text.size());
}

TEST(TextMarkup, RulesInterleaveAndIndexTheStrippedText) {
    const auto marked = parseMarkup(U"a<b@c<d@e", {U'<', U'@'});
    EXPECT_EQ(marked.text, U"abcde");
    ASSERT_EQ(marked.ranges.size(), 2u);
    // The two rules overlap without closing each other: "<" stands before b and before d, giving 1
    // to 3, and "@" before c and before e, giving 2 to 4.
    EXPECT_EQ(marked.ranges[0].start, 1u);  // "bc"
    EXPECT_EQ(marked.ranges[0].end, 3u);
    EXPECT_EQ(marked.ranges[1].start, 2u);  // "cd"
    EXPECT_EQ(marked.ranges[1].end, 4u);
    // A pair with nothing between its markers yields no range.
    EXPECT_TRUE(parseMarkup(U"!!", {U'!'}).ranges.empty());
}
