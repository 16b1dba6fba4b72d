#include "flixel/text/TextMarkup.h"

#include <algorithm>

namespace flixel::text {

MarkedText parseMarkup(const std::u32string& input, const std::vector<char32_t>& markers) {
    const auto isMarker = [&](char32_t c) {
        return std::find(markers.begin(), markers.end(), c) != markers.end();
    };
    // strippedIndex[i]: where input character i lands once the markers are gone.
    std::vector<std::size_t> strippedIndex(input.size() + 1, 0);
    MarkedText result;
    for (std::size_t i = 0; i < input.size(); ++i) {
        strippedIndex[i] = result.text.size();
        if (!isMarker(input[i])) result.text.push_back(input[i]);
    }
    strippedIndex[input.size()] = result.text.size();

    for (std::size_t rule = 0; rule < markers.size(); ++rule) {
        std::vector<std::size_t> positions;
        for (std::size_t i = 0; i < input.size(); ++i)
            if (input[i] == markers[rule]) positions.push_back(i);
        for (std::size_t k = 0; k < positions.size(); k += 2) {
            const std::size_t start = strippedIndex[positions[k] + 1];
            const std::size_t end =
                k + 1 < positions.size() ? strippedIndex[positions[k + 1]] : result.text.size();
            if (end > start) result.ranges.push_back({rule, start, end});
        }
    }
    return result;
}

}  // namespace flixel::text
