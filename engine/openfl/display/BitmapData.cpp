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

// A libpng read from memory. Samples come out as stored, every format as 8-bit RGBA: palettes and
// transparency chunks expanded, 16-bit channels scaled to 8, and no gamma or colour profile applied
// (art is drawn with the values its painter saw). libpng reports faults by longjmp, so the two steps
// that call into it hold nothing that needs a destructor.
class PngDecoder {
public:
    PngDecoder(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, onError, onWarning);
        if (png_) info_ = png_create_info_struct(png_);
    }
    ~PngDecoder() { png_destroy_read_struct(&png_, &info_, nullptr); }
    PngDecoder(const PngDecoder&) = delete;
    PngDecoder& operator=(const PngDecoder&) = delete;

    const std::string& message() const { return message_; }
    png_uint_32 width() const { return png_get_image_width(png_, info_); }
    png_uint_32 height() const { return png_get_image_height(png_, info_); }

    // Reads the chunks up to the pixels.
    bool readHeader() {
        if (!png_ || !info_) return fail("out of memory");
        if (setjmp(png_jmpbuf(png_))) return false;
        png_set_read_fn(png_, this, readFromMemory);
        png_read_info(png_, info_);
        return true;
    }

    // Decodes every row (interlaced or not) into `rows`, each width x 4 bytes.
    bool readRgba8(png_bytep* rows) {
        if (setjmp(png_jmpbuf(png_))) return false;
        const int colourType = png_get_color_type(png_, info_);
        const bool transparentColour = png_get_valid(png_, info_, PNG_INFO_tRNS) != 0;
        png_set_expand(png_);
        png_set_scale_16(png_);
        if (!(colourType & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png_);
        if (!(colourType & PNG_COLOR_MASK_ALPHA) && !transparentColour)
            png_set_add_alpha(png_, 0xFF, PNG_FILLER_AFTER);
        png_set_interlace_handling(png_);
        png_read_update_info(png_, info_);
        if (png_get_rowbytes(png_, info_) != std::size_t(width()) * 4) return fail("unexpected sample layout");
        png_read_image(png_, rows);
        png_read_end(png_, nullptr);
        return true;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::string message_;

    bool fail(const char* text) {
        message_ = text;
        return false;
    }

    static PngDecoder& of(png_structp png) { return *static_cast<PngDecoder*>(png_get_error_ptr(png)); }

    static void readFromMemory(png_structp png, png_bytep out, std::size_t length) {
        PngDecoder& self = *static_cast<PngDecoder*>(png_get_io_ptr(png));
        if (length > self.size_ - self.at_) png_error(png, "the file ends early");
        std::memcpy(out, self.data_ + self.at_, length);
        self.at_ += length;
    }

    [[noreturn]] static void onError(png_structp png, png_const_charp text) {
        of(png).message_ = text;
        png_longjmp(png, 1);
    }

    // Damage in a chunk the picture does not need is passed over.
    static void onWarning(png_structp, png_const_charp) {}
};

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
    PngDecoder decoder(data, size);
    if (!decoder.readHeader()) {
        setError(error, "damaged PNG image: " + decoder.message());
        return nullptr;
    }
    const png_uint_32 width = decoder.width(), height = decoder.height();
    if (width == 0 || height == 0 || width > MAX_SIDE || height > MAX_SIDE) {
        setError(error, "PNG image of " + std::to_string(width) + " x " + std::to_string(height) +
                            " refused (at most " + std::to_string(MAX_SIDE) + " a side)");
        return nullptr;
    }
    auto bitmap = std::make_shared<BitmapData>(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = &bitmap->pixels_[std::size_t(y) * width * 4];
    if (!decoder.readRgba8(rows.data())) {
        setError(error, "damaged PNG image: " + decoder.message());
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
