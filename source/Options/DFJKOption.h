// The switch between the DFJK keys and the WASD half of the keyboard for player one.
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "Controls.h"
#include "Options/Option.h"

class DFJKOption : public Option {
public:
    explicit DFJKOption(std::shared_ptr<Controls> controls) : controls(std::move(controls)) {}

    // The controls whose keys it changes.
    std::shared_ptr<Controls> controls;

    // Switches the save field "dfjk" and rebinds the keys to match.
    bool press() override;
    std::string updateDisplay() override;
};
