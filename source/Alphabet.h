// A line of text drawn in the bitmap font: laid out at once or typed glyph by glyph with little voice
// sounds, and, as a menu row, gliding towards its slot in a vertical list.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "AlphaCharacter.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/util/FlxTimer.h"

class Alphabet : public flixel::group::FlxTypedSpriteGroup<flixel::FlxSprite> {
public:
    // An empty text makes no glyph and starts no typing.
    Alphabet(double x, double y, const std::string& text = "", bool bold = false, bool typed = false);
    ~Alphabet() override;

    double delay = 0.05;
    bool paused = false;
    // The row's distance from the selected row of its menu.
    double targetY = 0;
    bool isMenuItem = false;
    std::string text;
    std::string _finalText;
    std::string _curText;
    double widthOfWords = 0;
    // Row multiplier of the typed layout: 1 on the first row, plus 1 per line feed.
    double yMulti = 1;
    std::shared_ptr<AlphaCharacter> lastSprite;
    // Typed: a line feed was met, so the next glyph starts its row.
    bool xPosResetted = false;
    // A gap is owed before the next glyph.
    bool lastWasSpace = false;
    // The text as one string per character (code point).
    std::vector<std::string> splitWords;
    bool isBold = false;
    std::string personTalking = "gf";

    // Lays out the letters at once; digits and symbols draw nothing here.
    void addText();
    void doSplitWords();
    // Types the text one character per step of a timer, 0.04 to 0.09 s apart.
    void startTypedText();

    void update(double elapsed) override;
    void destroy() override;

private:
    struct TypingPen {
        std::size_t index = 0;
        double x = 0;
        int row = 0;
    };
    void typeNext(flixel::util::FlxTimer& timer);
    void typeGlyph(char32_t character, TypingPen& pen);
    std::shared_ptr<AlphaCharacter> makeTypedGlyph(char32_t character, const TypingPen& pen);
    void easeTowardsMenuSlot();
    // The glyph's x within the text, whatever the text's own position.
    double localRight(const flixel::FlxSprite& glyph) const;

    std::u32string characters_;
    TypingPen pen_;
    std::shared_ptr<flixel::util::FlxTimer> typingTimer_;
};
