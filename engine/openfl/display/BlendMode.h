// How a drawn picture combines with what is already on screen.
#pragma once

namespace openfl::display {

enum class BlendMode { NORMAL, ADD, MULTIPLY, SCREEN };

}  // namespace openfl::display
