/*
 * Collects boxes and sprites in the draw list of a private camera, then copies them into an
 * overlay list. Choose the placement before adding anything, since box converts coordinates with
 * the view's settings at that moment, and a later change does not move what is already listed.
 */
#include "flixel/ui/OverlayPainter.h"

#include "flixel/FlxG.h"

namespace flixel::ui {

OverlayPainter::OverlayPainter() : view_(0, 0, 0, 0, 1) {
    placeOnScreen();
}

void OverlayPainter::placeAs(const FlxCamera& camera) {
    view_.x = camera.x;
    view_.y = camera.y;
    view_.width = camera.width;
    view_.height = camera.height;
    view_.zoom = camera.zoom;
    view_.scroll.copyFrom(camera.scroll);
}

void OverlayPainter::placeOnScreen() {
    view_.x = view_.y = 0;
    view_.width = FlxG::width;
    view_.height = FlxG::height;
    view_.zoom = 1;
    view_.scroll.set(0, 0);
}

void OverlayPainter::box(double x, double y, double w, double h, std::uint32_t argb) {
    const double left = view_.screenX(x, 0), top = view_.screenY(y, 0);
    view_.drawList.addRect(float(left), float(top), float(w * view_.zoom), float(h * view_.zoom), argb);
}

void OverlayPainter::sprite(const FlxSprite& sprite) {
    sprite.drawOnCamera(view_);
}

void OverlayPainter::paintInto(backend::DrawList& overlay) {
    const auto& from = view_.drawList;
    for (const auto& batch : from.batches)
        for (std::uint32_t q = batch.firstQuad; q < batch.firstQuad + batch.quadCount; ++q) {
            // Each quad owns four consecutive vertices, so quad 3 starts at vertex 12.
            const backend::Vertex* v = &from.vertices[std::size_t(q) * 4];
            const backend::Vertex corners[4] = {v[0], v[1], v[2], v[3]};
            overlay.addQuad(batch.texture, batch.blend, batch.smooth, batch.shader, corners);
        }
    // Emptied so that the next call does not paint the same quads again.
    view_.drawList.clear();
}

}  // namespace flixel::ui
