// Cuts a picture larger than the GPU's texture limit into tiles, and a quad into matching pieces.
#pragma once

#include <vector>

#include "backend/DrawList.h"

namespace backend {

// One tile of a picture, in the picture's pixels. A tile draws its own rectangle; its texture holds
// that rectangle plus one pixel of each neighbour, so smoothing reads the same texels across a seam.
struct TextureTile {
    int ownX = 0, ownY = 0, ownWidth = 0, ownHeight = 0;
    int x = 0, y = 0, width = 0, height = 0;
};

// Row-major tiles none larger than maxSize a side; a picture that fits is one tile.
std::vector<TextureTile> tileLayout(int width, int height, int maxSize);

// The part of a quad that draws from one tile, with texture coordinates within that tile.
struct QuadPiece {
    int tile = 0;
    Vertex corners[4];
};

// Cuts a quad drawn from a width x height picture into one piece per tile its source rectangle
// covers, each piece landing where that part of the source lands in the whole quad.
void cutQuad(const Vertex (&corners)[4], int width, int height, const std::vector<TextureTile>& tiles,
             std::vector<QuadPiece>& pieces);

}  // namespace backend
