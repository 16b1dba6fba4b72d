// What the game loads from the picture set: every sheet with the prefixes and indices it plays, every grid
// and image.
#pragma once

#include <string>
#include <vector>

#include "visual/Sheet.h"

namespace assetgen::visual {

struct NeededPrefix {
    std::string prefix;
    int minFrames = 1;
    int exactFrames = 0;  // 0: any number from minFrames on
};

struct NeededIndices {
    std::string prefix;
    std::vector<int> indices;
};

struct InventorySheet {
    std::string library;
    std::string key;
    FrameListFormat format = FrameListFormat::Sparrow;
    bool uniform = true;
    std::vector<NeededPrefix> prefixes;  // animations added by prefix
    std::vector<NeededIndices> indexed;  // animations added by indices
    int minFrames = 0;                   // frames of a packer list read by position
};

struct InventoryGrid {
    std::string library;
    std::string key;
    int cellWidth, cellHeight, minCells;
};

struct InventoryImage {
    std::string library;
    std::string key;
    bool pixelArt = false;
};

const std::vector<InventorySheet>& inventorySheets();
const std::vector<InventoryGrid>& inventoryGrids();
const std::vector<InventoryImage>& inventoryImages();

}  // namespace assetgen::visual
