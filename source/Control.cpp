/*
 * Converts between a control and its upper-case word through one table indexed by the enum's
 * value, so both must keep the same order: entry 4 is RESET in each.
 */
#include "Control.h"

#include <array>

#include "haxe/Exception.h"

namespace {
constexpr std::array<std::string_view, 9> kNames = {"UP",     "LEFT", "RIGHT", "DOWN", "RESET",
                                                    "ACCEPT", "BACK", "PAUSE", "CHEAT"};
}

std::string controlName(Control control) {
    return std::string(kNames[static_cast<std::size_t>(control)]);
}

Control controlByName(std::string_view name) {
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Control>(i);
    throw haxe::Exception("No such control: " + std::string(name));
}
