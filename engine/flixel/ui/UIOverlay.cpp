/*
 * Collects sprites while the screen draws and replays them into the overlay in the order they were
 * added, once per usable camera. The first sprite of a batch registers paintTopLayer as the hook;
 * painting empties the list, so the next batch registers again.
 */
#include "flixel/ui/UIOverlay.h"

#include <vector>

#include "flixel/FlxG.h"
#include "flixel/system/FlxHooks.h"
#include "flixel/ui/OverlayPainter.h"

namespace flixel::ui {

namespace {

struct TopLayer {
    std::uint64_t step = 0;
    std::vector<std::shared_ptr<const FlxSprite>> sprites;
    OverlayPainter painter;
};

TopLayer& topLayer() {
    static TopLayer layer;
    return layer;
}

void paintTopLayer(backend::DrawList& screen) {
    auto& layer = topLayer();
    for (const auto& sprite : layer.sprites)
        for (const auto& camera : sprite->drawCameras()) {
            if (!camera || !camera->visible || !camera->exists) continue;
            layer.painter.placeAs(*camera);
            layer.painter.sprite(*sprite);
            layer.painter.paintInto(screen);
        }
    layer.sprites.clear();
}

}  // namespace

void UIOverlay::drawOnTop(const FlxSprite& sprite) {
    auto& layer = topLayer();
    if (layer.step != FlxG::stepCount()) {
        layer.sprites.clear();  // a frame drawn without the overlay (no renderer) leaves nothing behind
        layer.step = FlxG::stepCount();
    }
    if (layer.sprites.empty()) system::FlxHooks::onScreenOverlay("flixel.ui.UIOverlay", paintTopLayer);
    // Shared ownership keeps the sprite alive until painting; shared_from_this needs a sprite that
    // a shared_ptr already owns.
    layer.sprites.push_back(std::static_pointer_cast<const FlxSprite>(sprite.shared_from_this()));
}

}  // namespace flixel::ui
