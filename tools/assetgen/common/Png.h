// RGBA pictures and their PNG encoding (straight alpha, fixed compression, no time or text chunks).
#pragma once

#include <cstdint>
#include <filesystem>
#include <utility>
#include <vector>

namespace assetgen {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, row after row

    Image() = default;
    Image(int w, int h) : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4, 0) {}
    std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
    const std::uint8_t* pixel(int x, int y) const {
        return &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
    }
};

std::vector<std::uint8_t> encodePng(const Image& image);
void writePng(const std::filesystem::path& file, const Image& image);
Image readPng(const std::filesystem::path& file);
// Width and height from the header alone.
std::pair<int, int> pngSize(const std::filesystem::path& file);

}  // namespace assetgen
