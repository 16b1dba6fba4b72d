/*
 * Checks the pictures made by the bar, grid overlay, backdrop, trail and skewed sprite. The
 * fixture owns the headless host that each test runs under. Bars and grids paint into a bitmap, so
 * their tests read pixels back; the other three are judged by what draw() adds to the camera's
 * draw list, either a count of quads or the positions and alphas of their vertices.
 */
#include <gtest/gtest.h>

#include <vector>

#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/display/FlxBackdrop.h"
#include "flixel/addons/display/FlxGridOverlay.h"
#include "flixel/addons/display/FlxSkewedSprite.h"
#include "flixel/addons/effects/FlxTrail.h"
#include "flixel/ui/FlxBar.h"
#include "headless/HeadlessHost.h"
#include "openfl/display/BitmapData.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::ui::FlxBar;
using flixel::ui::FlxBarFillDirection;

namespace {

std::shared_ptr<flixel::graphics::FlxGraphic> picture(int w, int h, std::uint32_t argb = 0xFFFF0000) {
    return flixel::graphics::FlxGraphic::fromBitmapData(
        std::make_shared<openfl::display::BitmapData>(w, h, argb));
}

class Addons : public testing::Test {
protected:
    headless::HeadlessHost host{nullptr};

    // Gives only the quads this object added: the count taken after beginDraw is subtracted, so
    // whatever the list already holds does not matter.
    std::size_t quadsDrawnBy(flixel::FlxBasic& object) {
        auto& camera = *FlxG::camera;
        camera.beginDraw();
        const std::size_t before = camera.drawList.quadCount();
        object.draw();
        return camera.drawList.quadCount() - before;
    }
};

}  // namespace

TEST_F(Addons, BarTracksItsValueClampedAndFillsFromTheRightEdge) {
    double health = 1;
    auto bar = std::make_shared<FlxBar>(
        0, 0, FlxBarFillDirection::RIGHT_TO_LEFT, 100, 10, [&] { return health; }, 0, 2);
    bar->createFilledBar(0xFFFF0000, 0xFF00FF00);
    EXPECT_EQ(bar->percent(), 50);
    health = 0.333;
    bar->update(0.01);
    EXPECT_EQ(bar->percent(), 16);  // floor(16.65)
    EXPECT_EQ(bar->filledLength(), 16);
    const auto& bitmap = bar->graphic()->bitmap();
    // Sixteen filled columns counted from the right edge of a 100-pixel bar are x = 84 to 99, so
    // 84 and 83 lie on either side of the boundary.
    EXPECT_EQ(bitmap->getPixel32(99, 5), 0xFF00FF00u);
    EXPECT_EQ(bitmap->getPixel32(84, 5), 0xFF00FF00u);
    EXPECT_EQ(bitmap->getPixel32(83, 5), 0xFFFF0000u);
    EXPECT_EQ(bitmap->getPixel32(0, 5), 0xFFFF0000u);
    // A value above the maximum of 2 is clamped before the percentage is worked out, so the bar is
    // full rather than at 250 percent.
    health = 5;
    bar->update(0.01);
    EXPECT_EQ(bar->value(), 2);
    EXPECT_EQ(bar->percent(), 100);
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFF00FF00u);

    // The one-pixel border leaves 10 of the 12 columns for the fill, x = 1 to 10. At 50 percent
    // five are filled, x = 1 to 5, and x = 6 is the first empty one.
    auto bordered = std::make_shared<FlxBar>(0, 0, FlxBarFillDirection::LEFT_TO_RIGHT, 12, 4);
    bordered->createFilledBar(0xFF000000, 0xFFFFFF00, true, 0xFFFFFFFF);
    bordered->setValue(50);
    const auto& inner = bordered->graphic()->bitmap();
    EXPECT_EQ(inner->getPixel32(0, 1), 0xFFFFFFFFu);
    EXPECT_EQ(inner->getPixel32(1, 1), 0xFFFFFF00u);
    EXPECT_EQ(inner->getPixel32(5, 1), 0xFFFFFF00u);
    EXPECT_EQ(inner->getPixel32(6, 1), 0xFF000000u);
    EXPECT_EQ(bordered->width, 12);
}

TEST_F(Addons, GridOverlayAlternatesCellsAndAZeroSideDrawsNothing) {
    auto grid = flixel::addons::display::FlxGridOverlay::create(10, 10, 40, 20);
    const auto& bitmap = grid->graphic()->bitmap();
    EXPECT_EQ(bitmap->getPixel32(0, 0), 0xFFE7E6E6u);
    EXPECT_EQ(bitmap->getPixel32(10, 0), 0xFFD9D5D5u);
    EXPECT_EQ(bitmap->getPixel32(0, 10), 0xFFD9D5D5u);
    EXPECT_EQ(bitmap->getPixel32(10, 10), 0xFFE7E6E6u);
    // With alternation off, a row starts with the same colour as the row above it, so the cells
    // line up into vertical stripes.
    auto stripes = flixel::addons::display::FlxGridOverlay::create(10, 10, 40, 20, false);
    EXPECT_EQ(stripes->graphic()->bitmap()->getPixel32(0, 10), 0xFFE7E6E6u);
    // Leaving out the size makes the grid as wide as the screen.
    EXPECT_EQ(flixel::addons::display::FlxGridOverlay::create(10, 10)->width, FlxG::width);

    auto empty = flixel::addons::display::FlxGridOverlay::create(10, 10, 0, 20);
    EXPECT_EQ(empty->width, 0);
    EXPECT_EQ(quadsDrawnBy(*empty), 0u);
}

TEST_F(Addons, BackdropCoversTheViewAlongItsRepeatingAxesWrappingWithItsPosition) {
    // A 100 x 100 tile on the 1280 x 720 view: 14 across (a partial one at each end) by 9 down.
    flixel::addons::display::FlxBackdrop both(picture(100, 100));
    const std::size_t full = quadsDrawnBy(both);
    // The bound of 104 is below the 14 by 9 = 126 above, so the exact number of partial tiles at
    // the edges is left open.
    EXPECT_GE(full, 13u * 8u);
    // The last two arguments switch repeating off across and on downwards, which leaves one
    // column; 720 / 100 = 7.2 tiles need at least 8 copies.
    flixel::addons::display::FlxBackdrop vertical(picture(100, 100), 1, 1, false, true);
    const std::size_t column = quadsDrawnBy(vertical);
    EXPECT_GE(column, 8u);
    EXPECT_LE(column, 11u);
    vertical.y = -1500;  // far above: the copies still cover the view
    EXPECT_EQ(quadsDrawnBy(vertical), column);
    vertical.velocity.y = 2500;
    vertical.update(1);
    // One second at 2500 moves y from -1500 to 1000. The position itself is not wrapped; only the
    // drawn copies are.
    EXPECT_EQ(vertical.y, 1000);
    EXPECT_EQ(quadsDrawnBy(vertical), column);
}

TEST_F(Addons, TrailKeepsSnapshotsEveryDelayUpdatesAndFadesOlderCopies) {
    auto target = std::make_shared<FlxSprite>();
    target->loadGraphic(picture(10, 10));
    flixel::addons::effects::FlxTrail trail(target, nullptr, 4, 24, 0.3, 0.069);
    // The delay is 24 updates, so 23 leave no copy and the next one takes the first.
    for (int i = 0; i < 23; ++i) trail.update(1.0 / 120);
    EXPECT_EQ(trail.copies(), 0u);
    trail.update(1.0 / 120);
    EXPECT_EQ(trail.copies(), 1u);
    // These 144 updates are enough for six more snapshots, but the trail's length of 4 caps the
    // copies. Moving the target each time gives the snapshots different positions.
    for (int k = 0; k < 24 * 6; ++k) {
        target->x = k;
        trail.update(1.0 / 120);
    }
    EXPECT_EQ(trail.copies(), 4u);
    auto& camera = *FlxG::camera;
    camera.beginDraw();
    const std::size_t before = camera.drawList.vertices.size();
    trail.draw();
    // Four copies with four vertices each. The assertion has to stop the test here, because
    // alphaOf indexes into these vertices.
    ASSERT_EQ(camera.drawList.vertices.size() - before, 16u);
    // Drawn oldest first: the last quad is the newest copy, at the full trail alpha.
    const auto alphaOf = [&](std::size_t quad) { return camera.drawList.vertices[before + quad * 4].a; };
    EXPECT_NEAR(alphaOf(3), 0.3 * 255, 1);
    // The oldest copy has been faded three times: 0.3 - 0.207 = 0.093, or about 24 of 255.
    EXPECT_NEAR(alphaOf(0), (0.3 - 3 * 0.069) * 255, 1);
}

TEST_F(Addons, ASkewedSpriteSlantsItsPicture) {
    flixel::addons::display::FlxSkewedSprite note;
    note.loadGraphic(picture(20, 10));
    auto& camera = *FlxG::camera;
    // Redraws the sprite from an empty start and returns its vertices, in the order top left, top
    // right, bottom right, bottom left.
    const auto corners = [&] {
        camera.beginDraw();
        const std::size_t before = camera.drawList.vertices.size();
        note.draw();
        return std::vector<backend::Vertex>(camera.drawList.vertices.begin() + before,
                                            camera.drawList.vertices.end());
    };
    const auto straight = corners();
    ASSERT_EQ(straight.size(), 4u);
    EXPECT_EQ(straight[0].x, straight[3].x);
    note.skew.x = 45;  // the bottom edge moves right of the top edge by the height
    const auto slanted = corners();
    ASSERT_EQ(slanted.size(), 4u);
    EXPECT_NEAR(slanted[3].x - slanted[0].x, 10, 1e-3);
    EXPECT_NEAR(slanted[2].x - slanted[1].x, 10, 1e-3);
    EXPECT_NEAR(slanted[0].y, straight[0].y, 1e-3);
    note.skew = {0, 45};  // the right edge moves down by the width
    const auto tilted = corners();
    EXPECT_NEAR(tilted[1].y - tilted[0].y, 20, 1e-3);
}
