// The nine things a player can ask of the game: four directions, reset, accept, back, pause, cheat.
#pragma once

#include <string>
#include <string_view>

enum class Control { UP = 0, LEFT, RIGHT, DOWN, RESET, ACCEPT, BACK, PAUSE, CHEAT };

// The upper-case word of a control ("UP", "ACCEPT"...).
std::string controlName(Control control);
// The control named by exactly that word; raises for any other text.
Control controlByName(std::string_view name);
