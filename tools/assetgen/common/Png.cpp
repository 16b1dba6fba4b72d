/*
 * Converts between RGBA pictures and PNG files. Encoding uses libpng's row-by-row writer with
 * callbacks that collect the output in a vector, which writePng then stores; reading uses libpng's
 * simplified API and yields RGBA whatever the file's own format. pngSize uses neither and looks
 * only at the first 24 bytes.
 */
#include "common/Png.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <stdexcept>

#include "common/Files.h"

namespace assetgen {

namespace {

void appendBytes(png_structp png, png_bytep data, png_size_t length) {
    // The pointer is the `out` vector that encodePng registered with png_set_write_fn.
    auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
    out->insert(out->end(), data, data + length);
}

void flushNothing(png_structp) {}

// libpng requires that its error handler never return, so the message leaves as an exception.
[[noreturn]] void pngError(png_structp, png_const_charp message) {
    throw std::runtime_error(message);
}
void pngWarning(png_structp, png_const_charp) {}

}  // namespace

std::vector<std::uint8_t> encodePng(const Image& image) {
    if (image.width <= 0 || image.height <= 0) throw std::runtime_error("cannot encode an empty picture");
    std::vector<std::uint8_t> out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, pngError, pngWarning);
    png_infop info = png_create_info_struct(png);
    try {
        png_set_write_fn(png, &out, appendBytes, flushNothing);
        png_set_compression_level(png, 6);
        png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB | PNG_FILTER_UP | PNG_FILTER_PAETH);
        png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height),
                     8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        // Rows are tightly packed, width * 4 bytes each; libpng only reads them, despite the cast.
        for (int y = 0; y < image.height; ++y) png_write_row(png, const_cast<png_bytep>(image.pixel(0, y)));
        png_write_end(png, nullptr);
    } catch (...) {
        png_destroy_write_struct(&png, &info);
        throw;
    }
    png_destroy_write_struct(&png, &info);
    return out;
}

void writePng(const std::filesystem::path& file, const Image& image) {
    writeBinaryFile(file, encodePng(image));
}

Image readPng(const std::filesystem::path& file) {
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, file.c_str()))
        throw std::runtime_error("cannot read " + file.string() + ": " + reader.message);
    reader.format = PNG_FORMAT_RGBA;
    // The size is known only after the header has been read. The image allocates width * height *
    // 4 bytes, which matches RGBA with the default row stride of 0 passed below.
    Image image(static_cast<int>(reader.width), static_cast<int>(reader.height));
    if (!png_image_finish_read(&reader, nullptr, image.rgba.data(), 0, nullptr)) {
        png_image_free(&reader);
        // The message is an array inside `reader` itself, so it can still be read after the free.
        throw std::runtime_error("cannot decode " + file.string() + ": " + reader.message);
    }
    return image;
}

std::pair<int, int> pngSize(const std::filesystem::path& file) {
    std::FILE* in = std::fopen(file.c_str(), "rb");
    if (!in) throw std::runtime_error("cannot read " + file.string());
    // Signature 8 bytes, chunk length 4, chunk type 4, then width at offset 16 and height at 20.
    unsigned char header[24] = {};
    std::size_t got = std::fread(header, 1, sizeof header, in);
    std::fclose(in);
    static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (got != sizeof header || std::memcmp(header, kSignature, 8) != 0)
        throw std::runtime_error(file.string() + " is not a PNG");
    // PNG integers put the high byte first: 00 00 05 00 is 5 * 256 = 1280.
    auto big = [&](int at) {
        return (header[at] << 24) | (header[at + 1] << 16) | (header[at + 2] << 8) | header[at + 3];
    };
    return {big(16), big(20)};
}

}  // namespace assetgen
