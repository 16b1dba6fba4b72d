// Finds the ranges that one-character markers enclose and strips every marker from the text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace flixel::text {

struct MarkedRange {
    std::size_t rule = 0;   // index of the marker among those given
    std::size_t start = 0;  // in the stripped text
    std::size_t end = 0;    // one past the last character
};

struct MarkedText {
    std::u32string text;  // the input with every marker character removed
    std::vector<MarkedRange> ranges;
};

// For each marker in order, its occurrences pair up in order, each pair bounding a range; an unpaired
// last one opens a range to the end. Ranges come rule by rule, in text order.
MarkedText parseMarkup(const std::u32string& input, const std::vector<char32_t>& markers);

}  // namespace flixel::text
