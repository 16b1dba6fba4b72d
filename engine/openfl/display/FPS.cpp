/*
 * Counts frame times over a sliding second and draws the number as a textured quad in window
 * pixels. Counting happens in enterFrame and painting in render, so a hidden counter still keeps a
 * correct figure. The text image is kept between frames and painted again when the number changes.
 */
#include "openfl/display/FPS.h"

#include <chrono>

#include "backend/DrawList.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/graphics/FlxGraphic.h"
#include "flixel/text/TextPainter.h"
#include "openfl/text/Font.h"
#include "openfl/text/FontFace.h"
#include "openfl/text/TextLayout.h"

namespace openfl::display {

namespace {

constexpr int textSize = 12;
// The counter's own font when the game's default is not there (its file comes with the system's fonts).
const char* const fallbackFontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

std::int64_t nowMs() {
    if (flixel::FlxG::game) return flixel::FlxG::game->ticks();
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// The default family is tried first; the fallback file serves both when the family does not
// resolve and when its face does not load.
std::shared_ptr<text::FontFace> counterFont() {
    if (const auto resolved = text::Font::resolve(text::Font::kDefaultFamily))
        if (auto face = text::FontFace::cached(resolved->path)) return face;
    return text::FontFace::cached(fallbackFontFile);
}

}  // namespace

FPS::FPS(double x, double y, std::uint32_t color) : textColor(color) {
    this->x = x;
    this->y = y;
}

std::string FPS::text() const {
    return "FPS: " + std::to_string(currentFPS_);
}

void FPS::countFrame(std::int64_t ms) {
    // The window excludes a frame exactly one second old: with frames at 0, 500 and 1000, the call
    // at 1000 drops the first and counts 2.
    frameTimes_.push_back(ms);
    while (!frameTimes_.empty() && frameTimes_.front() <= ms - 1000) frameTimes_.pop_front();
    currentFPS_ = static_cast<int>(frameTimes_.size());
}

void FPS::refreshGraphic() {
    // Without a font graphic_ stays null, so the next draw tries again even if the number is the
    // same.
    if (currentFPS_ == shownFPS_ && graphic_) return;
    shownFPS_ = currentFPS_;
    const auto face = counterFont();
    if (!face) return;
    text::TextLayoutRequest request;
    request.text = text::decodeUtf8(text());
    request.styles = {text::GlyphStyle{textSize}};
    const auto layout = text::TextLayout::build(request, *face);
    // Painted white so that render can colour it through the vertices; a new textColor then needs
    // no new image.
    const auto image = flixel::text::TextPainter::paint(layout, {{0xFFFFFFFF}, {}}, *face);
    auto bitmap = std::make_shared<BitmapData>(image.width, image.height);
    for (int py = 0; py < image.height; ++py)
        for (int px = 0; px < image.width; ++px) bitmap->setPixel32(px, py, image.at(px, py));
    graphic_ = flixel::graphics::FlxGraphic::fromBitmapData(bitmap);
}

void FPS::enterFrame() {
    countFrame(nowMs());
    Sprite::enterFrame();
}

void FPS::render(RenderContext& context) {
    if (!visible || !context.renderer) return;
    refreshGraphic();
    if (!graphic_) return;
    // The quad has the image's own size, one texel to a window pixel, with texture coordinates
    // running from 0 to 1.
    const float left = static_cast<float>(x), top = static_cast<float>(y);
    const float right = left + graphic_->width(), bottom = top + graphic_->height();
    backend::Vertex corners[4] = {{left, top, 0, 0, 0, 0, 0, 0},
                                  {right, top, 1, 0, 0, 0, 0, 0},
                                  {right, bottom, 1, 1, 0, 0, 0, 0},
                                  {left, bottom, 0, 1, 0, 0, 0, 0}};
    // The mask drops a possible alpha byte from textColor; opacity is passed separately as 1.
    for (auto& corner : corners) backend::setVertexColor(corner, textColor & 0xFFFFFF, 1);
    backend::DrawList list;
    list.addQuad(graphic_, backend::Blend::Normal, false, nullptr, corners);
    context.renderer->drawWindow(list);
}

}  // namespace openfl::display
