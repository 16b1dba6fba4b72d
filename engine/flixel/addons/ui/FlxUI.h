// A named panel of widgets (a tab's content): widgets stand relative to it and draw in the order added.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "flixel/FlxSprite.h"
#include "flixel/group/FlxSpriteGroup.h"

namespace flixel::addons::ui {

class FlxUITabMenu;

class FlxUI : public group::FlxTypedSpriteGroup<FlxSprite> {
public:
    // The panel keeps no layout data; `tabMenu` is the tab box it is meant for. Its widgets' events reach
    // the screen the same way whatever box holds the panel.
    explicit FlxUI(std::nullptr_t data = nullptr, const std::shared_ptr<FlxUITabMenu>& tabMenu = nullptr)
        : tabMenu_(tabMenu) {
        (void)data;
    }

    std::string name;
    std::shared_ptr<FlxUITabMenu> tabMenu() const { return tabMenu_.lock(); }

private:
    std::weak_ptr<FlxUITabMenu> tabMenu_;
};

}  // namespace flixel::addons::ui
