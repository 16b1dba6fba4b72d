// The look of every character id: its sprite sheet, its animations with their drawing offsets, and the
// scaling, smoothing and facing its sheet needs.
#pragma once

#include <string>
#include <vector>

class Character;

class CharacterCatalogue {
public:
    // Runs the row whose id equals the character's id exactly; an id of no row gets nothing at all.
    // Only pico reads isPlayer, to pick its left and right poses.
    static void apply(Character& character, bool isPlayer);

    // Every id with a row, in catalogue order.
    static std::vector<std::string> ids();
};
