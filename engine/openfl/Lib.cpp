/*
 * Defines the shared display root, which is null until assigned.
 */
#include "openfl/Lib.h"

namespace openfl {

std::shared_ptr<display::Sprite> Lib::current;

}  // namespace openfl
