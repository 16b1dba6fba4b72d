// A text for UI panels: an FlxText a panel can hold beside its widgets.
#pragma once

#include "flixel/text/FlxText.h"

namespace flixel::addons::ui {

class FlxUIText : public text::FlxText {
public:
    using FlxText::FlxText;
};

}  // namespace flixel::addons::ui
