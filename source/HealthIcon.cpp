/*
 * Cuts a grid image into square cells and registers one still animation per character id. The
 * constructor plays the requested one, and update keeps the icon beside its tracked sprite when
 * there is one.
 */
#include "HealthIcon.h"

#include <vector>

#include "Paths.h"

namespace {

constexpr int cellSize = 150;

// Callers' frame numbers index this list, not the grid: for "gf", frame 1 shows cell 31. Rows may
// be shorter than three, as "senpai" has one cell and "bf-pixel" two.
struct IconRow {
    const char* id;
    std::vector<int> cells;  // normal, losing, winning
};

const std::vector<IconRow>& iconRows() {
    static const std::vector<IconRow> rows{
        {"bf", {0, 1, 29}},
        {"bf-car", {0, 1, 29}},
        {"bf-christmas", {0, 1, 29}},
        {"bf-pixel", {21, 21}},
        {"spooky", {2, 3, 2}},
        {"pico", {4, 5, 4}},
        {"mom", {6, 7, 6}},
        {"mom-car", {6, 7, 6}},
        {"tankman", {8, 9, 8}},
        {"face", {10, 11, 10}},
        {"dad", {12, 13, 12}},
        {"senpai", {22}},
        {"senpai-angry", {24, 25, 24}},
        {"spirit", {26, 27, 28}},
        {"bf-old", {14, 15, 14}},
        {"gf", {16, 31, 30}},
        {"parents-christmas", {17}},
        {"monster", {19, 20, 19}},
        {"monster-christmas", {19, 20, 19}},
    };
    return rows;
}

}  // namespace

HealthIcon::HealthIcon(const std::string& character, bool isPlayer) : flixel::FlxSprite(0, 0) {
    loadGraphic(Paths::image("iconGrid"), true, cellSize, cellSize);
    antialiasing = true;
    // The faces never advance by themselves: callers choose the frame.
    for (const auto& row : iconRows()) animation.add(row.id, row.cells, 0, false, isPlayer);
    animation.play(character);
    scrollFactor.set(0, 0);
}

void HealthIcon::update(double elapsed) {
    flixel::FlxSprite::update(elapsed);
    // A tracked sprite at x 100 with width 200 puts the icon at x 310.
    if (sprTracker) setPosition(sprTracker->x + sprTracker->width + 10, sprTracker->y - 30);
}
