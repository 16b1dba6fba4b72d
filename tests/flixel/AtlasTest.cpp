/*
 * Loads texture atlases through the asset library and checks the frames that come out. The fixture
 * registers a temporary library, the loaders turn an image and a list file into a frame
 * collection, and sprites using that collection show the effect on size and drawing. Broken input
 * must still give a usable collection, just with fewer frames or none.
 */
#include <gtest/gtest.h>

#include "AtlasFixture.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "headless/HeadlessHost.h"

using flixel::graphics::frames::FlxAtlasFrames;

namespace {

// Members are destroyed in reverse order, so the library resets the registered assets while the
// host still exists.
class Atlas : public ::testing::Test {
protected:
    headless::HeadlessHost host{nullptr};
    atlasfixture::AtlasLibrary library;
    const std::string image = "assets/images/atlas.png";

    std::vector<std::string> namesOf(const std::shared_ptr<FlxAtlasFrames>& atlas) {
        std::vector<std::string> names;
        for (const auto& frame : atlas->frames) names.push_back(frame.name);
        return names;
    }
};

}  // namespace

TEST_F(Atlas, SparrowFramesKeepFileOrderTrimmingAndRotation) {
    const auto atlas = FlxAtlasFrames::fromSparrow(image, "assets/images/good.xml");
    ASSERT_EQ(namesOf(atlas),
              (std::vector<std::string>{"plain0000", "trimmed0000", "turned0000", "a & b", "halves0000"}));
    const auto* trimmed = atlas->getByName("trimmed0000");
    // The size before trimming and the offset of the kept part within it are stored apart from the
    // atlas cell.
    EXPECT_EQ(trimmed->sourceSize, flixel::math::FlxPoint(20, 24));
    EXPECT_EQ(trimmed->offset, flixel::math::FlxPoint(4, 2));
    const auto* turned = atlas->getByName("turned0000");
    EXPECT_TRUE(turned->rotated);
    // The cell lies on its side in the sheet, 16 wide and 8 high; the source size gives the
    // upright 8 by 16.
    EXPECT_EQ(turned->sourceSize, flixel::math::FlxPoint(8, 16));

    flixel::FlxSprite sprite;
    sprite.setFrames(atlas);
    sprite.animation.addByPrefix("trim", "trimmed");
    sprite.animation.play("trim");
    // The frame size follows the frame now showing, here the untrimmed 20 by 24.
    EXPECT_EQ(sprite.frameWidth, 20);
    EXPECT_EQ(sprite.frameHeight, 24);
    EXPECT_EQ(sprite.width, 16);  // the hitbox stays from frame assignment

    // One atlas per (image, list): every glyph asking for it shares the collection.
    EXPECT_EQ(FlxAtlasFrames::fromSparrow(image, "assets/images/good.xml"), atlas);
    EXPECT_NE(FlxAtlasFrames::fromSpriteSheetPacker(image, "assets/images/packer.txt"), atlas);
    // A change of assets drops the shared collection, so the next request builds a new one. The
    // old one is still held here, so the new one cannot reuse its address and look equal.
    lime::utils::Assets::onChange.dispatch();  // a mod laid over the assets
    EXPECT_NE(FlxAtlasFrames::fromSparrow(image, "assets/images/good.xml"), atlas);
}

TEST_F(Atlas, MalformedListsSkipBadEntriesAndBrokenFilesGiveNoFrames) {
    struct Case {
        const char* image;
        const char* list;
        std::vector<std::string> frames;
    };
    // The image gone.png is in the manifest but has no file, while never.png and nothing.xml are
    // not listed at all.
    const Case cases[] = {
        {"assets/images/atlas.png", "assets/images/truncated.xml", {}},
        {"assets/images/atlas.png", "assets/images/garbage.xml", {}},
        {"assets/images/atlas.png", "assets/images/bad-entries.xml", {"kept"}},
        {"assets/images/atlas.png", "assets/images/nothing.xml", {}},
        {"assets/images/gone.png", "assets/images/good.xml", {}},
        {"assets/images/never.png", "assets/images/good.xml", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.image) + " " + c.list);
        const auto atlas = FlxAtlasFrames::fromSparrow(c.image, c.list);
        // A failed load gives an empty collection, never null, so callers can use the result
        // directly.
        ASSERT_TRUE(atlas);
        EXPECT_EQ(namesOf(atlas), c.frames);
        flixel::FlxSprite sprite;
        sprite.setFrames(atlas);
        auto& camera = *flixel::FlxG::camera;
        camera.drawList.clear();
        sprite.draw();
        // A sprite draws one quad for its current frame or none if it has no frames. The counts
        // can be compared because no case here expects more than one frame.
        EXPECT_EQ(camera.drawList.quadCount(), c.frames.size());
    }
}

TEST_F(Atlas, PackerLinesAreTrimmedAndCheckedLikeXml) {
    const auto atlas = FlxAtlasFrames::fromSpriteSheetPacker(image, "assets/images/packer.txt");
    EXPECT_EQ(namesOf(atlas), (std::vector<std::string>{"first", "spaced name", "last"}));
    EXPECT_EQ(atlas->getByName("last")->frame, flixel::math::FlxRect(48, 16, 16, 16));
    EXPECT_FALSE(atlas->getByName("last")->rotated);
}
