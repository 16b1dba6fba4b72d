/*
 * Checks how long the graphic cache keeps a picture: freed when a state switch leaves it unused,
 * kept without a new decode when the next state shows it too, and kept unused when its flags say
 * so. The fixture starts on an Empty state, and switchTo moves between states and runs the frames
 * after which the cache is inspected. A last test, on a GL host of its own, follows a picture's
 * pixels as they leave memory once drawn and return when read.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "AtlasFixture.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/FlxState.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "headless/HeadlessHost.h"

using flixel::FlxG;
using flixel::graphics::FlxGraphic;
using flixel::graphics::frames::FlxAtlasFrames;

namespace {

const std::string kImage = "assets/images/atlas.png";
const std::string kList = "assets/images/good.xml";

// A screen showing the atlas picture, cut by its frame list or whole.
struct Showing : flixel::FlxState {
    explicit Showing(bool framed) : framed(framed) {}
    bool framed;
    std::shared_ptr<flixel::FlxSprite> sprite;
    // Both ways put the picture in the cache under kImage; the framed way also stores a frame
    // list, found by picture and list together.
    void create() override {
        sprite = add(std::make_shared<flixel::FlxSprite>());
        if (framed)
            sprite->setFrames(FlxAtlasFrames::fromSparrow(kImage, kList));
        else
            sprite->loadGraphic(kImage);
    }
};

struct Empty : flixel::FlxState {};

class GraphicCache : public ::testing::Test {
protected:
    // Declared before host, so the assets are there before the host starts and until after it is
    // gone.
    atlasfixture::AtlasLibrary library;
    headless::HeadlessHost host{[] { return std::make_shared<Empty>(); }};

    // A switch is only a request at first; the two frames carry it through, so callers can look at
    // the cache straight after.
    void switchTo(std::shared_ptr<flixel::FlxState> next) {
        FlxG::switchState(std::move(next));
        host.frames(2);
    }
    // Valid only while a Showing is the current state, since the cast is unchecked. The result
    // shares ownership, so a caller that stores it keeps the picture alive.
    std::shared_ptr<FlxGraphic> shown() const {
        return std::static_pointer_cast<Showing>(FlxG::state())->sprite->graphic();
    }
};

}  // namespace

TEST_F(GraphicCache, APictureOnlyTheOldScreenUsedIsFreedAtTheSwitch) {
    for (const bool framed : {false, true}) {
        SCOPED_TRACE(framed ? "frame list" : "whole picture");
        switchTo(std::make_shared<Showing>(framed));
        // Held weakly, because a shared pointer here would itself be a use and the picture could
        // not expire.
        const std::weak_ptr<FlxGraphic> picture = shown();
        ASSERT_FALSE(picture.expired());
        ASSERT_TRUE(FlxG::bitmap.checkCache(kImage));

        switchTo(std::make_shared<Empty>());
        EXPECT_TRUE(picture.expired());
        EXPECT_FALSE(FlxG::bitmap.checkCache(kImage));
        // The frame list must go with its picture; in the whole picture round none was made.
        EXPECT_EQ(FlxG::bitmap.findFrames(kImage, kList), nullptr);
    }
}

TEST_F(GraphicCache, APictureTheNewScreenShowsTooIsNotDecodedAgain) {
    switchTo(std::make_shared<Showing>(true));
    const std::uint64_t before = shown()->serial();
    const auto frames = FlxG::bitmap.findFrames(kImage, kList).get();

    switchTo(std::make_shared<Showing>(true));
    // An equal serial means the same graphic object, which a second decode would not give.
    EXPECT_EQ(shown()->serial(), before);
    EXPECT_EQ(FlxG::bitmap.findFrames(kImage, kList).get(), frames);
}

TEST_F(GraphicCache, PersistentAndKeptPicturesSurviveSwitchesUnused) {
    // Either flag is enough to survive: persist set, or destroyOnNoUse cleared. Only the picture
    // with neither protection goes.
    struct Case {
        const char* key;
        bool persist;
        bool destroyOnNoUse;
        bool survives;
    };
    const std::vector<Case> cases = {
        {"made:persistent", true, true, true},
        {"made:kept", false, false, true},
        {"made:ordinary", false, true, false},
    };
    for (const Case& c : cases) {
        auto graphic = FlxGraphic::fromBitmapData(std::make_shared<openfl::display::BitmapData>(4, 4), c.key);
        graphic->persist = c.persist;
        graphic->destroyOnNoUse = c.destroyOnNoUse;
        // No sprite uses these pictures, and the local pointer ends with each round, so what
        // happens at the switch rests on the flags alone.
        FlxG::bitmap.addGraphic(graphic);
    }
    switchTo(std::make_shared<Empty>());
    for (const Case& c : cases) EXPECT_EQ(FlxG::bitmap.checkCache(c.key), c.survives) << c.key;
}

TEST(GraphicPixels, APictureOnTheGpuKeepsNoCopyUntilItsPixelsAreRead) {
    atlasfixture::AtlasLibrary library;
    headless::HeadlessHost host([] { return std::make_shared<Showing>(false); }, {.wantGL = true});
    if (!host.hasGL()) GTEST_SKIP() << "no offscreen GL here";
    const auto graphic = std::static_pointer_cast<Showing>(FlxG::state())->sprite->graphic();
    ASSERT_TRUE(graphic->holdsPixels()) << "decoded, not drawn yet";
    host.frames(1);
    EXPECT_FALSE(graphic->holdsPixels()) << "drawn: the texture is the one copy";

    // Read, the pixels come back as decoded and stay.
    EXPECT_EQ(graphic->bitmap()->getPixel32(20, 4), 0xFF00FF00u);
    // Drawing again must not drop the pixels a second time, now that something has read them.
    host.frames(1);
    EXPECT_TRUE(graphic->holdsPixels());
    const auto frame = host.capture();
    ASSERT_TRUE(frame);
    EXPECT_EQ(frame->getPixel32(4, 4), 0xFFFF0000u) << "still drawn from its texture";
}
