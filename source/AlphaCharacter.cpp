/*
 * Turns one character into an atlas animation. The create methods build the atlas name for a
 * letter, digit or symbol and pass it to playGlyph, which registers the animation under the
 * character itself, starts it and measures the hitbox. A character without frames ends up blank,
 * and draw then skips it.
 */
#include "AlphaCharacter.h"

#include "Paths.h"
#include "haxe/StringTools.h"

namespace {

constexpr double framesPerSecond = 24;

bool inTable(const std::string& table, char32_t character) {
    // The range check comes before the cast: U+0161 would otherwise narrow to 0x61 and pass for
    // "a".
    return character < 0x80 && table.find(static_cast<char>(character)) != std::string::npos;
}

char32_t lowerAscii(char32_t character) {
    return character >= U'A' && character <= U'Z' ? character - U'A' + U'a' : character;
}

}  // namespace

const std::string AlphaCharacter::alphabet = "abcdefghijklmnopqrstuvwxyz";
const std::string AlphaCharacter::numbers = "1234567890";
const std::string AlphaCharacter::symbols = "|~#$%()*+-:;<=>@[]^_.,'!?";

AlphaCharacter::AlphaCharacter(double x, double y) : flixel::FlxSprite(x, y) {
    setFrames(Paths::getSparrowAtlas("alphabet"));
    antialiasing = true;
}

bool AlphaCharacter::isLetter(char32_t character) {
    return inTable(alphabet, lowerAscii(character));
}

bool AlphaCharacter::isNumber(char32_t character) {
    return inTable(numbers, character);
}

bool AlphaCharacter::isSymbol(char32_t character) {
    return inTable(symbols, character);
}

void AlphaCharacter::playGlyph(const std::string& letter, const std::string& prefix) {
    animation.addByPrefix(letter, prefix, framesPerSecond);
    animation.play(letter);
    updateHitbox();
    // Without frames for it the sprite would show the atlas's first frame.
    blank_ = !animation.getByName(letter);
}

void AlphaCharacter::draw() {
    if (!blank_) flixel::FlxSprite::draw();
}

void AlphaCharacter::createBold(const std::string& letter) {
    playGlyph(letter, haxe::StringTools::toUpperCase(letter) + " bold");
}

void AlphaCharacter::createLetter(const std::string& letter) {
    const bool capital = haxe::StringTools::toLowerCase(letter) != letter;
    playGlyph(letter, letter + " " + (capital ? "capital" : "lowercase"));
    // Replaces the constructor's y, so bottom edges meet at 110 on row 0 and 170 on row 1. It
    // needs the height playGlyph has just measured, and row set beforehand.
    y = 110 - height;
    y += row * 60;
}

void AlphaCharacter::createNumber(const std::string& letter) {
    playGlyph(letter, letter);
}

void AlphaCharacter::createSymbol(const std::string& letter) {
    if (letter == "!") {
        playGlyph(letter, "exclamation point");
    } else if (letter == "'") {
        playGlyph(letter, "apostraphie");
    } else if (letter == ".") {
        playGlyph(letter, "period");
        y += 50;
    } else if (letter == "?") {
        playGlyph(letter, "question mark");
    } else {
        // The typed layout still advances by this glyph's width, so the box is measured although
        // nothing is drawn.
        updateHitbox();
        blank_ = true;
    }
}
