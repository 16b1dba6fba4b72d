// One glyph of the bitmap font: a sprite on the glyph atlas that knows which atlas animation a character
// uses and where that glyph sits on its line.
#pragma once

#include <string>

#include "flixel/FlxSprite.h"

class AlphaCharacter : public flixel::FlxSprite {
public:
    // The characters the font can draw.
    static const std::string alphabet;
    static const std::string numbers;
    static const std::string symbols;

    // A glyph at (x, y) on the atlas, with no animation yet.
    AlphaCharacter(double x, double y);

    // The text row of a typed glyph, 0 for the first.
    int row = 0;

    // Each takes one character and plays its looping atlas animation.
    void createBold(const std::string& letter);
    // Plain letters stand on a common base line, 60 pixels lower per row.
    void createLetter(const std::string& letter);
    void createNumber(const std::string& letter);
    // Only . ' ? ! have glyphs; the full stop sits on the base line.
    void createSymbol(const std::string& letter);

    // Characters are code points; only those of the tables above count (letters in either case).
    static bool isLetter(char32_t character);
    static bool isNumber(char32_t character);
    static bool isSymbol(char32_t character);

    // A glyph with no frames of its own keeps its place in the line and draws nothing.
    void draw() override;
    bool blank() const { return blank_; }

private:
    void playGlyph(const std::string& letter, const std::string& prefix);
    bool blank_ = false;
};
