// The entry that starts the offset test song.
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class OffsetMenu : public Option {
public:
    explicit OffsetMenu(std::string desc) { description = std::move(desc); }

    // Loads the chart "offsetTest" and enters song play on it; a chart that cannot be read raises
    // before the song selection changes.
    bool press() override;
    std::string updateDisplay() override { return "Time your offset"; }
};
