/*
 * Lays text out as glyph sprites in two ways that share lastSprite and lastWasSpace. addText
 * places the letters in one pass, measuring from the previous glyph's right edge; startTypedText
 * runs a timer whose steps go through typeNext to typeGlyph and keep their position in pen_. Both
 * work on the code points that doSplitWords puts in characters_. For a menu item, update also
 * moves the whole group towards its slot.
 */
#include "Alphabet.h"

#include "Paths.h"
#include "flixel/FlxG.h"
#include "flixel/math/FlxMath.h"
#include "openfl/text/TextLayout.h"

namespace {

constexpr double wordGap = 40;       // a space or hyphen between laid-out words
constexpr double typedSpacing = 3;   // between typed glyphs
constexpr double typedWordGap = 20;  // extra for a typed space
constexpr double plainIndent = 90;   // plain typed glyphs stand right of the bold positions
constexpr double typedRowHeight = 55;
constexpr double firstTypingDelay = 0.05;

std::string oneCharacter(char32_t character) {
    return openfl::text::encodeUtf8(std::u32string(1, character));
}

}  // namespace

Alphabet::Alphabet(double x, double y, const std::string& text, bool bold, bool typed)
    : flixel::group::FlxTypedSpriteGroup<flixel::FlxSprite>(x, y),
      text(text),
      _finalText(text),
      widthOfWords(flixel::FlxG::width),
      isBold(bold) {
    if (text.empty()) return;
    if (typed)
        startTypedText();
    else
        addText();
}

Alphabet::~Alphabet() {
    // The timer's callback holds a plain this pointer, so it must not fire once the object is
    // gone.
    if (typingTimer_) typingTimer_->cancel();
}

void Alphabet::destroy() {
    if (typingTimer_) typingTimer_->cancel();
    FlxTypedSpriteGroup::destroy();
}

void Alphabet::doSplitWords() {
    characters_ = openfl::text::decodeUtf8(_finalText);
    splitWords.clear();
    for (char32_t character : characters_) splitWords.push_back(oneCharacter(character));
}

double Alphabet::localRight(const flixel::FlxSprite& glyph) const {
    return glyph.x - flixel::FlxObject::x + glyph.width;
}

// The glyphs join the text together at the end, each placed in the text's own frame until then.
void Alphabet::addText() {
    doSplitWords();
    double pen = 0;
    std::vector<std::shared_ptr<flixel::FlxSprite>> glyphs;
    for (char32_t character : characters_) {
        if (character == U' ' || character == U'-') lastWasSpace = true;
        if (!AlphaCharacter::isLetter(character)) continue;
        // The first glyph of a call may follow one already in the group, whose x includes the
        // group's position; glyphs made in this call have not joined yet, so their x is still
        // local.
        if (lastSprite) pen = glyphs.empty() ? localRight(*lastSprite) : lastSprite->x + lastSprite->width;
        if (lastWasSpace) {
            pen += wordGap;
            lastWasSpace = false;
        }
        auto glyph = std::make_shared<AlphaCharacter>(pen, 0);
        const std::string letter = oneCharacter(character);
        if (isBold)
            glyph->createBold(letter);
        else
            glyph->createLetter(letter);
        glyphs.push_back(glyph);
        lastSprite = glyph;
    }
    addAll(glyphs);
}

void Alphabet::startTypedText() {
    _finalText = text;
    doSplitWords();
    pen_ = {};
    // Two running timers would advance the same pen.
    if (typingTimer_) typingTimer_->cancel();
    // An endless timer would come of zero loops.
    if (characters_.empty()) return;
    typingTimer_ = std::make_shared<flixel::util::FlxTimer>();
    typingTimer_->start(
        firstTypingDelay, [this](flixel::util::FlxTimer& timer) { typeNext(timer); },
        static_cast<int>(characters_.size()));
}

void Alphabet::typeNext(flixel::util::FlxTimer& timer) {
    if (pen_.index < characters_.size()) typeGlyph(characters_[pen_.index], pen_);
    // Skipped characters count too, so the timer's loop count matches the text's length.
    ++pen_.index;
    timer.time = flixel::FlxG::random.float_(0.04, 0.09);
}

void Alphabet::typeGlyph(char32_t character, TypingPen& pen) {
    if (character == U'\n') {
        yMulti += 1;
        xPosResetted = true;
        pen.x = 0;
        pen.row += 1;
    }
    if (character == U' ') lastWasSpace = true;
    if (!AlphaCharacter::isNumber(character) && !AlphaCharacter::isSymbol(character) &&
        !AlphaCharacter::isLetter(character))
        return;
    // The first glyph of a row adds no width. Otherwise the pen moves past the last glyph: after
    // one 40 wide at 0, the next stands at 43, or at 63 with a space between.
    if (lastSprite && !xPosResetted) {
        lastSprite->updateHitbox();
        pen.x += lastSprite->width + typedSpacing;
    } else {
        xPosResetted = false;
    }
    if (lastWasSpace) {
        pen.x += typedWordGap;
        lastWasSpace = false;
    }
    auto glyph = makeTypedGlyph(character, pen);
    if (flixel::FlxG::random.float_(0, 100) < 40)
        flixel::FlxG::sound.play(Paths::sound("GF_" + std::to_string(flixel::FlxG::random.int_(1, 4))));
    add(glyph);
    lastSprite = glyph;
}

std::shared_ptr<AlphaCharacter> Alphabet::makeTypedGlyph(char32_t character, const TypingPen& pen) {
    // Bold glyphs, digits and symbols start from this y, 55 on the first row and 110 on the
    // second; createLetter computes its own from row, which must therefore be set first.
    auto glyph = std::make_shared<AlphaCharacter>(pen.x, typedRowHeight * yMulti);
    glyph->row = pen.row;
    const std::string letter = oneCharacter(character);
    if (isBold) {
        glyph->createBold(letter);
        return glyph;
    }
    if (AlphaCharacter::isNumber(character))
        glyph->createNumber(letter);
    else if (AlphaCharacter::isSymbol(character))
        glyph->createSymbol(letter);
    else
        glyph->createLetter(letter);
    // Only the sprite moves; the pen stays free of the indent, so it does not add up from glyph to
    // glyph.
    glyph->x += plainIndent;
    return glyph;
}

// Each update closes 16 % of the way to the row's slot, whatever the frame's length.
void Alphabet::easeTowardsMenuSlot() {
    // Rows are 156 pixels apart (1.3 times 120), each 20 further right. On a screen 720 high the
    // slot for targetY 2 is x 130, y 657.6.
    const double scaledY = flixel::math::FlxMath::remapToRange(targetY, 0, 1, 0, 1.3);
    y = y + (scaledY * 120 + flixel::FlxG::height * 0.48 - y) * 0.16;
    x = x + (targetY * 20 + 90 - x) * 0.16;
}

void Alphabet::update(double elapsed) {
    if (isMenuItem) easeTowardsMenuSlot();
    FlxTypedSpriteGroup::update(elapsed);
}
