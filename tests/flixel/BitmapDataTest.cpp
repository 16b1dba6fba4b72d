#include <gtest/gtest.h>

#include "openfl/display/BitmapData.h"

using openfl::display::BitmapData;

namespace {

std::uint32_t crc32(const std::uint8_t* data, std::size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

void putBigEndian(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (24 - 8 * i));
}

// A real PNG whose header claims another size (the chunk checksum kept valid).
std::vector<std::uint8_t> pngClaiming(std::uint32_t width, std::uint32_t height) {
    auto bytes = BitmapData(2, 2, 0xFFFF0000).encodePng();
    putBigEndian(bytes, 16, width);
    putBigEndian(bytes, 20, height);
    putBigEndian(bytes, 29, crc32(bytes.data() + 12, 17));
    return bytes;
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
