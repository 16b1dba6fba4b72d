#include "openfl/display/BitmapData.h"

#include <png.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <optional>

namespace openfl::display {

namespace {

int clampSide(int side) {
    return std::clamp(side, 0, BitmapData::MAX_SIDE);
}

// An ARGB colour as the bytes of one pixel.
std::array<std::uint8_t, 4> rgbaOf(std::uint32_t argb) {
    return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
            static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
}

// w x h pixels of one colour, each byte written once (a decoder overwrites them all next).
std::vector<std::uint8_t> filledPixels(int width, int height, std::uint32_t argb) {
    const std::size_t rowBytes = static_cast<std::size_t>(width) * 4;
    if (argb == 0) return std::vector<std::uint8_t>(rowBytes * static_cast<std::size_t>(height));
    const auto rgba = rgbaOf(argb);
    std::vector<std::uint8_t> row(rowBytes);
    for (std::size_t at = 0; at < rowBytes; at += 4) std::memcpy(&row[at], rgba.data(), 4);
    std::vector<std::uint8_t> pixels;
    pixels.reserve(rowBytes * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) pixels.insert(pixels.end(), row.begin(), row.end());
    return pixels;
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

std::uint32_t bigEndianAt(const std::uint8_t* bytes) {
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 | bytes[3];
}

// Why a picture of this size is refused, if it is. The renderer cuts a picture over the GPU's texture
// limit into tiles, so that limit refuses nothing here; the side and pixel limits bound what one picture
// can take.
std::optional<std::string> sizeRefusal(std::uint32_t width, std::uint32_t height) {
    const std::string picture = "PNG image of " + std::to_string(width) + " x " + std::to_string(height);
    if (width == 0 || height == 0 || width > std::uint32_t(BitmapData::MAX_SIDE) ||
        height > std::uint32_t(BitmapData::MAX_SIDE))
        return picture + " refused (at most " + std::to_string(BitmapData::MAX_SIDE) + " a side)";
    if (std::uint64_t(width) * height > std::uint64_t(BitmapData::MAX_PIXELS))
        return picture + " refused (at most " + std::to_string(BitmapData::MAX_PIXELS) + " pixels)";
    return std::nullopt;
}

// The size a PNG's header (the chunk after the signature) claims, read before libpng reads anything
// more; none when that chunk is no header (libpng then says what is wrong).
std::optional<std::string> headerRefusal(const std::uint8_t* data, std::size_t size) {
    if (size < 24 || std::memcmp(data + 12, "IHDR", 4) != 0) return std::nullopt;
    return sizeRefusal(bigEndianAt(data + 16), bigEndianAt(data + 20));
}

}  // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t fillArgb)
    : width_(clampSide(width)), height_(clampSide(height)), pixels_(filledPixels(width_, height_, fillArgb)) {}

std::shared_ptr<BitmapData> BitmapData::fromPngBytes(const std::vector<std::uint8_t>& bytes,
                                                     std::string* error) {
    return fromPngBytes(bytes.data(), bytes.size(), error);
}

std::shared_ptr<BitmapData> BitmapData::fromPngBytes(const std::uint8_t* data, std::size_t size,
                                                     std::string* error) {
    const auto refuse = [error](std::string reason) {
        setError(error, std::move(reason));
        return std::shared_ptr<BitmapData>();
    };
    if (!data || size < 8 || png_sig_cmp(data, 0, 8) != 0) return refuse("not a PNG image");
    if (auto refusal = headerRefusal(data, size)) return refuse(std::move(*refusal));
    PngDecoder decoder(data, size);
    if (!decoder.readHeader()) return refuse("damaged PNG image: " + decoder.message());
    const png_uint_32 width = decoder.width(), height = decoder.height();
    if (auto refusal = sizeRefusal(width, height)) return refuse(std::move(*refusal));  // libpng's own read
    auto bitmap = std::make_shared<BitmapData>(static_cast<int>(width), static_cast<int>(height));
    std::vector<png_bytep> rows(height);
    for (png_uint_32 y = 0; y < height; ++y) rows[y] = &bitmap->pixels_[std::size_t(y) * width * 4];
    if (!decoder.readRgba8(rows.data())) return refuse("damaged PNG image: " + decoder.message());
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
    std::memcpy(p, rgbaOf(argb).data(), 4);
    markChanged();
}

void BitmapData::fillRect(int x, int y, int w, int h, std::uint32_t argb) {
    const int x0 = std::max(0, x), y0 = std::max(0, y);
    const int x1 = std::min(width_, x + std::max(0, w)), y1 = std::min(height_, y + std::max(0, h));
    const auto rgba = rgbaOf(argb);
    for (int row = y0; row < y1; ++row)
        for (int col = x0; col < x1; ++col)
            std::memcpy(&pixels_[(static_cast<std::size_t>(row) * width_ + col) * 4], rgba.data(), 4);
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
