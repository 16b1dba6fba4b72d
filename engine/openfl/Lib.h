// The display root of the running application (Lib.current), where the game's Main is child 0.
#pragma once

#include <memory>

#include "openfl/display/DisplayObject.h"

namespace openfl {

class Lib {
public:
    // On the stage; set by the application when its window opens.
    static std::shared_ptr<display::Sprite> current;
};

}  // namespace openfl
