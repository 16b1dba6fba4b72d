// Feeds arbitrary bytes to the PNG reader: every file decodes to a picture of the size its header says or
// is refused, with no crash and no allocation past the pixel budget. Mutations get their chunk checksums
// put right, so they reach the header checks, the palette and transparency chunks and the pixel data
// instead of dying at the first checksum. The run starts from small files of every colour type, written
// here into the corpus folder.
#include <sys/stat.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "../tests/support/PngWriter.h"
#include "openfl/display/BitmapData.h"

using openfl::display::BitmapData;

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::size_t kSignatureBytes = 8;

std::uint32_t bigEndianAt(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

// Recomputes the checksum of every whole chunk, as a writer of the mutated file would.
void fixChunkChecksums(std::uint8_t* data, std::size_t size) {
    for (std::size_t at = kSignatureBytes; at + 12 <= size;) {
        const std::uint32_t length = bigEndianAt(data + at);
        if (length > size - at - 12) return;
        const std::uint32_t crc = testsupport::pngChunkCrc(data + at + 4, std::size_t(length) + 4);
        for (int i = 0; i < 4; ++i) data[at + 8 + length + i] = static_cast<std::uint8_t>(crc >> (24 - 8 * i));
        at += std::size_t(length) + 12;
    }
}

// Small pictures of every colour type and the chunks that change how pixels read.
std::vector<testsupport::PngPicture> seedPictures() {
    std::vector<testsupport::PngPicture> pictures;
    const auto add = [&](int colourType, int bitDepth, bool interlaced) -> testsupport::PngPicture& {
        testsupport::PngPicture picture;
        picture.width = 9;
        picture.height = 7;
        picture.colourType = colourType;
        picture.bitDepth = bitDepth;
        picture.interlaced = interlaced;
        const int largest = (1 << bitDepth) - 1;
        picture.sample = [largest](int x, int y, int c) {
            return static_cast<std::uint16_t>((x * 37 + y * 11 + c * 101) % (largest + 1));
        };
        pictures.push_back(picture);
        return pictures.back();
    };
    add(PNG_COLOR_TYPE_GRAY, 1, false);
    add(PNG_COLOR_TYPE_GRAY, 16, true).transparent = png_color_16{0, 0, 0, 0, 37};
    add(PNG_COLOR_TYPE_RGB, 8, false).gamma = 1.0;
    add(PNG_COLOR_TYPE_RGB, 16, true).srgb = true;
    add(PNG_COLOR_TYPE_GRAY_ALPHA, 8, true);
    add(PNG_COLOR_TYPE_RGB_ALPHA, 16, false);
    add(PNG_COLOR_TYPE_RGB_ALPHA, 8, true);
    for (const bool interlaced : {false, true}) {
        auto& palette = add(PNG_COLOR_TYPE_PALETTE, 4, interlaced);
        for (int i = 0; i < 16; ++i)
            palette.palette.push_back({static_cast<png_byte>(i * 16), static_cast<png_byte>(255 - i * 9),
                                       static_cast<png_byte>(i * 5)});
        palette.paletteAlpha = {0, 64, 128, 255, 32};
    }
    return pictures;
}

// Writes the seeds into the first corpus folder on the command line, before libFuzzer reads it.
void writeSeeds(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        struct stat info {};
        if (argv[i][0] == '-' || stat(argv[i], &info) != 0 || !S_ISDIR(info.st_mode)) continue;
        const auto pictures = seedPictures();
        for (std::size_t n = 0; n < pictures.size(); ++n) {
            const auto bytes = testsupport::writePng(pictures[n]);
            const std::string path = std::string(argv[i]) + "/seed-" + std::to_string(n) + ".png";
            if (FILE* file = std::fopen(path.c_str(), "wb")) {
                std::fwrite(bytes.data(), 1, bytes.size(), file);
                std::fclose(file);
            }
        }
        return;
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    writeSeeds(*argc, *argv);
    return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int /*seed*/) {
    const std::size_t mutated = LLVMFuzzerMutate(data, size, maxSize);
    fixChunkChecksums(data, mutated);
    return mutated;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto image = BitmapData::fromPngBytes(data, size);
    if (!image) return 0;
    const std::int64_t pixels = std::int64_t(image->width()) * image->height();
    if (size < 24 || image->width() != int(bigEndianAt(data + 16)) || image->height() != int(bigEndianAt(data + 20)) ||
        pixels == 0 || pixels > BitmapData::MAX_PIXELS ||
        image->pixels().size() != static_cast<std::size_t>(pixels) * 4)
        __builtin_trap();
    return 0;
}
