/*
 * Lays a grid of overlapping tiles over a picture and cuts quads along that grid. tileLayout
 * splits each axis on its own and crosses the two; cutQuad then intersects a quad's source
 * rectangle with the area each tile owns, and pieceCorner turns each cut point into a position, a
 * colour and tile-local texture coordinates. The owned areas meet without overlapping, so nothing
 * is drawn twice, while the textures do overlap. Pass cutQuad the same width and height the tiles
 * were laid out with.
 */
#include "backend/TextureTiles.h"

#include <algorithm>
#include <cmath>

namespace backend {

namespace {

struct AxisSpan {
    int own, ownSize, start, size;
};

// Spans of one axis: whole when it fits, else steps of maxSize - 2 with a one-pixel border each side.
std::vector<AxisSpan> splitAxis(int size, int maxSize) {
    if (size <= maxSize) return {{0, size, 0, size}};
    const int step = std::max(1, maxSize - 2);
    std::vector<AxisSpan> spans;
    // Size 10 with maxSize 6 steps by 4: the spans own 0-4, 4-8 and 8-10, and their textures cover
    // 0-5, 3-9 and 7-10. The picture's outer edges get no border, as there is no neighbour to copy
    // from.
    for (int own = 0; own < size; own += step) {
        const int ownEnd = std::min(size, own + step);
        const int start = std::max(0, own - 1), end = std::min(size, ownEnd + 1);
        spans.push_back({own, ownEnd - own, start, end - start});
    }
    return spans;
}

// A point of the quad by its place (s, t) in the source rectangle, 0..1 along top and left edges.
struct QuadPoint {
    double x, y;
    double r, g, b, a;
};

// Bilinear blend of the four corners, whose order is (0,0), (1,0), (1,1), (0,1) in (s, t). The
// weights sum to 1, so a quad of one colour keeps it in every piece.
QuadPoint pointAt(const Vertex (&c)[4], double s, double t) {
    const double w[4] = {(1 - s) * (1 - t), s * (1 - t), s * t, (1 - s) * t};
    QuadPoint p{0, 0, 0, 0, 0, 0};
    for (int i = 0; i < 4; ++i) {
        p.x += w[i] * c[i].x;
        p.y += w[i] * c[i].y;
        p.r += w[i] * c[i].r;
        p.g += w[i] * c[i].g;
        p.b += w[i] * c[i].b;
        p.a += w[i] * c[i].a;
    }
    return p;
}

// Clamps before narrowing, since a value just outside 0..255 would otherwise wrap round.
std::uint8_t channel(double value) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

Vertex pieceCorner(const Vertex (&c)[4], double s, double t, double sourceX, double sourceY,
                   const TextureTile& tile) {
    // Rounding can put s or t a hair outside 0..1; clamping keeps the piece inside the quad.
    const QuadPoint p = pointAt(c, std::clamp(s, 0.0, 1.0), std::clamp(t, 0.0, 1.0));
    return {static_cast<float>(p.x),
            static_cast<float>(p.y),
            static_cast<float>((sourceX - tile.x) / tile.width),
            static_cast<float>((sourceY - tile.y) / tile.height),
            channel(p.r),
            channel(p.g),
            channel(p.b),
            channel(p.a)};
}

// Half-open on both axes, so a point on a seam belongs to the tile that starts there and to no
// other.
bool ownsPoint(const TextureTile& tile, double x, double y) {
    return x >= tile.ownX && x < tile.ownX + tile.ownWidth && y >= tile.ownY &&
           y < tile.ownY + tile.ownHeight;
}

// A quad whose source has no area samples one line or point: it draws whole from the tile there.
void keepWhole(const Vertex (&corners)[4], int width, int height, const std::vector<TextureTile>& tiles,
               std::vector<QuadPiece>& pieces) {
    double cx = 0, cy = 0;
    for (const Vertex& v : corners) cx += v.u * width / 4.0, cy += v.v * height / 4.0;
    // The centre may lie on the picture's far edge, which no tile owns; nextafter pulls it just
    // inside so the last tile takes it.
    cx = std::clamp(cx, 0.0, std::nextafter(static_cast<double>(width), 0.0));
    cy = std::clamp(cy, 0.0, std::nextafter(static_cast<double>(height), 0.0));
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        if (!ownsPoint(tiles[i], cx, cy)) continue;
        QuadPiece piece{static_cast<int>(i), {}};
        for (int k = 0; k < 4; ++k) {
            piece.corners[k] = corners[k];
            piece.corners[k].u = static_cast<float>((corners[k].u * width - tiles[i].x) / tiles[i].width);
            piece.corners[k].v = static_cast<float>((corners[k].v * height - tiles[i].y) / tiles[i].height);
        }
        pieces.push_back(piece);
        return;
    }
}

}  // namespace

std::vector<TextureTile> tileLayout(int width, int height, int maxSize) {
    std::vector<TextureTile> tiles;
    const auto columns = splitAxis(width, maxSize);
    for (const AxisSpan& row : splitAxis(height, maxSize))
        for (const AxisSpan& column : columns)
            tiles.push_back({column.own, row.own, column.ownSize, row.ownSize, column.start, row.start,
                             column.size, row.size});
    return tiles;
}

void cutQuad(const Vertex (&corners)[4], int width, int height, const std::vector<TextureTile>& tiles,
             std::vector<QuadPiece>& pieces) {
    // Source pixels as an affine map of (s, t): origin at corner 0, s towards corner 1, t towards 3.
    const double u0 = corners[0].u * width, v0 = corners[0].v * height;
    const double us = corners[1].u * width - u0, vs = corners[1].v * height - v0;
    const double ut = corners[3].u * width - u0, vt = corners[3].v * height - v0;
    // Zero when the source has no area, and then s and t cannot be solved for. A mirrored quad
    // only makes it negative, which the division below handles.
    const double det = us * vt - ut * vs;
    if (std::abs(det) < 1e-9) {
        keepWhole(corners, width, height, tiles, pieces);
        return;
    }
    double minU = u0, maxU = u0, minV = v0, maxV = v0;
    for (const Vertex& c : corners) {
        minU = std::min(minU, c.u * static_cast<double>(width));
        maxU = std::max(maxU, c.u * static_cast<double>(width));
        minV = std::min(minV, c.v * static_cast<double>(height));
        maxV = std::max(maxV, c.v * static_cast<double>(height));
    }
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const TextureTile& tile = tiles[i];
        const double left = std::max(minU, static_cast<double>(tile.ownX));
        const double right = std::min(maxU, static_cast<double>(tile.ownX + tile.ownWidth));
        const double top = std::max(minV, static_cast<double>(tile.ownY));
        const double bottom = std::min(maxV, static_cast<double>(tile.ownY + tile.ownHeight));
        // A tile that merely touches the source rectangle's edge gives no piece.
        if (right <= left || bottom <= top) continue;
        const double cornerU[4] = {left, right, right, left};
        const double cornerV[4] = {top, top, bottom, bottom};
        QuadPiece piece{static_cast<int>(i), {}};
        for (int k = 0; k < 4; ++k) {
            const double du = cornerU[k] - u0, dv = cornerV[k] - v0;
            // Cramer's rule turns a source pixel back into (s, t). With a 10-pixel-wide picture
            // drawn whole, the tile owning 4-8 gets s = 0.4 and 0.8; its texture starts at 3 and
            // is 6 wide, so u runs from 1/6 to 5/6.
            const double s = (du * vt - ut * dv) / det;
            const double t = (us * dv - du * vs) / det;
            piece.corners[k] = pieceCorner(corners, s, t, cornerU[k], cornerV[k], tile);
        }
        pieces.push_back(piece);
    }
}

}  // namespace backend
