// Writes PNG files of any colour type, bit depth and interlacing from stored samples, for tests and seeds.
#pragma once

#include <png.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace testsupport {

// The checksum a PNG chunk ends with (CRC-32 over its type and data).
inline std::uint32_t pngChunkCrc(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

struct PngPicture {
    int width = 1;
    int height = 1;
    int colourType = PNG_COLOR_TYPE_RGB_ALPHA;
    int bitDepth = 8;
    bool interlaced = false;
    // The stored sample of channel `c` at (x, y), below 2^bitDepth (a palette index for palettes).
    std::function<std::uint16_t(int x, int y, int c)> sample;
    std::vector<png_color> palette;
    std::vector<std::uint8_t> paletteAlpha;      // tRNS of a palette picture
    std::optional<png_color_16> transparent;     // tRNS of a grey or RGB picture, at the bit depth
    std::optional<double> gamma;                 // gAMA
    bool srgb = false;                           // sRGB
};

inline int channelsOf(int colourType) {
    switch (colourType) {
        case PNG_COLOR_TYPE_GRAY:
        case PNG_COLOR_TYPE_PALETTE: return 1;
        case PNG_COLOR_TYPE_GRAY_ALPHA: return 2;
        case PNG_COLOR_TYPE_RGB: return 3;
        default: return 4;
    }
}

namespace detail {

inline void appendBytes(png_structp png, png_bytep data, std::size_t length) {
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

inline void flushNothing(png_structp) {}

// Rows packed as the file stores them: samples big-endian, sub-byte samples from the high bits.
inline std::vector<std::uint8_t> packedRows(const PngPicture& picture, std::size_t& rowBytes) {
    const int channels = channelsOf(picture.colourType);
    const std::size_t bitsPerRow = std::size_t(picture.width) * channels * picture.bitDepth;
    rowBytes = (bitsPerRow + 7) / 8;
    std::vector<std::uint8_t> rows(rowBytes * picture.height, 0);
    for (int y = 0; y < picture.height; ++y) {
        std::uint8_t* row = &rows[rowBytes * y];
        std::size_t bit = 0;
        for (int x = 0; x < picture.width; ++x)
            for (int c = 0; c < channels; ++c, bit += picture.bitDepth) {
                const std::uint16_t value = picture.sample(x, y, c);
                if (picture.bitDepth == 16) {
                    row[bit / 8] = static_cast<std::uint8_t>(value >> 8);
                    row[bit / 8 + 1] = static_cast<std::uint8_t>(value);
                } else {
                    row[bit / 8] |= static_cast<std::uint8_t>(value << (8 - picture.bitDepth - bit % 8));
                }
            }
    }
    return rows;
}

// libpng reports faults by longjmp: nothing here needs a destructor.
inline bool write(png_structp png, png_infop info, const PngPicture& picture, png_bytepp rows,
                  std::vector<std::uint8_t>* out) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_set_write_fn(png, out, appendBytes, flushNothing);
    png_set_IHDR(png, info, picture.width, picture.height, picture.bitDepth, picture.colourType,
                 picture.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    if (!picture.palette.empty())
        png_set_PLTE(png, info, picture.palette.data(), static_cast<int>(picture.palette.size()));
    if (!picture.paletteAlpha.empty())
        png_set_tRNS(png, info, picture.paletteAlpha.data(), static_cast<int>(picture.paletteAlpha.size()),
                     nullptr);
    if (picture.transparent) png_set_tRNS(png, info, nullptr, 0, &*picture.transparent);
    if (picture.gamma) png_set_gAMA(png, info, *picture.gamma);
    if (picture.srgb) png_set_sRGB(png, info, PNG_sRGB_INTENT_PERCEPTUAL);
    png_write_info(png, info);
    if (picture.interlaced) png_set_interlace_handling(png);
    png_write_image(png, rows);
    png_write_end(png, info);
    return true;
}

}  // namespace detail

// The picture as PNG bytes; empty when libpng refuses it.
inline std::vector<std::uint8_t> writePng(const PngPicture& picture) {
    std::size_t rowBytes = 0;
    std::vector<std::uint8_t> packed = detail::packedRows(picture, rowBytes);
    std::vector<png_bytep> rows(picture.height);
    for (int y = 0; y < picture.height; ++y) rows[y] = &packed[rowBytes * y];
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info || !detail::write(png, info, picture, rows.data(), &out)) out.clear();
    png_destroy_write_struct(&png, &info);
    return out;
}

}  // namespace testsupport
