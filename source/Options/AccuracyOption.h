// The accuracy display switch.
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class AccuracyOption : public Option {
public:
    explicit AccuracyOption(std::string desc) { description = std::move(desc); }

    // Switches the save field "accuracyDisplay".
    bool press() override;
    std::string updateDisplay() override;
};
