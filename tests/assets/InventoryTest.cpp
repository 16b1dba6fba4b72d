/*
 * Compares the generated pictures and frame lists on disk with the inventory of what the game
 * needs. The inventory gives sheets, grids and single images by library and key, and the helpers
 * turn these into files, frames and manifest paths. The tests then go from the outside in: counts,
 * files and manifest types, frame names, frame rectangles, and finally the pixels.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>

#include "assets/FrameLists.h"
#include "common/Files.h"
#include "common/Png.h"
#include "visual/Inventory.h"

namespace fs = std::filesystem;
using assetgen::visual::FrameListFormat;
using assetgen::visual::InventorySheet;

namespace {

const fs::path kGameDir = CORVANTA_GAME_DIR;

// The extension is appended as text, so a dot inside the key is left alone, and a key with a slash
// reaches into a subfolder.
fs::path imageFile(const std::string& library, const std::string& key, const std::string& extension) {
    return assetgen::imagesFolder(kGameDir, library) / (key + extension);
}

// The sheet's format decides both the reader and the extension: Packer lists are .txt files, the
// others .xml.
std::vector<ListedFrame> framesOf(const InventorySheet& sheet) {
    if (sheet.format == FrameListFormat::Packer)
        return readPackerFrames(imageFile(sheet.library, sheet.key, ".txt"));
    return readSparrowFrames(imageFile(sheet.library, sheet.key, ".xml"));
}

// Maps each listed path, not its id, to its type. Two manifests are enough because the pictures
// are expected in default and shared alone.
std::map<std::string, std::string> manifestTypes() {
    std::map<std::string, std::string> types;
    for (const char* library : {"default", "shared"}) {
        auto manifest = nlohmann::json::parse(
            assetgen::readTextFile(kGameDir / "manifest" / (std::string(library) + ".json")));
        for (const auto& entry : manifest["assets"]) types[entry["path"]] = entry["type"];
    }
    return types;
}

// Pads to four digits: 7 becomes "0007" and 12345 stays as it is. The size test is needed because
// 4 - digits.size() is unsigned and would wrap to a huge count.
std::string numbered(const std::string& prefix, int index) {
    std::string digits = std::to_string(index);
    return prefix + std::string(digits.size() < 4 ? 4 - digits.size() : 0, '0') + digits;
}

// Gives the form the manifests use, relative to the game folder and with forward slashes, so paths
// can be compared as strings.
std::string gamePath(const fs::path& file) {
    return fs::relative(file, kGameDir).generic_string();
}

}  // namespace

TEST(Inventory, CountsMatchTheWholeSet) {
    int sparrow = 0, packer = 0;
    for (const auto& sheet : assetgen::visual::inventorySheets())
        (sheet.format == FrameListFormat::Packer ? packer : sparrow)++;
    EXPECT_EQ(sparrow, 45);
    EXPECT_EQ(packer, 2);
    EXPECT_EQ(assetgen::visual::inventoryGrids().size(), 3u);
    EXPECT_EQ(assetgen::visual::inventoryImages().size(), 80u);
}

TEST(Inventory, EveryPictureIsInItsLibraryWithItsFrameListAndNothingElseIsThere) {
    auto types = manifestTypes();
    std::set<std::string> expected;
    // Checks one file and remembers it for the comparison with the disk further down.
    auto expect = [&](const fs::path& file, const char* type) {
        EXPECT_TRUE(fs::is_regular_file(file)) << file;
        // For an unlisted file, operator[] adds an empty type, which fails the comparison instead
        // of raising.
        EXPECT_EQ(types[gamePath(file)], type) << file;
        expected.insert(gamePath(file));
    };
    for (const auto& sheet : assetgen::visual::inventorySheets()) {
        expect(imageFile(sheet.library, sheet.key, ".png"), "IMAGE");
        expect(imageFile(sheet.library, sheet.key, sheet.format == FrameListFormat::Packer ? ".txt" : ".xml"),
               "TEXT");
    }
    for (const auto& grid : assetgen::visual::inventoryGrids())
        expect(imageFile(grid.library, grid.key, ".png"), "IMAGE");
    for (const auto& image : assetgen::visual::inventoryImages())
        expect(imageFile(image.library, image.key, ".png"), "IMAGE");
    std::set<std::string> onDisk;
    for (const auto& folder :
         {assetgen::imagesFolder(kGameDir, "default"), assetgen::imagesFolder(kGameDir, "shared")})
        for (const auto& item : fs::recursive_directory_iterator(folder))
            if (item.is_regular_file()) onDisk.insert(gamePath(item.path()));
    // Equality works both ways: a missing file fails, and so does a picture or list on disk that
    // the inventory does not name.
    EXPECT_EQ(onDisk, expected);
    for (const char* library : {"tutorial", "week1", "week2", "week3", "week4", "week5", "week6"})
        EXPECT_FALSE(fs::exists(assetgen::imagesFolder(kGameDir, library))) << library;
}

TEST(Inventory, EveryPrefixAndIndexTheGamePlaysHasItsFrames) {
    for (const auto& sheet : assetgen::visual::inventorySheets()) {
        auto frames = framesOf(sheet);
        std::set<std::string> names;
        for (const auto& f : frames)
            EXPECT_TRUE(names.insert(f.name).second) << sheet.key << " repeats " << f.name;
        for (const auto& needed : sheet.prefixes) {
            int count = 0;
            // rfind from position 0 tests whether the name starts with the prefix, and the result
            // counts as 0 or 1.
            for (const auto& f : frames) count += f.name.rfind(needed.prefix, 0) == 0;
            EXPECT_GE(count, needed.minFrames) << sheet.key << ": " << needed.prefix;
            // Zero means that no exact count is asked for.
            if (needed.exactFrames) {
                EXPECT_EQ(count, needed.exactFrames) << sheet.key << ": " << needed.prefix;
            }
            // The frames run from 0000 without gaps, in order.
            int expectedIndex = 0;
            for (const auto& f : frames) {
                if (f.name.rfind(needed.prefix, 0) != 0) continue;
                // Catches a prefix that is also the start of a longer one: for "Mom", the frame
                // "Mom Idle0000" leaves " Idle0000", which is not all digits.
                EXPECT_TRUE(isNumberedFrameOf(f.name, needed.prefix)) << sheet.key << ": " << f.name;
                EXPECT_EQ(f.name, numbered(needed.prefix, expectedIndex++)) << sheet.key;
            }
        }
        // Here just the named indices must exist, so gaps between them are allowed. Index 12 looks
        // for the prefix followed by "0012".
        for (const auto& needed : sheet.indexed)
            for (int index : needed.indices) {
                EXPECT_TRUE(names.count(numbered(needed.prefix, index)))
                    << sheet.key << ": " << needed.prefix << index;
            }
        EXPECT_GE(static_cast<int>(frames.size()), sheet.minFrames) << sheet.key;
    }
}

// Animations are picked by prefix, so with "Idle" and "Idle Hair" in one sheet the frame "Idle
// Hair0000" would play in both. A frame that no prefix claims is allowed.
TEST(Inventory, NoFrameBelongsToTwoPrefixAnimationsOfOneSheet) {
    for (const auto& sheet : assetgen::visual::inventorySheets()) {
        for (const auto& f : framesOf(sheet)) {
            int owners = 0;
            for (const auto& needed : sheet.prefixes) owners += f.name.rfind(needed.prefix, 0) == 0;
            EXPECT_LE(owners, 1) << sheet.key << ": " << f.name;
        }
    }
}

TEST(Inventory, SheetsAreUniformAndFramesLieInsideTheirPicture) {
    for (const auto& sheet : assetgen::visual::inventorySheets()) {
        auto frames = framesOf(sheet);
        // Must stop here on an empty list, since frames[0] is the measure for uniform sheets.
        ASSERT_FALSE(frames.empty()) << sheet.key;
        auto [width, height] = assetgen::pngSize(imageFile(sheet.library, sheet.key, ".png"));
        EXPECT_LE(width, 4096) << sheet.key;
        EXPECT_LE(height, 4096) << sheet.key;
        for (const auto& f : frames) {
            // A frame may touch the right and bottom edges: in a picture 400 wide, x 300 with
            // width 100 fits and x 301 does not. Zero sizes fail, which also catches numbers the
            // readers could not find.
            EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.width > 0 && f.height > 0 && f.x + f.width <= width &&
                        f.y + f.height <= height)
                << sheet.key << ": " << f.name;
            if (sheet.uniform) {
                EXPECT_EQ(f.width, frames[0].width) << sheet.key << ": " << f.name;
                EXPECT_EQ(f.height, frames[0].height) << sheet.key << ": " << f.name;
            }
        }
    }
}

TEST(Inventory, GridsAreWholeMultiplesOfTheirCells) {
    for (const auto& grid : assetgen::visual::inventoryGrids()) {
        auto [width, height] = assetgen::pngSize(imageFile(grid.library, grid.key, ".png"));
        EXPECT_EQ(width % grid.cellWidth, 0) << grid.key;
        EXPECT_EQ(height % grid.cellHeight, 0) << grid.key;
        // Whole cells are counted: a 300 by 150 picture with cells of 150 by 150 has 2. The
        // remainder checks above make sure no partial cell is lost in the division.
        EXPECT_GE((width / grid.cellWidth) * (height / grid.cellHeight), grid.minCells) << grid.key;
    }
}

TEST(Inventory, PixelArtIsFullyOpaqueOrFullyClear) {
    auto check = [](const fs::path& png) {
        auto picture = assetgen::readPng(png);
        std::size_t soft = 0;
        // The pixels are stored as four bytes each with alpha last, so the alpha values sit at 3,
        // 7, 11 and so on. Anything between 0 and 255 counts as a soft edge.
        for (std::size_t i = 3; i < picture.rgba.size(); i += 4)
            soft += picture.rgba[i] != 0 && picture.rgba[i] != 255;
        EXPECT_EQ(soft, 0u) << png;
    };
    // Walks the subfolders of weeb too, and passes over the frame lists that lie beside the
    // pictures.
    for (const auto& item :
         fs::recursive_directory_iterator(assetgen::imagesFolder(kGameDir, "default") / "weeb"))
        if (item.path().extension() == ".png") check(item.path());
}
