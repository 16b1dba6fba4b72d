/*
 * Adds every portrait's animation from one shared sheet to the sprite, then plays the one named by
 * `character`.
 */
#include "MenuCharacter.h"

#include "Paths.h"

namespace {

struct Portrait {
    const char* animation;
    const char* prefix;
    bool looped;
};

// The first text is the name that play takes, the second the frame prefix in the sheet. bfConfirm
// does not loop, so it stops on its last frame.
constexpr Portrait kPortraits[] = {
    {"bf", "BF idle dance white", true},
    {"bfConfirm", "BF HEY!!", false},
    {"gf", "GF Dancing Beat WHITE", true},
    {"dad", "Dad idle dance BLACK LINE", true},
    {"spooky", "spooky dance idle BLACK LINES", true},
    {"pico", "Pico Idle Dance", true},
    {"mom", "Mom Idle BLACK LINES", true},
    {"parents-christmas", "Parent Christmas Idle", true},
    {"senpai", "SENPAI idle Black Lines", true},
};

}  // namespace

MenuCharacter::MenuCharacter(double x, const std::string& character) : FlxSprite(x, 0), character(character) {
    setFrames(Paths::getSparrowAtlas("campaign_menu_UI_characters"));
    for (const auto& portrait : kPortraits)
        animation.addByPrefix(portrait.animation, portrait.prefix, 24, portrait.looped);
    animation.play(character);
    // Comes after play, so the hitbox fits the chosen portrait's frame.
    updateHitbox();
}
