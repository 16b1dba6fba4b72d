// An RGBA image in memory: decoded from PNG bytes, made in code, encoded back to PNG.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace openfl::display {

class BitmapData {
public:
    // Pictures with a side above MAX_SIDE or more than MAX_PIXELS pixels (256 MiB decoded) are refused
    // from their header, before any pixel is allocated.
    static constexpr int MAX_SIDE = 16384;
    static constexpr std::int64_t MAX_PIXELS = std::int64_t(8192) * 8192;

    // A w x h image filled with one ARGB colour (sides clamped to [0, MAX_SIDE]).
    BitmapData(int width, int height, std::uint32_t fillArgb = 0x00000000);

    // Decodes PNG bytes; null (with the reason in `error` when given) when the bytes are not a PNG,
    // are damaged or describe an image over MAX_SIDE on a side or MAX_PIXELS in all.
    static std::shared_ptr<BitmapData> fromPngBytes(const std::vector<std::uint8_t>& bytes,
                                                    std::string* error = nullptr);
    static std::shared_ptr<BitmapData> fromPngBytes(const std::uint8_t* data, std::size_t size,
                                                    std::string* error = nullptr);

    int width() const { return width_; }
    int height() const { return height_; }
    // Straight (not premultiplied) RGBA, row by row from the top.
    const std::vector<std::uint8_t>& pixels() const { return pixels_; }
    std::vector<std::uint8_t>& pixels() { return pixels_; }

    // ARGB at (x, y); 0 outside the image.
    std::uint32_t getPixel32(int x, int y) const;
    void setPixel32(int x, int y, std::uint32_t argb);
    void fillRect(int x, int y, int w, int h, std::uint32_t argb);

    // Incremented by every change made through this class; a texture re-uploads when it differs.
    std::uint64_t version() const { return version_; }
    void markChanged() { ++version_; }

    // The image as PNG bytes (empty on failure).
    std::vector<std::uint8_t> encodePng() const;
    bool writePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> pixels_;
    std::uint64_t version_ = 1;
};

}  // namespace openfl::display
