/*
 * Turns SDL key events into the codes the game uses, and converts those codes to and from names. A
 * key is looked up by the symbol the layout gives it, then by its physical position if that symbol
 * is unknown. Several SDL keys may share one code, so the mapping can't be reversed to find which
 * key was pressed. The name table is built once at static initialization, the symbol table on
 * first use.
 */
#include "flixel/input/keyboard/FlxKey.h"

#include <SDL2/SDL_keycode.h>
#include <SDL2/SDL_scancode.h>

#include <unordered_map>

#include "flixel/input/FlxCodeNames.h"

namespace flixel::input::keyboard {

namespace {

// Irregular names are listed by hand; the digits, letters and function keys are added by loops
// that rely on their codes being consecutive in the enum. Inserting a code inside one of those
// runs would shift the names after it.
std::map<int, std::string> buildNames() {
    std::map<int, std::string> names = {
        {FlxKey::BACKSPACE, "BACKSPACE"},
        {FlxKey::TAB, "TAB"},
        {FlxKey::ENTER, "ENTER"},
        {FlxKey::WINDOWS, "WINDOWS"},
        {FlxKey::SHIFT, "SHIFT"},
        {FlxKey::CONTROL, "CONTROL"},
        {FlxKey::ALT, "ALT"},
        {FlxKey::CAPSLOCK, "CAPSLOCK"},
        {FlxKey::ESCAPE, "ESCAPE"},
        {FlxKey::SPACE, "SPACE"},
        {FlxKey::PAGEUP, "PAGEUP"},
        {FlxKey::PAGEDOWN, "PAGEDOWN"},
        {FlxKey::END, "END"},
        {FlxKey::HOME, "HOME"},
        {FlxKey::LEFT, "LEFT"},
        {FlxKey::UP, "UP"},
        {FlxKey::RIGHT, "RIGHT"},
        {FlxKey::DOWN, "DOWN"},
        {FlxKey::PRINTSCREEN, "PRINTSCREEN"},
        {FlxKey::INSERT, "INSERT"},
        {FlxKey::DELETE, "DELETE"},
        {FlxKey::MENU, "MENU"},
        {FlxKey::NUMPADMULTIPLY, "NUMPADMULTIPLY"},
        {FlxKey::NUMPADPLUS, "NUMPADPLUS"},
        {FlxKey::NUMPADMINUS, "NUMPADMINUS"},
        {FlxKey::NUMPADPERIOD, "NUMPADPERIOD"},
        {FlxKey::NUMPADSLASH, "NUMPADSLASH"},
        {FlxKey::NUMLOCK, "NUMLOCK"},
        {FlxKey::SCROLL_LOCK, "SCROLL_LOCK"},
        {FlxKey::SEMICOLON, "SEMICOLON"},
        {FlxKey::PLUS, "PLUS"},
        {FlxKey::COMMA, "COMMA"},
        {FlxKey::MINUS, "MINUS"},
        {FlxKey::PERIOD, "PERIOD"},
        {FlxKey::SLASH, "SLASH"},
        {FlxKey::GRAVEACCENT, "GRAVEACCENT"},
        {FlxKey::LBRACKET, "LBRACKET"},
        {FlxKey::BACKSLASH, "BACKSLASH"},
        {FlxKey::RBRACKET, "RBRACKET"},
        {FlxKey::QUOTE, "QUOTE"},
    };
    // Indexed by the digit's value, so the order matters.
    static const char* const digits[] = {"ZERO", "ONE", "TWO",   "THREE", "FOUR",
                                         "FIVE", "SIX", "SEVEN", "EIGHT", "NINE"};
    for (int i = 0; i < 10; ++i) {
        names[FlxKey::ZERO + i] = digits[i];
        // For i = 3 the two lines store 51 as THREE and 99 as NUMPADTHREE, keeping the main row
        // and the keypad apart.
        names[FlxKey::NUMPADZERO + i] = std::string("NUMPAD") + digits[i];
    }
    // Code 67, for i = 2, gets the one-letter name C.
    for (int i = 0; i < 26; ++i) names[FlxKey::A + i] = std::string(1, static_cast<char>('A' + i));
    // Codes count from 0 but names from 1: i = 0 gives 112 the name F1, and i = 11 gives 123 the
    // name F12.
    for (int i = 0; i < 12; ++i) names[FlxKey::F1 + i] = "F" + std::to_string(i + 1);
    return names;
}

// Symbols that are not a letter or a main-row digit.
const std::unordered_map<int, int>& symbolTable() {
    // Left and right modifiers share a code, as do the three Enter symbols, and both = and + give
    // PLUS. FlxKeyboard therefore tracks the platform keys held behind a code. Letters, main-row
    // digits and function keys are missing because fromPlatform() handles them as ranges.
    static const std::unordered_map<int, int> table = {
        {SDLK_BACKSPACE, FlxKey::BACKSPACE},
        {SDLK_TAB, FlxKey::TAB},
        {SDLK_RETURN, FlxKey::ENTER},
        {SDLK_RETURN2, FlxKey::ENTER},
        {SDLK_KP_ENTER, FlxKey::ENTER},
        {SDLK_LGUI, FlxKey::WINDOWS},
        {SDLK_RGUI, FlxKey::WINDOWS},
        {SDLK_LSHIFT, FlxKey::SHIFT},
        {SDLK_RSHIFT, FlxKey::SHIFT},
        {SDLK_LCTRL, FlxKey::CONTROL},
        {SDLK_RCTRL, FlxKey::CONTROL},
        {SDLK_LALT, FlxKey::ALT},
        {SDLK_RALT, FlxKey::ALT},
        {SDLK_CAPSLOCK, FlxKey::CAPSLOCK},
        {SDLK_ESCAPE, FlxKey::ESCAPE},
        {SDLK_SPACE, FlxKey::SPACE},
        {SDLK_PAGEUP, FlxKey::PAGEUP},
        {SDLK_PAGEDOWN, FlxKey::PAGEDOWN},
        {SDLK_END, FlxKey::END},
        {SDLK_HOME, FlxKey::HOME},
        {SDLK_LEFT, FlxKey::LEFT},
        {SDLK_UP, FlxKey::UP},
        {SDLK_RIGHT, FlxKey::RIGHT},
        {SDLK_DOWN, FlxKey::DOWN},
        {SDLK_PRINTSCREEN, FlxKey::PRINTSCREEN},
        {SDLK_INSERT, FlxKey::INSERT},
        {SDLK_DELETE, FlxKey::DELETE},
        {SDLK_APPLICATION, FlxKey::MENU},
        {SDLK_KP_0, FlxKey::NUMPADZERO},
        {SDLK_KP_1, FlxKey::NUMPADONE},
        {SDLK_KP_2, FlxKey::NUMPADTWO},
        {SDLK_KP_3, FlxKey::NUMPADTHREE},
        {SDLK_KP_4, FlxKey::NUMPADFOUR},
        {SDLK_KP_5, FlxKey::NUMPADFIVE},
        {SDLK_KP_6, FlxKey::NUMPADSIX},
        {SDLK_KP_7, FlxKey::NUMPADSEVEN},
        {SDLK_KP_8, FlxKey::NUMPADEIGHT},
        {SDLK_KP_9, FlxKey::NUMPADNINE},
        {SDLK_KP_MULTIPLY, FlxKey::NUMPADMULTIPLY},
        {SDLK_KP_PLUS, FlxKey::NUMPADPLUS},
        {SDLK_KP_MINUS, FlxKey::NUMPADMINUS},
        {SDLK_KP_PERIOD, FlxKey::NUMPADPERIOD},
        {SDLK_KP_DIVIDE, FlxKey::NUMPADSLASH},
        {SDLK_NUMLOCKCLEAR, FlxKey::NUMLOCK},
        {SDLK_SCROLLLOCK, FlxKey::SCROLL_LOCK},
        {SDLK_SEMICOLON, FlxKey::SEMICOLON},
        {SDLK_EQUALS, FlxKey::PLUS},
        {SDLK_PLUS, FlxKey::PLUS},
        {SDLK_COMMA, FlxKey::COMMA},
        {SDLK_MINUS, FlxKey::MINUS},
        {SDLK_PERIOD, FlxKey::PERIOD},
        {SDLK_SLASH, FlxKey::SLASH},
        {SDLK_BACKQUOTE, FlxKey::GRAVEACCENT},
        {SDLK_LEFTBRACKET, FlxKey::LBRACKET},
        {SDLK_BACKSLASH, FlxKey::BACKSLASH},
        {SDLK_RIGHTBRACKET, FlxKey::RBRACKET},
        {SDLK_QUOTE, FlxKey::QUOTE},
    };
    return table;
}

// SDL numbers F1 to F12 consecutively, so the offset carries over: F5 gives 112 + 4 = 116. F13 and
// up lie outside that run and give NONE, which lets the caller go on to the position lookup.
int fromFunctionKey(int sdlKeycode) {
    if (sdlKeycode >= SDLK_F1 && sdlKeycode <= SDLK_F12) return FlxKey::F1 + (sdlKeycode - SDLK_F1);
    return FlxKey::NONE;
}

// Where a layout gives a symbol outside the table (an accented letter, a digit row of symbols),
// the key's position on a US layout names it, so every physical key still has a code.
int fromUsPosition(int scancode) {
    // SDL's letter scancodes run in alphabetical order whatever the layout, so the offset from A
    // is enough.
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z)
        return FlxKey::A + (scancode - SDL_SCANCODE_A);
    // Zero can't join this range: SDL puts the 0 key after 9, while ZERO comes before ONE in the
    // codes. It has its own case below.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9)
        return FlxKey::ONE + (scancode - SDL_SCANCODE_1);
    switch (scancode) {
        case SDL_SCANCODE_0:
            return FlxKey::ZERO;
        case SDL_SCANCODE_MINUS:
            return FlxKey::MINUS;
        case SDL_SCANCODE_EQUALS:
            return FlxKey::PLUS;
        case SDL_SCANCODE_LEFTBRACKET:
            return FlxKey::LBRACKET;
        case SDL_SCANCODE_RIGHTBRACKET:
            return FlxKey::RBRACKET;
        case SDL_SCANCODE_BACKSLASH:
        // The additional key found on many non-US keyboards, next to left shift, shares the code
        // of the ordinary backslash key.
        case SDL_SCANCODE_NONUSBACKSLASH:
            return FlxKey::BACKSLASH;
        case SDL_SCANCODE_SEMICOLON:
            return FlxKey::SEMICOLON;
        case SDL_SCANCODE_APOSTROPHE:
            return FlxKey::QUOTE;
        case SDL_SCANCODE_GRAVE:
            return FlxKey::GRAVEACCENT;
        case SDL_SCANCODE_COMMA:
            return FlxKey::COMMA;
        case SDL_SCANCODE_PERIOD:
            return FlxKey::PERIOD;
        case SDL_SCANCODE_SLASH:
            return FlxKey::SLASH;
        default:
            // Keys with neither a known symbol nor a position listed here end as NONE, which
            // FlxKeyboard ignores.
            return FlxKey::NONE;
    }
}

}  // namespace

const std::map<int, std::string> FlxKey::toStringMap = buildNames();

std::string FlxKey::toString(int code) {
    return nameOfCode(toStringMap, code);
}

int FlxKey::fromString(std::string_view name) {
    return codeOfName(toStringMap, name);
}

// The symbol has to be tried before the position. On a French layout the key at the US Q position
// gives the symbol a and must become A; going by position first would call it Q. Position decides
// only for unknown symbols: where the 1 key types &, no earlier step matches and the scancode
// gives ONE.
int FlxKey::fromPlatform(int sdlKeycode, int sdlScancode) {
    // SDL key symbols use lower-case letters even with shift down, so this one range is enough: c
    // is 99, and 65 + (99 - 97) gives 67, the code C.
    if (sdlKeycode >= SDLK_a && sdlKeycode <= SDLK_z) return A + (sdlKeycode - SDLK_a);
    if (sdlKeycode >= SDLK_0 && sdlKeycode <= SDLK_9) return ZERO + (sdlKeycode - SDLK_0);
    const auto& table = symbolTable();
    if (const auto found = table.find(sdlKeycode); found != table.end()) return found->second;
    // NONE means "not a function key" here, not a final answer, so the search goes on.
    if (const int function = fromFunctionKey(sdlKeycode); function != NONE) return function;
    return fromUsPosition(sdlScancode);
}

}  // namespace flixel::input::keyboard
