// A 32-bit ARGB colour with the named constants and channel helpers the game uses.
#pragma once

#include <cstdint>

namespace flixel::util {

// Holds one packed 0xAARRGGBB integer and converts to and from it implicitly, so colours and plain
// integers can be mixed. The default is opaque white.
class FlxColor {
public:
    std::uint32_t value = 0xFFFFFFFF;

    constexpr FlxColor() = default;
    constexpr FlxColor(std::uint32_t argb) : value(argb) {}
    constexpr operator std::uint32_t() const { return value; }

    // Only declared here: the class is still incomplete inside its own body, so the constexpr
    // definitions have to follow it.
    static const FlxColor TRANSPARENT, WHITE, GRAY, BLACK, GREEN, LIME, YELLOW, ORANGE, RED, PURPLE, BLUE,
        BROWN, PINK, MAGENTA, CYAN;

    static constexpr FlxColor fromRGB(int r, int g, int b, int a = 255) {
        // Clamping comes before shifting, so that no channel spills into its neighbour:
        // fromRGB(300, -5, 16) gives 0xFFFF0010.
        return FlxColor((clampByte(a) << 24) | (clampByte(r) << 16) | (clampByte(g) << 8) | clampByte(b));
    }
    static constexpr FlxColor fromRGBFloat(double r, double g, double b, double a = 1) {
        return fromRGB(toByte(r), toByte(g), toByte(b), toByte(a));
    }

    // The value is unsigned, so the shift brings in zeros and the result stays within 0 to 255.
    constexpr int alpha() const { return static_cast<int>(value >> 24); }
    constexpr int red() const { return static_cast<int>((value >> 16) & 0xFF); }
    constexpr int green() const { return static_cast<int>((value >> 8) & 0xFF); }
    constexpr int blue() const { return static_cast<int>(value & 0xFF); }
    constexpr double alphaFloat() const { return alpha() / 255.0; }
    constexpr double redFloat() const { return red() / 255.0; }
    constexpr double greenFloat() const { return green() / 255.0; }
    constexpr double blueFloat() const { return blue() / 255.0; }
    constexpr FlxColor withAlpha(int a) const {
        // The mask clears the old alpha before the new one goes in: 0xFFFF0000 with alpha 128
        // becomes 0x80FF0000.
        return FlxColor((value & 0x00FFFFFF) | (clampByte(a) << 24));
    }

private:
    static constexpr std::uint32_t clampByte(int v) {
        // The result is unsigned because 255 << 24 does not fit in a 32-bit int.
        return static_cast<std::uint32_t>(v < 0 ? 0 : (v > 255 ? 255 : v));
    }
    // NaN (unit != unit) gives 0; out-of-range units stop at 0 and 255 before the conversion.
    static constexpr int toByte(double unit) {
        // Adding 0.5 rounds to the nearest byte: 0.5 gives 128, where plain truncation would give
        // 127.
        return unit != unit || unit <= 0 ? 0 : (unit >= 1 ? 255 : static_cast<int>(unit * 255 + 0.5));
    }
};

inline constexpr FlxColor FlxColor::TRANSPARENT{0x00000000};
inline constexpr FlxColor FlxColor::WHITE{0xFFFFFFFF};
inline constexpr FlxColor FlxColor::GRAY{0xFF808080};
inline constexpr FlxColor FlxColor::BLACK{0xFF000000};
// GREEN is the half-bright green; the full 0xFF channel is LIME.
inline constexpr FlxColor FlxColor::GREEN{0xFF008000};
inline constexpr FlxColor FlxColor::LIME{0xFF00FF00};
inline constexpr FlxColor FlxColor::YELLOW{0xFFFFFF00};
inline constexpr FlxColor FlxColor::ORANGE{0xFFFFA500};
inline constexpr FlxColor FlxColor::RED{0xFFFF0000};
inline constexpr FlxColor FlxColor::PURPLE{0xFF800080};
inline constexpr FlxColor FlxColor::BLUE{0xFF0000FF};
inline constexpr FlxColor FlxColor::BROWN{0xFF8B4513};
inline constexpr FlxColor FlxColor::PINK{0xFFFFC0CB};
inline constexpr FlxColor FlxColor::MAGENTA{0xFFFF00FF};
inline constexpr FlxColor FlxColor::CYAN{0xFF00FFFF};

}  // namespace flixel::util
