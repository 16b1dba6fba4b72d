#include "visual/ContactSheet.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <vector>

#include "common/Files.h"
#include "common/Manifest.h"
#include "visual/Canvas.h"
#include "visual/Draw.h"
#include "visual/Inventory.h"

namespace assetgen::visual {

namespace {

constexpr int kTile = 200;
constexpr int kLabel = 34;
constexpr int kColumns = 8;

struct Tile {
    std::string label;
    Image picture;
};

cairo_surface_t* surfaceOf(const Image& image) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    cairo_surface_flush(surface);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.pixel(x, y);
            unsigned a = p[3];
            row[x] = (a << 24) | ((p[0] * a / 255) << 16) | ((p[1] * a / 255) << 8) | (p[2] * a / 255);
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

Image crop(const Image& source, int x, int y, int w, int h) {
    Image out(std::max(1, w), std::max(1, h));
    for (int row = 0; row < h; ++row)
        for (int col = 0; col < w; ++col)
            if (x + col < source.width && y + row < source.height)
                std::memcpy(out.pixel(col, row), source.pixel(x + col, y + row), 4);
    return out;
}

void drawTile(cairo_t* cr, const Tile& tile, double x, double y) {
    for (int cy = 0; cy < kTile; cy += 20)
        for (int cx = 0; cx < kTile; cx += 20) {
            cairo_rectangle(cr, x + cx, y + cy, 20, 20);
            double shade = ((cx + cy) / 20) % 2 ? 0.75 : 0.88;
            cairo_set_source_rgb(cr, shade, shade, shade);
            cairo_fill(cr);
        }
    const Image& picture = tile.picture;
    double scale = std::min(double(kTile) / picture.width, double(kTile) / picture.height);
    if (scale > 1) scale = std::floor(scale);
    cairo_surface_t* surface = surfaceOf(picture);
    cairo_save(cr);
    cairo_translate(cr, x + (kTile - picture.width * scale) / 2, y + (kTile - picture.height * scale) / 2);
    cairo_scale(cr, scale, scale);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), scale >= 1 ? CAIRO_FILTER_NEAREST : CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
    TextStyle style;
    style.face = FontFace::Regular;
    style.size = 12;
    style.fill = rgb(0x101010);
    drawTextFitted(cr, tile.label, x + kTile / 2.0, y + kTile + kLabel / 2.0, kTile - 4, kLabel - 6, style);
}

void writeSheetOfTiles(const std::filesystem::path& file, const std::string& title,
                       const std::vector<Tile>& tiles) {
    int columns = std::min<int>(kColumns, std::max<std::size_t>(1, tiles.size()));
    int rows = (static_cast<int>(tiles.size()) + columns - 1) / columns;
    int width = columns * (kTile + 8) + 8, height = 48 + rows * (kTile + kLabel + 8);
    Canvas canvas(width, height);
    cairo_t* cr = canvas.cr();
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    TextStyle heading;
    heading.size = 24;
    heading.fill = rgb(0x202020);
    drawTextAt(cr, title, 10, 32, heading);
    for (std::size_t i = 0; i < tiles.size(); ++i)
        drawTile(cr, tiles[i], 8 + (i % columns) * (kTile + 8), 48 + (i / columns) * (kTile + kLabel + 8));
    writePng(file, canvas.toImage());
}

std::vector<Tile> framesOfSparrow(const std::filesystem::path& xml, const Image& picture) {
    pugi::xml_document document;
    document.load_file(xml.c_str());
    std::vector<Tile> tiles;
    for (auto node : document.child("TextureAtlas").children("SubTexture"))
        tiles.push_back({node.attribute("name").value(),
                         crop(picture, node.attribute("x").as_int(), node.attribute("y").as_int(),
                              node.attribute("width").as_int(), node.attribute("height").as_int())});
    return tiles;
}

std::vector<Tile> framesOfPacker(const std::filesystem::path& txt, const Image& picture) {
    std::ifstream in(txt);
    std::vector<Tile> tiles;
    std::string line;
    while (std::getline(in, line)) {
        auto equals = line.rfind(" = ");
        if (equals == std::string::npos) continue;
        std::istringstream numbers(line.substr(equals + 3));
        int x, y, w, h;
        numbers >> x >> y >> w >> h;
        tiles.push_back({line.substr(0, equals), crop(picture, x, y, w, h)});
    }
    return tiles;
}

std::vector<Tile> cellsOfGrid(const Image& picture, int cellWidth, int cellHeight) {
    std::vector<Tile> tiles;
    int columns = picture.width / cellWidth, rows = picture.height / cellHeight;
    for (int i = 0; i < columns * rows; ++i)
        tiles.push_back(
            {"cell " + std::to_string(i),
             crop(picture, (i % columns) * cellWidth, (i / columns) * cellHeight, cellWidth, cellHeight)});
    return tiles;
}

std::string flatName(const std::string& library, const std::filesystem::path& relative) {
    std::string name = library + "__" + relative.generic_string();
    std::replace(name.begin(), name.end(), '/', '_');
    return name;
}

}  // namespace

void writeContactSheets(const std::filesystem::path& gameDir, const std::filesystem::path& outDir,
                        ThreadPool& pool) {
    std::filesystem::create_directories(outDir);
    std::map<std::string, std::pair<int, int>> grids;
    for (const auto& grid : inventoryGrids()) grids[grid.key] = {grid.cellWidth, grid.cellHeight};
    for (const auto& library : libraryNames()) {
        auto images = imagesFolder(gameDir, library);
        if (!std::filesystem::exists(images)) continue;
        std::vector<std::filesystem::path> pictures;
        for (const auto& item : std::filesystem::recursive_directory_iterator(images))
            if (item.path().extension() == ".png") pictures.push_back(item.path());
        std::sort(pictures.begin(), pictures.end());
        auto plain = std::make_shared<std::vector<std::filesystem::path>>();
        for (const auto& png : pictures) {
            auto key = std::filesystem::relative(png, images).replace_extension().generic_string();
            auto xml = std::filesystem::path(png).replace_extension(".xml");
            auto txt = std::filesystem::path(png).replace_extension(".txt");
            bool isGrid = grids.count(key) > 0;
            if (!isGrid && !std::filesystem::exists(xml) && !std::filesystem::exists(txt)) {
                plain->push_back(png);
                continue;
            }
            auto file = outDir / (flatName(library, key) + ".png");
            std::pair<int, int> cell = isGrid ? grids[key] : std::pair<int, int>{0, 0};
            pool.submit([png, xml, txt, file, key, cell, isGrid] {
                Image picture = readPng(png);
                auto tiles = isGrid                         ? cellsOfGrid(picture, cell.first, cell.second)
                             : std::filesystem::exists(xml) ? framesOfSparrow(xml, picture)
                                                            : framesOfPacker(txt, picture);
                writeSheetOfTiles(file, key, tiles);
            });
        }
        if (plain->empty()) continue;
        pool.submit([plain, images, library, outDir] {
            std::vector<Tile> tiles;
            for (const auto& png : *plain)
                tiles.push_back({std::filesystem::relative(png, images).generic_string(), readPng(png)});
            writeSheetOfTiles(outDir / (library + "__images.png"), library + ": plain images", tiles);
        });
    }
    pool.wait();
}

}  // namespace assetgen::visual
