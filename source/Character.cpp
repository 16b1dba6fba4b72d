/*
 * The constructor lets the catalogue fill in the animations, then dances and mirrors a player's
 * sprite. Pose changes here go through playAnim, which also applies the pose's offset; update
 * times sung notes and calls dance when they have lasted long enough. danced remembers the side,
 * and for "gf" singing changes it too.
 */
#include "Character.h"

#include "CharacterCatalogue.h"
#include "Conductor.h"

namespace {

// Held notes last this many steps before an opponent goes back to dancing.
double holdSteps(const std::string& id) {
    return id == "dad" ? 6.1 : 4;
}

}  // namespace

Character::Character(double x, double y, const std::string& character, bool isPlayer)
    : flixel::FlxSprite(x, y), isPlayer(isPlayer), curCharacter(character) {
    antialiasing = true;
    // Comes first because dance needs the animations and the flip below inverts whatever flipX the
    // catalogue left.
    CharacterCatalogue::apply(*this, isPlayer);
    dance();
    if (isPlayer) {
        flipX = !flipX;
        if (!curCharacter.starts_with("bf")) swapPlayerSides();
    }
}

bool Character::currentAnimationFinished() const {
    const auto* current = animation.current();
    return current && current->finished;
}

bool Character::isCompanion() const {
    return curCharacter == "gf" || curCharacter == "gf-car" || curCharacter == "gf-christmas" ||
           curCharacter == "gf-limo" || curCharacter == "gf-pixel";
}

bool Character::dancesSideToSide() const {
    return isCompanion() || curCharacter == "spooky";
}

// A sheet drawn facing the player's way shows its right-hand pose on the left once flipped.
void Character::swapPlayerSides() {
    swapFramesIfBoth("singRIGHT", "singLEFT");
    if (animation.exists("singRIGHTmiss")) swapFramesIfBoth("singRIGHTmiss", "singLEFTmiss");
}

void Character::swapFramesIfBoth(const std::string& first, const std::string& second) {
    auto a = animation.getByName(first);
    auto b = animation.getByName(second);
    if (!a || !b) return;
    // Only the frames trade places; the names, and the offsets stored under them, stay put.
    auto framesOfA = a->frames();
    a->setFrames(b->frames());
    b->setFrames(std::move(framesOfA));
}

void Character::update(double elapsed) {
    // Boyfriend::update counts holdTimer itself, so counting here for its default "bf" would add
    // each frame twice.
    if (!curCharacter.starts_with("bf")) {
        if (currentAnimationName().starts_with("sing")) holdTimer += elapsed;
        // stepCrochet is in milliseconds, holdTimer in seconds. With steps of 125 ms, "dad"
        // returns to dancing after 0.7625 s, the others after 0.5 s.
        if (holdTimer >= Conductor::stepCrochet * holdSteps(curCharacter) * 0.001) {
            dance();
            holdTimer = 0;
        }
    }
    if (curCharacter == "gf" && currentAnimationName() == "hairFall" && currentAnimationFinished())
        playAnim("danceRight");
    flixel::FlxSprite::update(elapsed);
}

void Character::dance() {
    if (debugMode) return;
    if (!dancesSideToSide()) {
        playAnim("idle");
        return;
    }
    // A running hair animation is not cut short by a dance.
    if (isCompanion() && currentAnimationName().starts_with("hair")) return;
    danced = !danced;
    playAnim(danced ? "danceRight" : "danceLeft");
}

void Character::playAnim(const std::string& name, bool force, bool reversed, int frame) {
    animation.play(name, force, reversed, frame);
    // Uses find because operator[] would insert an entry, and presence in the map has a meaning.
    const auto stored = animOffsets.find(name);
    if (stored != animOffsets.end())
        offset.set(stored->second.first, stored->second.second);
    else
        offset.set(0, 0);
    if (curCharacter == "gf") followSingingSide(name);
}

// After singing to one side the companion next dances towards it; up and down repeat the last side.
void Character::followSingingSide(const std::string& name) {
    // dance flips danced before choosing, so true here leads to "danceLeft" next.
    if (name == "singLEFT")
        danced = true;
    else if (name == "singRIGHT")
        danced = false;
    if (name == "singUP" || name == "singDOWN") danced = !danced;
}

void Character::addOffset(const std::string& name, double x, double y) {
    animOffsets[name] = {x, y};
}
