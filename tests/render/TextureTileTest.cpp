/*
 * Checks that a picture larger than the texture limit can be cut into tiles and still look like
 * one texture. The layout tests need no GL: tileLayout splits the picture, cutQuad cuts a quad
 * along those tiles, and the pieces are mapped back onto the whole quad. Tests that draw start a
 * game first, since the renderer belongs to its host, and several lower the limit to 16 so that a
 * 40 by 40 picture needs tiles. Captured pixels are then compared with an untiled frame or with
 * the formula that painted the picture. The remaining tests cover uploads in bands and the count
 * of live texture bytes.
 */
#include <cmath>
#include <limits>

#include "RenderFixture.h"
#include "backend/GlRenderer.h"
#include "backend/TextureTiles.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/FlxGraphic.h"
#include "lime/app/Application.h"

using backend::QuadPiece;
using backend::TextureTile;
using backend::Vertex;
using testrender::pixelAt;

namespace {

// Shoelace formula: the cross products of neighbouring corners add up to twice the area. The
// absolute value makes a mirrored quad, whose corners run the other way, count the same. A square
// with corners (0,0), (50,0), (50,50), (0,50) sums to 5000 and gives 2500.
double quadArea(const Vertex (&c)[4]) {
    double twice = 0;
    for (int i = 0; i < 4; ++i) twice += c[i].x * c[(i + 1) % 4].y - c[(i + 1) % 4].x * c[i].y;
    return std::abs(twice) / 2;
}

// Where a source pixel lands in a whole (parallelogram) quad.
void landing(const Vertex (&c)[4], int width, int height, double sourceX, double sourceY, double& x,
             double& y) {
    // The edges from corner 0 to corners 1 and 3 are expressed in source pixels, and Cramer's rule
    // finds the fractions s and t of those edges that reach the source point. The same fractions
    // along the screen edges give the position. Both texture axes are kept for each edge because a
    // sideways quad changes v along the first edge and u along the other. A quad with no source
    // area would make det zero.
    const double us = (c[1].u - c[0].u) * width, vs = (c[1].v - c[0].v) * height;
    const double ut = (c[3].u - c[0].u) * width, vt = (c[3].v - c[0].v) * height;
    const double du = sourceX - c[0].u * width, dv = sourceY - c[0].v * height;
    const double det = us * vt - ut * vs;
    const double s = (du * vt - ut * dv) / det, t = (us * dv - du * vs) / det;
    x = c[0].x + s * (c[1].x - c[0].x) + t * (c[3].x - c[0].x);
    y = c[0].y + s * (c[1].y - c[0].y) + t * (c[3].y - c[0].y);
}

void setCorner(Vertex& v, double x, double y, double u, double w) {
    v = {static_cast<float>(x),
         static_cast<float>(y),
         static_cast<float>(u),
         static_cast<float>(w),
         255,
         255,
         255,
         255};
}

// Red encodes the column and green the row in steps of 6, so neighbouring pixels differ by more
// than the tolerance of 2 used below. Coordinates must stay at 42 or less: 42 * 6 = 252 still fits
// a byte, 43 * 6 = 258 would spill into the next channel.
std::uint32_t patternAt(int x, int y) {
    return 0xFF000000u | static_cast<std::uint32_t>(x * 6) << 16 | static_cast<std::uint32_t>(y * 6) << 8 |
           0x80;
}

std::shared_ptr<flixel::graphics::FlxGraphic> patternGraphic(int width, int height) {
    auto bitmap = std::make_shared<openfl::display::BitmapData>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap->setPixel32(x, y, patternAt(x, y));
    return flixel::graphics::FlxGraphic::fromBitmapData(bitmap);
}

class TiledTexture : public testrender::RenderTest {
protected:
    // The cast to a reference throws std::bad_cast if the host runs another kind of renderer, so a
    // test cannot carry on with a wrong one. It needs a started host.
    backend::GlRenderer& renderer() {
        return dynamic_cast<backend::GlRenderer&>(*host->app().video().renderer());
    }
};

}  // namespace

TEST(TextureTileLayout, TilesCoverThePictureOnceWithinTheLimit) {
    struct Case {
        int width, height, maxSize;
        std::size_t tiles;
    };
    // The cases cover a cut both ways, a cut in height alone, a picture exactly at the limit that
    // must stay whole, and a single pixel.
    for (const Case& c : {Case{40, 40, 16, 9}, Case{8, 100, 32, 4}, Case{64, 64, 64, 1}, Case{1, 1, 3, 1}}) {
        const auto tiles = backend::tileLayout(c.width, c.height, c.maxSize);
        EXPECT_EQ(tiles.size(), c.tiles) << c.width << "x" << c.height;
        // Counts, for each source pixel, how many tiles claim it as their own. Zero would be a
        // hole in the picture and two would draw the pixel twice, which shows with transparency.
        std::vector<int> owners(static_cast<std::size_t>(c.width) * c.height);
        for (const TextureTile& tile : tiles) {
            EXPECT_LE(tile.width, c.maxSize);
            EXPECT_LE(tile.height, c.maxSize);
            // A tile's texture may reach beyond the area it owns, as a margin shared with its
            // neighbours, but the owned area must lie wholly inside it.
            EXPECT_LE(tile.x, tile.ownX);
            EXPECT_LE(tile.y, tile.ownY);
            EXPECT_GE(tile.x + tile.width, tile.ownX + tile.ownWidth);
            EXPECT_GE(tile.y + tile.height, tile.ownY + tile.ownHeight);
            for (int y = tile.ownY; y < tile.ownY + tile.ownHeight; ++y)
                for (int x = tile.ownX; x < tile.ownX + tile.ownWidth; ++x) ++owners[y * c.width + x];
        }
        EXPECT_EQ(std::count(owners.begin(), owners.end(), 1), static_cast<long>(owners.size()));
    }
}

TEST(TextureTileLayout, EachPieceLandsWhereItsSourceLandsInTheWholeQuad) {
    const int width = 40, height = 40;
    const auto tiles = backend::tileLayout(width, height, 16);
    struct Case {
        const char* name;
        double x[4], y[4], u[4], v[4];
    };
    // The two legs of an edge 80 pixels long turned by 30 degrees; the "turned" quad is a square
    // built from them.
    const double c30 = std::cos(M_PI / 6) * 80, s30 = std::sin(M_PI / 6) * 80;
    const Case cases[] = {
        {"scaled part", {10, 90, 90, 10}, {5, 5, 65, 65}, {0.1, 0.9, 0.9, 0.1}, {0.2, 0.2, 0.8, 0.8}},
        {"flipped", {0, 50, 50, 0}, {0, 0, 50, 50}, {1, 0, 0, 1}, {1, 1, 0, 0}},
        {"turned",
         {100, 100 + c30, 100 + c30 - s30, 100 - s30},
         {0, s30, s30 + c30, c30},
         {0, 1, 1, 0},
         {0, 0, 1, 1}},
        {"packed sideways", {0, 40, 40, 0}, {0, 0, 20, 20}, {0.75, 0.75, 0.25, 0.25}, {0, 1, 1, 0}},
    };
    for (const Case& c : cases) {
        Vertex quad[4];
        for (int i = 0; i < 4; ++i) setCorner(quad[i], c.x[i], c.y[i], c.u[i], c.v[i]);
        std::vector<QuadPiece> pieces;
        backend::cutQuad(quad, width, height, tiles, pieces);
        // With a limit of 16 each of these quads spans several tiles, so a single piece would mean
        // that nothing was cut.
        EXPECT_GT(pieces.size(), 1u) << c.name;
        double area = 0;
        for (const QuadPiece& piece : pieces) {
            // Correct corners alone would not reveal a missing or doubled piece, so the areas are
            // summed and compared with the whole quad after the loop.
            area += quadArea(piece.corners);
            const TextureTile& tile = tiles[static_cast<std::size_t>(piece.tile)];
            for (const Vertex& corner : piece.corners) {
                double x = 0, y = 0;
                // A piece's u and v are fractions of its tile's texture, margin included. Scaling
                // by the tile's size and adding its origin gives back the source pixel: u = 0.5 in
                // a tile at x = 14 and 16 wide is column 22.
                landing(quad, width, height, tile.x + corner.u * tile.width, tile.y + corner.v * tile.height,
                        x, y);
                EXPECT_NEAR(corner.x, x, 1e-3) << c.name;
                EXPECT_NEAR(corner.y, y, 1e-3) << c.name;
            }
        }
        EXPECT_NEAR(area, quadArea(quad), 1e-2) << c.name;
    }
}

TEST_F(TiledTexture, APictureOverTheLimitDrawsAsOneTextureWould) {
    startGame(0xFF000000, 200, 200);
    auto sprite = std::make_shared<flixel::FlxSprite>(60, 60);
    sprite->loadGraphic(patternGraphic(40, 40));
    flixel::FlxG::state()->add(sprite);
    // Scales put pixel centres off texel edges; a slanted edge may still flip a pixel centred on it.
    struct Case {
        double scale, angle;
        bool flipX, flipY, smooth;
        int slantedEdgePixels;
    };
    for (const Case& c : {Case{2, 0, false, false, false, 0}, Case{2, 90, true, false, false, 0},
                          Case{2.5, 33, false, true, false, 6}, Case{1.7, 0, false, false, true, 0}}) {
        sprite->scale.set(c.scale, c.scale);
        sprite->angle = c.angle;
        sprite->flipX = c.flipX;
        sprite->flipY = c.flipY;
        sprite->antialiasing = c.smooth;
        // The same sprite is drawn twice in each case, first with no practical limit as the
        // reference and then with tiles, so the two frames should differ by nothing but the
        // cutting.
        renderer().limitTextureSize(std::numeric_limits<int>::max());
        const auto whole = drawFrame();
        renderer().limitTextureSize(16);
        const auto tiled = drawFrame();
        ASSERT_TRUE(whole && tiled);
        int differing = 0;
        for (int y = 0; y < 200; ++y)
            for (int x = 0; x < 200; ++x) {
                const auto a = pixelAt(*whole, x, y), b = pixelAt(*tiled, x, y);
                // A pixel counts once however many of its channels are off, and a difference of up
                // to 2 passes as rounding.
                differing += std::abs(a.r - b.r) > 2 || std::abs(a.g - b.g) > 2 || std::abs(a.b - b.b) > 2;
            }
        EXPECT_LE(differing, c.slantedEdgePixels) << "scale " << c.scale << " angle " << c.angle;
    }
}

TEST_F(TiledTexture, PixelsEitherSideOfATileEdgeComeFromTheirOwnSourceColumns) {
    startGame(0xFF000000, 200, 200);
    renderer().limitTextureSize(16);  // tiles own 14 pixels a side
    auto wide = std::make_shared<flixel::FlxSprite>(0, 0);
    wide->loadGraphic(patternGraphic(40, 40));
    wide->scale.set(4, 4);
    // The hitbox has to follow the scale so that the enlarged picture starts at the screen's
    // corner. Source column 13 then covers screen columns 52 to 55, and the check below samples 13
    // * 4 + 2 = 54, well inside it.
    wide->updateHitbox();
    auto tall = std::make_shared<flixel::FlxSprite>(180, 0);
    // Only 4 pixels wide, so it fits the limit across and is cut in height alone. It stands at
    // 180, clear of the other sprite's 160 screen pixels.
    tall->loadGraphic(patternGraphic(4, 33));
    flixel::FlxG::state()->add(wide);
    flixel::FlxG::state()->add(tall);
    const auto frame = drawFrame();
    ASSERT_TRUE(frame);
    // With 14 owned pixels per tile the seams lie between 13 and 14 and between 27 and 28; 39 is
    // the picture's last row.
    for (int column : {13, 14, 27, 28})
        for (int row : {13, 14, 39}) {
            const std::uint32_t want = patternAt(column, row) & 0xFFFFFF;
            EXPECT_TRUE(testrender::near(pixelAt(*frame, column * 4 + 2, row * 4 + 2), want, 2))
                << column << "," << row;
        }
    for (int row : {0, 13, 14, 32})
        EXPECT_TRUE(testrender::near(pixelAt(*frame, 182, row), patternAt(2, row) & 0xFFFFFF, 2)) << row;
}

TEST_F(TiledTexture, ALargePictureIsSentInBandsAndTheRendererKeepsOneBand) {
    const int width = 1280, height = 900;  // 4.4 MiB: more than one band
    startGame(0xFF000000, width, height);
    auto bitmap = std::make_shared<openfl::display::BitmapData>(width, height);
    const auto colourAt = [](int x, int y) {
        // Red and green hold the low bytes of x and y, and blue packs their high bits, so no two
        // pixels share a colour and a band placed 256 rows off would be noticed. Pixel (1279, 899)
        // gets red 255, green 131 and blue 4 * 16 + 3 = 67.
        return 0xFF000000u | static_cast<std::uint32_t>(x & 0xFF) << 16 |
               static_cast<std::uint32_t>(y & 0xFF) << 8 | static_cast<std::uint32_t>(y >> 8 | x >> 8 << 4);
    };
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) bitmap->setPixel32(x, y, colourAt(x, y));
    auto sprite = std::make_shared<flixel::FlxSprite>(0, 0);
    sprite->loadGraphic(flixel::graphics::FlxGraphic::fromBitmapData(bitmap));
    flixel::FlxG::state()->add(sprite);
    const auto frame = drawFrame();
    ASSERT_TRUE(frame);
    // A row takes 4 * 1280 = 5120 bytes, and a band holds whole rows, hence the integer division.
    // The picture must be taller than that, or the rows on either side of the seam probed below
    // would not exist.
    const int bandRows = static_cast<int>(backend::GlRenderer::kUploadBandBytes / (4 * width));
    ASSERT_LT(bandRows, height);
    for (int row : {0, bandRows - 1, bandRows, height - 1})
        for (int column : {0, 255, 256, width - 1})
            EXPECT_TRUE(testrender::near(pixelAt(*frame, column, row), colourAt(column, row) & 0xFFFFFF, 0))
                << column << "," << row;
    EXPECT_LE(renderer().uploadBufferBytes(), backend::GlRenderer::kUploadBandBytes);
}

TEST_F(TiledTexture, TheTextureBytesAliveCountEachPictureUntilItsGraphicGoes) {
    startGame(0xFF000000, 200, 200);
    // One frame is drawn before the count is read, so textures the bare game needs are already
    // part of the starting value.
    drawFrame();
    const std::int64_t before = renderer().textureBytes();
    auto sprite = std::make_shared<flixel::FlxSprite>(0, 0);
    sprite->loadGraphic(patternGraphic(40, 30));
    flixel::FlxG::state()->add(sprite);
    drawFrame();
    EXPECT_EQ(renderer().textureBytes() - before, 40 * 30 * 4);
    flixel::FlxG::state()->remove(sprite);
    // The test's own pointer has to go as well as the state's, since it would keep the sprite and
    // its graphic alive. Another frame is drawn before the count is read again.
    sprite = nullptr;
    drawFrame();
    EXPECT_EQ(renderer().textureBytes(), before);
}
