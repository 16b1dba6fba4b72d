// The Etterna mode switch.
#pragma once

#include <string>
#include <utility>

#include "Options/Option.h"

class EtternaModeOption : public Option {
public:
    explicit EtternaModeOption(std::string desc) { description = std::move(desc); }

    // Switches the save field "etternaMode".
    bool press() override;
    std::string updateDisplay() override;
};
