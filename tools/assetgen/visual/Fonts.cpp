#include "visual/Fonts.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "common/Files.h"

namespace assetgen::visual {

namespace {

const std::filesystem::path kFontRoot = "/usr/share/fonts/truetype";

// The menus' footers stand 18 pixels above the bottom edge in 16-pixel text, laid out for a face whose
// glyphs are smaller in their em than DejaVu's: the copy draws at this share of DejaVu's size.
constexpr double kMonoScale = 0.7;

std::filesystem::path installedFont(const std::string& relative) {
    auto path = kFontRoot / relative;
    if (!std::filesystem::exists(path))
        throw std::runtime_error("missing font " + path.string() + " (scripts/setup installs it)");
    return path;
}

std::uint32_t readBig32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | bytes[at + 3];
}

void writeBig32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// The sum of the big-endian 32-bit words of [from, from + length), the last one padded with zeros.
std::uint32_t checksum(const std::vector<std::uint8_t>& bytes, std::size_t from, std::size_t length) {
    std::uint32_t sum = 0;
    for (std::size_t at = from; at < from + length; at += 4) {
        std::uint32_t word = 0;
        for (std::size_t i = 0; i < 4; ++i)
            word = word << 8 | (at + i < from + length && at + i < bytes.size() ? bytes[at + i] : 0);
        sum += word;
    }
    return sum;
}

// Copies a TrueType font with a larger em, so every glyph and metric comes out `scale` times as large at
// a given pixel size; the outlines, hinting and tables stay as they are.
void copyFontScaled(const std::filesystem::path& from, const std::filesystem::path& to, double scale) {
    std::ifstream in(from, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + from.string());
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (bytes.size() < 12) throw std::runtime_error(from.string() + " is no font");
    const std::size_t tables = static_cast<std::size_t>(bytes[4]) << 8 | bytes[5];
    for (std::size_t record = 12; record + 16 <= 12 + tables * 16 && record + 16 <= bytes.size(); record += 16) {
        if (std::string(bytes.begin() + record, bytes.begin() + record + 4) != "head") continue;
        const std::size_t head = readBig32(bytes, record + 8), length = readBig32(bytes, record + 12);
        if (length < 54 || head + length > bytes.size()) break;
        const unsigned em = static_cast<unsigned>(bytes[head + 18]) << 8 | bytes[head + 19];
        const unsigned scaledEm = static_cast<unsigned>(em / scale + 0.5);
        if (scaledEm < 16 || scaledEm > 16384) break;
        bytes[head + 18] = static_cast<std::uint8_t>(scaledEm >> 8);
        bytes[head + 19] = static_cast<std::uint8_t>(scaledEm);
        writeBig32(bytes, head + 8, 0);
        writeBig32(bytes, record + 4, checksum(bytes, head, length));
        writeBig32(bytes, head + 8, 0xB1B0AFBAu - checksum(bytes, 0, bytes.size()));
        writeBinaryFile(to, bytes);
        return;
    }
    throw std::runtime_error(from.string() + " has no usable head table");
}

}  // namespace

std::filesystem::path fontSource(FontFace face) {
    switch (face) {
        case FontFace::Bold:
            return installedFont("dejavu/DejaVuSans-Bold.ttf");
        case FontFace::BoldMono:
            return installedFont("dejavu/DejaVuSansMono-Bold.ttf");
        case FontFace::Regular:
            return installedFont("dejavu/DejaVuSans.ttf");
        case FontFace::Pixel:
            return installedFont("dotgothic16/DotGothic16-Regular.ttf");
    }
    throw std::logic_error("unknown font face");
}

void copyGameFonts(const std::filesystem::path& gameDir) {
    auto fonts = libraryFolder(gameDir, "default") / "fonts";
    copyFileExactly(fontSource(FontFace::Pixel), fonts / "pixel.otf");
    copyFontScaled(fontSource(FontFace::BoldMono), fonts / "vcr.ttf", kMonoScale);
    copyFileExactly(fontSource(FontFace::Regular), fonts / "nokiafc22.ttf");
    copyFileExactly(fontSource(FontFace::Regular), fonts / "monsterrat.ttf");
}

}  // namespace assetgen::visual
