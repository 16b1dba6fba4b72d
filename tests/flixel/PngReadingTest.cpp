/*
 * Writes PNG pictures whose every sample is known, decodes them with BitmapData and compares each
 * pixel with a separately worked out 8-bit value. A PngPicture describes size, colour type, depth,
 * transparency and a sample function; expectedAt derives the right pixel from it, and
 * expectDecodesAsStored does the round trip both plain and interlaced. The tests cover a suite of
 * colour types and depths, a fine 16-bit gradient, and pictures with gamma or sRGB tags, which
 * must not alter the values.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "openfl/display/BitmapData.h"
#include "support/PngWriter.h"

using openfl::display::BitmapData;
using testsupport::PngPicture;

namespace {

using Rgba = std::array<int, 4>;

// A stored sample that differs from its neighbours in every bit, so a row or pass out of place shows.
std::uint16_t scattered(int x, int y, int c, int bitDepth) {
    // Unsigned arithmetic wraps, so the large products are well defined. Using c + 1 lets channel
    // 0 add something to the mix too.
    std::uint32_t h = std::uint32_t(x) * 73856093u ^ std::uint32_t(y) * 19349663u ^ std::uint32_t(c + 1) * 83492791u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    // Keeps the low bitDepth bits, so the result is a valid stored sample: 0 to 3 at depth 2, 0 to
    // 65535 at depth 16.
    return static_cast<std::uint16_t>(h & ((1u << bitDepth) - 1));
}

// Scales the full range to 0..255, and adding half the divisor rounds to nearest. At depth 2 a
// sample of 1 gives (255 + 1) / 3 = 85; at depth 16, 32768 gives 128. The largest product, 65535 *
// 255, fits an int.
int to8Bits(int value, int bitDepth) {
    const int largest = (1 << bitDepth) - 1;
    return (value * 255 + largest / 2) / largest;
}

// What a reader that takes samples as stored gives for (x, y).
Rgba expectedAt(const PngPicture& picture, int x, int y) {
    const auto sample = [&](int c) { return picture.sample(x, y, c); };
    const auto eight = [&](int c) { return to8Bits(sample(c), picture.bitDepth); };
    // The transparent colour is compared at the stored depth, before scaling. At 16 bits many
    // samples share one 8-bit value, and only the exact match may turn transparent.
    const auto& key = picture.transparent;
    switch (picture.colourType) {
        case PNG_COLOR_TYPE_PALETTE: {
            const int index = sample(0);
            const png_color colour = picture.palette[index];
            // The alpha table may be shorter than the palette; entries past its end are opaque.
            const int alpha = index < int(picture.paletteAlpha.size()) ? picture.paletteAlpha[index] : 255;
            // Palette colours are 8-bit at any index depth, so they are not scaled.
            return {colour.red, colour.green, colour.blue, alpha};
        }
        case PNG_COLOR_TYPE_GRAY:
            return {eight(0), eight(0), eight(0), key && key->gray == sample(0) ? 0 : 255};
        case PNG_COLOR_TYPE_GRAY_ALPHA:
            return {eight(0), eight(0), eight(0), eight(1)};
        case PNG_COLOR_TYPE_RGB: {
            const bool keyed = key && key->red == sample(0) && key->green == sample(1) && key->blue == sample(2);
            return {eight(0), eight(1), eight(2), keyed ? 0 : 255};
        }
        default:
            return {eight(0), eight(1), eight(2), eight(3)};
    }
}

// Reorders a packed ARGB word to match Rgba: 0xFFFF0000 becomes 255, 0, 0, 255.
Rgba decodedAt(const BitmapData& image, int x, int y) {
    const std::uint32_t argb = image.getPixel32(x, y);
    return {int(argb >> 16 & 0xFF), int(argb >> 8 & 0xFF), int(argb & 0xFF), int(argb >> 24)};
}

std::string text(const Rgba& rgba) {
    return std::to_string(rgba[0]) + "," + std::to_string(rgba[1]) + "," + std::to_string(rgba[2]) + "," +
           std::to_string(rgba[3]);
}

// Decodes the picture written plain and interlaced; both must give exactly the expected pixels.
void expectDecodesAsStored(PngPicture picture) {
    for (const bool interlaced : {false, true}) {
        SCOPED_TRACE(interlaced ? "interlaced" : "not interlaced");
        // The picture is passed by value, so the flag set here does not reach the caller.
        picture.interlaced = interlaced;
        const auto bytes = testsupport::writePng(picture);
        // A failed ASSERT leaves only this helper; the calling test goes on with its next picture.
        ASSERT_FALSE(bytes.empty());
        std::string reason;
        const auto image = BitmapData::fromPngBytes(bytes, &reason);
        ASSERT_TRUE(image) << reason;
        ASSERT_EQ(image->width(), picture.width);
        ASSERT_EQ(image->height(), picture.height);
        // Counts all the wrong pixels but describes only the first three, so a broken decode does
        // not flood the log.
        int wrong = 0;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (decodedAt(*image, x, y) != expectedAt(picture, x, y) && ++wrong <= 3)
                    ADD_FAILURE() << "pixel (" << x << ", " << y << ") reads " << text(decodedAt(*image, x, y))
                                  << " for " << text(expectedAt(picture, x, y));
        EXPECT_EQ(wrong, 0) << "of " << picture.width * picture.height;
    }
}

// For a palette picture, transparency means an alpha table; for the other types it means one
// colour that reads as transparent.
struct SuiteEntry {
    const char* name;
    int colourType;
    int bitDepth;
    bool transparency;
};

PngPicture suitePicture(const SuiteEntry& entry) {
    PngPicture picture;
    picture.width = 37;  // odd sides leave every interlace pass a partial block
    picture.height = 29;
    picture.colourType = entry.colourType;
    picture.bitDepth = entry.bitDepth;
    const int depth = entry.bitDepth;
    // Captures the depth by value, because the function is stored in the picture and called after
    // this one has returned.
    picture.sample = [depth](int x, int y, int c) { return scattered(x, y, c, depth); };
    if (entry.colourType == PNG_COLOR_TYPE_PALETTE) {
        // One colour for each index the depth can hold, so no sample points past the palette. The
        // casts wrap at 256, yet the reds stay distinct because 37 is odd.
        for (int i = 0; i < (1 << depth); ++i)
            picture.palette.push_back({static_cast<png_byte>(i * 37 + 11), static_cast<png_byte>(255 - i * 5),
                                       static_cast<png_byte>(i * 101)});
        // At depth 4 this makes 9 alphas for 16 colours, so both sides of the table's end are
        // tested.
        if (entry.transparency)  // fewer alphas than colours: the rest are opaque
            for (int i = 0; i < (1 << depth) / 2 + 1; ++i) picture.paletteAlpha.push_back(static_cast<png_byte>(i * 77));
    } else if (entry.transparency) {
        // Takes the samples of pixel (3, 2) as the transparent colour, so at least that pixel must
        // match it. Grey and red both hold channel 0, and the colour type decides which of them
        // counts.
        png_color_16 key{};
        key.gray = scattered(3, 2, 0, depth);
        key.red = scattered(3, 2, 0, depth);
        key.green = scattered(3, 2, 1, depth);
        key.blue = scattered(3, 2, 2, depth);
        picture.transparent = key;
    }
    return picture;
}

}  // namespace

TEST(PngReading, EveryColourTypeAndBitDepthDecodesAsStoredInterlacedOrNot) {
    // The depths are uneven because PNG allows 1, 2 and 4 bits only for grey and palette pictures,
    // and 16 bits for all types but palette.
    const SuiteEntry suite[] = {
        {"grey 1", PNG_COLOR_TYPE_GRAY, 1, false},         {"grey 2", PNG_COLOR_TYPE_GRAY, 2, false},
        {"grey 4", PNG_COLOR_TYPE_GRAY, 4, false},         {"grey 8", PNG_COLOR_TYPE_GRAY, 8, false},
        {"grey 16", PNG_COLOR_TYPE_GRAY, 16, false},       {"grey 1 tRNS", PNG_COLOR_TYPE_GRAY, 1, true},
        {"grey 4 tRNS", PNG_COLOR_TYPE_GRAY, 4, true},     {"grey 8 tRNS", PNG_COLOR_TYPE_GRAY, 8, true},
        {"grey 16 tRNS", PNG_COLOR_TYPE_GRAY, 16, true},   {"rgb 8", PNG_COLOR_TYPE_RGB, 8, false},
        {"rgb 16", PNG_COLOR_TYPE_RGB, 16, false},         {"rgb 8 tRNS", PNG_COLOR_TYPE_RGB, 8, true},
        {"rgb 16 tRNS", PNG_COLOR_TYPE_RGB, 16, true},     {"palette 1", PNG_COLOR_TYPE_PALETTE, 1, false},
        {"palette 2", PNG_COLOR_TYPE_PALETTE, 2, false},   {"palette 4", PNG_COLOR_TYPE_PALETTE, 4, false},
        {"palette 8", PNG_COLOR_TYPE_PALETTE, 8, false},   {"palette 1 tRNS", PNG_COLOR_TYPE_PALETTE, 1, true},
        {"palette 4 tRNS", PNG_COLOR_TYPE_PALETTE, 4, true}, {"palette 8 tRNS", PNG_COLOR_TYPE_PALETTE, 8, true},
        {"grey alpha 8", PNG_COLOR_TYPE_GRAY_ALPHA, 8, false}, {"grey alpha 16", PNG_COLOR_TYPE_GRAY_ALPHA, 16, false},
        {"rgba 8", PNG_COLOR_TYPE_RGB_ALPHA, 8, false},    {"rgba 16", PNG_COLOR_TYPE_RGB_ALPHA, 16, false},
    };
    for (const SuiteEntry& entry : suite) {
        SCOPED_TRACE(entry.name);
        expectDecodesAsStored(suitePicture(entry));
    }
}

TEST(PngReading, SixteenBitInterlacedGradientIsExact) {
    // Red fading to blue down 64 rows, every 16-bit step distinct.
    PngPicture picture;
    picture.width = picture.height = 64;
    picture.colourType = PNG_COLOR_TYPE_RGB;
    picture.bitDepth = 16;
    picture.sample = [](int x, int y, int c) -> std::uint16_t {
        // Runs from 0 to 4095, so down * 16 reaches 65520 and stays within 16 bits while red falls
        // to 15. Neighbouring steps often share an 8-bit value, so the exact rounding matters.
        const int down = y * 64 + x;
        return c == 0 ? 65535 - down * 16 : c == 2 ? down * 16 : 0;
    };
    expectDecodesAsStored(picture);
    // The helper changed only its own copy, so the flag has to be set here for the separate
    // decode.
    picture.interlaced = true;
    const auto image = BitmapData::fromPngBytes(testsupport::writePng(picture));
    ASSERT_TRUE(image);
    // The first pixel has red 65535 and no blue, which is opaque pure red in 8 bits.
    EXPECT_EQ(image->getPixel32(0, 0), 0xFFFF0000u);
}

TEST(PngReading, ColourTagsLeaveTheStoredValuesAlone) {
    // The expected pixels are worked out without looking at gamma or srgb, so a reader that
    // converted by these tags would show up as wrong pixels.
    struct Tagged {
        const char* name;
        int colourType, bitDepth;
        std::optional<double> gamma;
        bool srgb;
    };
    const Tagged cases[] = {
        {"untagged 16-bit grey", PNG_COLOR_TYPE_GRAY, 16, std::nullopt, false},
        {"gAMA 1.0", PNG_COLOR_TYPE_RGB, 8, 1.0, false},
        {"gAMA 1.0 16-bit", PNG_COLOR_TYPE_RGB_ALPHA, 16, 1.0, false},
        {"sRGB", PNG_COLOR_TYPE_RGB, 8, std::nullopt, true},
    };
    for (const Tagged& tagged : cases) {
        SCOPED_TRACE(tagged.name);
        PngPicture picture;
        picture.width = picture.height = 64;
        picture.colourType = tagged.colourType;
        picture.bitDepth = tagged.bitDepth;
        picture.gamma = tagged.gamma;
        picture.srgb = tagged.srgb;
        const int largest = (1 << tagged.bitDepth) - 1;
        picture.sample = [largest](int x, int y, int c) {
            // Spreads 4096 steps over the depth's full range: 4095 gives 255 at 8 bits and 65535
            // at 16. The offset of 1000 keeps the channels apart, and 4095 * 65535 still fits an
            // int.
            return static_cast<std::uint16_t>((y * 64 + x + c * 1000) % 4096 * largest / 4095);
        };
        expectDecodesAsStored(picture);
    }
}
