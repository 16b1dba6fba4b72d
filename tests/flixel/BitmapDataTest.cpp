#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "openfl/display/BitmapData.h"
#include "support/PngWriter.h"

using openfl::display::BitmapData;

namespace {

void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// A real PNG whose header claims another size (the chunk checksum kept valid).
std::vector<std::uint8_t> pngClaiming(std::uint32_t width, std::uint32_t height) {
    auto bytes = BitmapData(2, 2, 0xFFFF0000).encodePng();
    putBigEndian(bytes, 16, width);
    putBigEndian(bytes, 20, height);
    putBigEndian(bytes, 29, testsupport::pngChunkCrc(bytes.data() + 12, 17));
    return bytes;
}

// Bytes of address space this process maps now.
std::size_t mappedBytes() {
    unsigned long pages = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%lu", &pages) != 1) pages = 0;
        std::fclose(statm);
    }
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// Decodes `bytes` with at most 128 MB more address space than the process has: a decoder that
// allocated what the header claims would fail here (bad_alloc ends the process).
void decodeWithLittleMemoryAndExit(const std::vector<std::uint8_t>& bytes) {
    const rlim_t limit = mappedBytes() + (128u << 20);
    const rlimit bound{limit, limit};
    if (setrlimit(RLIMIT_AS, &bound) != 0) std::_Exit(2);
    std::string reason;
    const bool decoded = static_cast<bool>(BitmapData::fromPngBytes(bytes, &reason));
    std::_Exit(!decoded && reason.find("refused") != std::string::npos ? 0 : 1);
}

}  // namespace

TEST(BitmapData, PngRoundTripKeepsEveryPixel) {
    BitmapData image(3, 2, 0x00000000);
    image.setPixel32(0, 0, 0xFFFF0000);
    image.setPixel32(2, 1, 0x8000FF00);
    const auto decoded = BitmapData::fromPngBytes(image.encodePng());
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->getPixel32(0, 0), 0xFFFF0000u);
    EXPECT_EQ(decoded->getPixel32(2, 1), 0x8000FF00u);
    EXPECT_EQ(decoded->getPixel32(1, 1), 0u);
    EXPECT_EQ(decoded->getPixel32(5, 5), 0u);
}

TEST(BitmapData, RefusesBadBytesAndOversizedImagesBeforeAllocating) {
    std::string reason;
    EXPECT_FALSE(BitmapData::fromPngBytes(std::vector<std::uint8_t>{1, 2, 3}, &reason));
    EXPECT_EQ(reason, "not a PNG image");

    auto truncated = BitmapData(4, 4, 0xFF0000FF).encodePng();
    truncated.resize(truncated.size() - 20);
    EXPECT_FALSE(BitmapData::fromPngBytes(truncated, &reason));

    EXPECT_TRUE(BitmapData::fromPngBytes(pngClaiming(2, 2)));
    // 20000 x 20000 would be 1.6 GB: refused from the header alone.
    EXPECT_FALSE(BitmapData::fromPngBytes(pngClaiming(20000, 20000), &reason));
    EXPECT_NE(reason.find("refused"), std::string::npos) << reason;
    EXPECT_FALSE(BitmapData::fromPngBytes(pngClaiming(16385, 1), &reason));
}

TEST(BitmapData, AHeaderOverThePixelBudgetIsRefusedWithoutAllocatingIt) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process, so the limit binds only the decode
    for (const auto& [width, height] : {std::pair{16384u, 16384u}, {8193u, 8192u}, {16384u, 4097u}}) {
        SCOPED_TRACE(std::to_string(width) + " x " + std::to_string(height));
        const auto bytes = pngClaiming(width, height);
        EXPECT_LT(bytes.size(), 100u);
        EXPECT_EXIT(decodeWithLittleMemoryAndExit(bytes), ::testing::ExitedWithCode(0), "");
    }
    // At the budget the header passes; this file's pixels then run short.
    std::string reason;
    EXPECT_FALSE(BitmapData::fromPngBytes(pngClaiming(16384, 4096), &reason));
    EXPECT_NE(reason.find("damaged"), std::string::npos) << reason;
}
