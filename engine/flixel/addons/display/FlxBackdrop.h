// A sprite repeated along one or both axes so it covers every camera's view, wrapping as it moves.
#pragma once

#include <memory>
#include <string>

#include "flixel/FlxSprite.h"

namespace flixel::addons::display {

class FlxBackdrop : public FlxSprite {
public:
    // scrollX/Y are the scroll factors; space is left between copies. A non-repeating axis shows one copy.
    explicit FlxBackdrop(const std::string& graphicId, double scrollX = 1, double scrollY = 1,
                         bool repeatX = true, bool repeatY = true, int spaceX = 0, int spaceY = 0);
    explicit FlxBackdrop(std::shared_ptr<graphics::FlxGraphic> graphic, double scrollX = 1,
                         double scrollY = 1, bool repeatX = true, bool repeatY = true, int spaceX = 0,
                         int spaceY = 0);

    bool repeatX, repeatY;
    int spaceX, spaceY;

    void draw() override;

private:
    void drawTiles(FlxCamera& camera);
};

}  // namespace flixel::addons::display
