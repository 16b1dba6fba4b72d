// Key codes the game names keys by, their names, and the mapping from the platform's key symbols.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace flixel::input::keyboard {

struct FlxKey {
    enum : int {
        ANY = -2,
        NONE = -1,
        BACKSPACE = 8,
        TAB = 9,
        ENTER = 13,
        WINDOWS = 15,
        SHIFT = 16,
        CONTROL = 17,
        ALT = 18,
        CAPSLOCK = 20,
        ESCAPE = 27,
        SPACE = 32,
        PAGEUP = 33,
        PAGEDOWN = 34,
        END = 35,
        HOME = 36,
        LEFT = 37,
        UP = 38,
        RIGHT = 39,
        DOWN = 40,
        PRINTSCREEN = 44,
        INSERT = 45,
        DELETE = 46,
        ZERO = 48,
        ONE,
        TWO,
        THREE,
        FOUR,
        FIVE,
        SIX,
        SEVEN,
        EIGHT,
        NINE,
        A = 65,
        B,
        C,
        D,
        E,
        F,
        G,
        H,
        I,
        J,
        K,
        L,
        M,
        N,
        O,
        P,
        Q,
        R,
        S,
        T,
        U,
        V,
        W,
        X,
        Y,
        Z,
        MENU = 93,
        NUMPADZERO = 96,
        NUMPADONE,
        NUMPADTWO,
        NUMPADTHREE,
        NUMPADFOUR,
        NUMPADFIVE,
        NUMPADSIX,
        NUMPADSEVEN,
        NUMPADEIGHT,
        NUMPADNINE,
        NUMPADMULTIPLY = 106,
        NUMPADPLUS = 107,
        NUMPADMINUS = 109,
        NUMPADPERIOD = 110,
        NUMPADSLASH = 111,
        F1 = 112,
        F2,
        F3,
        F4,
        F5,
        F6,
        F7,
        F8,
        F9,
        F10,
        F11,
        F12,
        NUMLOCK = 144,
        SCROLL_LOCK = 145,
        SEMICOLON = 186,
        PLUS = 187,
        COMMA = 188,
        MINUS = 189,
        PERIOD = 190,
        SLASH = 191,
        GRAVEACCENT = 192,
        LBRACKET = 219,
        BACKSLASH = 220,
        RBRACKET = 221,
        QUOTE = 222,
    };

    // Code -> name, for every key above.
    static const std::map<int, std::string> toStringMap;
    // The name of a code; "null" for a code that names no key.
    static std::string toString(int code);
    // The code of a name (any letter case); NONE for a name that is no key's.
    static int fromString(std::string_view name);
    // The key an SDL key symbol stands for (the layout's own meaning); a symbol this table does not
    // know falls back to the key at that position on a US layout, else NONE.
    static int fromPlatform(int sdlKeycode, int sdlScancode);
};

}  // namespace flixel::input::keyboard
