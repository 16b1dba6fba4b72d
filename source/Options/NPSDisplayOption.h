// The notes-per-second display switch.
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class NPSDisplayOption : public Option {
public:
    explicit NPSDisplayOption(std::string desc) { description = std::move(desc); }

    // Switches the save field "npsDisplay".
    bool press() override;
    std::string updateDisplay() override;
};
