/*
 * Collects drawn cells and the frame names that point at them, then packs the cells into one PNG
 * with a matching frame list. Cells and names are kept apart, so several frames can share one
 * cell. Cells go in first, because a frame refers to its cell by the index addCell returned; write
 * then asks layOut for one rectangle per cell, in the same order, and uses those for both the
 * picture and the list.
 */
#include "visual/Sheet.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

#include "common/Files.h"
#include "visual/Canvas.h"

namespace assetgen::visual {

namespace {

constexpr int kGap = 2;  // transparent pixels between cells, so smoothing never bleeds a neighbour in
constexpr int kMaxSide = 4096;

}  // namespace

std::string frameName(const std::string& prefix, int index) {
    // The number is padded to four digits, so index 7 with prefix "Hey" gives "Hey0007"; 16
    // characters hold any 32-bit int with its sign and terminator.
    char digits[16];
    std::snprintf(digits, sizeof digits, "%04d", index);
    return prefix + digits;
}

Sheet::Sheet(int cellWidth, int cellHeight) : cellWidth_(cellWidth), cellHeight_(cellHeight) {}

Sheet Sheet::freeform() {
    return Sheet();
}

int Sheet::addCell(Image cell) {
    // A cell width of 0 marks a freeform sheet, which takes any size. A uniform sheet must refuse
    // odd sizes because layOut gives all its cells the same rectangle size.
    if (cellWidth_ > 0 && (cell.width != cellWidth_ || cell.height != cellHeight_))
        throw std::logic_error("cell of the wrong size for a uniform sheet");
    cells_.push_back(std::move(cell));
    return static_cast<int>(cells_.size()) - 1;
}

void Sheet::addFrame(const std::string& name, int cell) {
    // The index is stored unchecked and later used directly on the rectangles, so it must be one
    // that addCell returned.
    frames_.emplace_back(name, cell);
}

void Sheet::addAnimation(const std::string& prefix, int frameCount, int poses,
                         const std::function<Image(int pose, int poses)>& drawPose) {
    // There can't be more poses than frames, or some cells would be drawn and never named.
    // frameCount must be at least 1 for the clamp's bounds to be valid.
    poses = std::clamp(poses, 1, frameCount);
    std::vector<int> cells;
    for (int pose = 0; pose < poses; ++pose) cells.push_back(addCell(drawPose(pose, poses)));
    // Integer division spreads the poses in order: 7 frames over 4 poses use cells 0, 0, 1, 1, 2,
    // 2, 3.
    for (int frame = 0; frame < frameCount; ++frame)
        addFrame(frameName(prefix, frame), cells[frame * poses / frameCount]);
}

std::vector<FrameRect> Sheet::layOut(int& width, int& height) const {
    std::vector<FrameRect> rects;
    if (cellWidth_ > 0) {
        int count = static_cast<int>(cells_.size());
        // The last column needs no gap after it, hence the extra kGap on top: cells 300 wide give
        // 4098 / 302 = 13 columns, 3924 pixels in all.
        int maxColumns = std::max(1, (kMaxSide + kGap) / (cellWidth_ + kGap));
        int columns = std::min(count, maxColumns);
        // Prefer a squarish sheet when everything fits.
        int square = static_cast<int>(std::ceil(std::sqrt(count * double(cellHeight_) / cellWidth_)));
        int widest = columns;
        columns = std::clamp(square, 1, columns);
        // A squarish grid can still be too tall, so columns are added until the rows fit or the
        // width limit is reached; write rejects what still doesn't fit.
        while (columns < widest && ((count + columns - 1) / columns) * (cellHeight_ + kGap) - kGap > kMaxSide)
            ++columns;
        int rows = (count + columns - 1) / columns;
        width = columns * (cellWidth_ + kGap) - kGap;
        height = rows * (cellHeight_ + kGap) - kGap;
        for (int i = 0; i < count; ++i)
            rects.push_back({(i % columns) * (cellWidth_ + kGap), (i / columns) * (cellHeight_ + kGap),
                             cellWidth_, cellHeight_});
    } else {
        double area = 0;
        int widest = 0;
        for (const auto& cell : cells_) {
            area += double(cell.width + kGap) * (cell.height + kGap);
            widest = std::max(widest, cell.width);
        }
        // Freeform cells fill shelves from left to right in the order they were added. The limit
        // aims at a roughly square sheet with some slack, and is no narrower than the widest cell,
        // so that cell fits on a shelf of its own.
        int limit = std::clamp(static_cast<int>(std::sqrt(area) * 1.15), widest, kMaxSide);
        int x = 0, y = 0, shelf = 0;
        width = 0;
        for (const auto& cell : cells_) {
            if (x > 0 && x + cell.width > limit) {
                x = 0;
                y += shelf + kGap;
                shelf = 0;
            }
            rects.push_back({x, y, cell.width, cell.height});
            x += cell.width + kGap;
            shelf = std::max(shelf, cell.height);
            // x already includes the gap after this cell, so taking it off gives the cell's right
            // edge.
            width = std::max(width, x - kGap);
        }
        height = y + shelf;
    }
    return rects;
}

void Sheet::write(const std::filesystem::path& folder, const std::string& name,
                  FrameListFormat format) const {
    int width = 0, height = 0;
    auto rects = layOut(width, height);
    // The size is checked before the picture is allocated or a file written, so a sheet that is
    // too large leaves nothing behind.
    if (width > kMaxSide || height > kMaxSide)
        throw std::logic_error(name + " would be " + std::to_string(width) + " x " + std::to_string(height) +
                               " pixels, over the 4096 limit");
    Image picture(width, height);
    for (std::size_t i = 0; i < cells_.size(); ++i) blit(picture, cells_[i], rects[i].x, rects[i].y);
    auto imageFile = folder / (name + ".png");
    writePng(imageFile, picture);

    // The name may hold a folder, as in "limo/limoDancer". The PNG lies beside the XML, so
    // imagePath gets just "limoDancer.png".
    std::string leaf = std::filesystem::path(name).filename().string();
    if (format == FrameListFormat::Packer) {
        std::ostringstream list;
        for (const auto& [frame, cell] : frames_) {
            const auto& r = rects[cell];
            list << frame << " = " << r.x << ' ' << r.y << ' ' << r.width << ' ' << r.height << '\n';
        }
        writeTextFile(folder / (name + ".txt"), list.str());
        return;
    }
    pugi::xml_document document;
    auto declaration = document.append_child(pugi::node_declaration);
    declaration.append_attribute("version") = "1.0";
    declaration.append_attribute("encoding") = "utf-8";
    auto atlas = document.append_child("TextureAtlas");
    atlas.append_attribute("imagePath") = (leaf + ".png").c_str();
    for (const auto& [frame, cell] : frames_) {
        const auto& r = rects[cell];
        auto node = atlas.append_child("SubTexture");
        node.append_attribute("name") = frame.c_str();
        node.append_attribute("x") = r.x;
        node.append_attribute("y") = r.y;
        node.append_attribute("width") = r.width;
        node.append_attribute("height") = r.height;
    }
    std::ostringstream xml;
    document.save(xml, "\t", pugi::format_default, pugi::encoding_utf8);
    writeTextFile(folder / (name + ".xml"), xml.str());
}

}  // namespace assetgen::visual
