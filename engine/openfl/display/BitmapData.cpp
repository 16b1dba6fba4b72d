#include "openfl/display/BitmapData.h"

#include <png.h>

#include <algorithm>
#include <cstring>
#include <fstream>

namespace openfl::display {

namespace {

int clampSide(int side) {
    return std::clamp(side, 0, BitmapData::MAX_SIDE);
}

void setError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

}  // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t fillArgb)
    : width_(clampSide(width)), height_(clampSide(height)) {
    pixels_.resize(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_) * 4);
    fillRect(0, 0, width_, height_, fillArgb);
}

std::shared_ptr<BitmapData> BitmapData::fromPngBytes(const std::vector<std::uint8_t>& bytes,
                                                     std::string* error) {
    return fromPngBytes(bytes.data(), bytes.size(), error);
}

std::shared_ptr<BitmapData> BitmapData::fromPngBytes(const std::uint8_t* data, std::size_t size,
                                                     std::string* error) {
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) {
        setError(error, "not a PNG image");
        return nullptr;
    }
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, size)) {
        setError(error, std::string("damaged PNG image: ") + image.message);
        png_image_free(&image);
        return nullptr;
    }
    if (image.width == 0 || image.height == 0 || image.width > MAX_SIDE || image.height > MAX_SIDE) {
        setError(error, "PNG image of " + std::to_string(image.width) + " x " + std::to_string(image.height) +
                            " refused (at most " + std::to_string(MAX_SIDE) + " a side)");
        png_image_free(&image);
        return nullptr;
    }
    image.format = PNG_FORMAT_RGBA;
    auto bitmap = std::make_shared<BitmapData>(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap->pixels_.data(), 0, nullptr)) {
        setError(error, std::string("damaged PNG image: ") + image.message);
        png_image_free(&image);
        return nullptr;
    }
    return bitmap;
}

std::uint32_t BitmapData::getPixel32(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return 0;
    const std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    return (std::uint32_t(p[3]) << 24) | (std::uint32_t(p[0]) << 16) | (std::uint32_t(p[1]) << 8) | p[2];
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    std::uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * 4];
    p[0] = static_cast<std::uint8_t>(argb >> 16);
    p[1] = static_cast<std::uint8_t>(argb >> 8);
    p[2] = static_cast<std::uint8_t>(argb);
    p[3] = static_cast<std::uint8_t>(argb >> 24);
    markChanged();
}

void BitmapData::fillRect(int x, int y, int w, int h, std::uint32_t argb) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + std::max(0, w)), y1 = std::min(height_, y + std::max(0, h));
    const std::uint8_t rgba[4] = {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                                  static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col)
            std::memcpy(&pixels_[(static_cast<std::size_t>(row) * width_ + col) * 4], rgba, 4);
    markChanged();
}

std::vector<std::uint8_t> BitmapData::encodePng() const {
    std::vector<std::uint8_t> out;
    if (width_ == 0 || height_ == 0) return out;
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width_);
    image.height = static_cast<png_uint_32>(height_);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels_.data(), 0, nullptr)) return out;
    out.resize(size);
    if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels_.data(), 0, nullptr)) out.clear();
    out.resize(size);
    return out;
}

bool BitmapData::writePng(const std::string& path) const {
    const auto bytes = encodePng();
    if (bytes.empty()) return false;
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(file);
}

}  // namespace openfl::display
