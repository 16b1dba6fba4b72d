/*
 * Checks how animations are built from named frames and how they play on a sprite. Each test makes
 * a sprite from a list of names, adds animations by prefix, by index or by frame number, then
 * drives them with update calls and reads back the current frame. Two numberings matter: a
 * position within an animation, which curFrame gives, and a frame's place in the sprite's
 * collection, which frames and frameIndex give. Time moves in steps of 1/120 s, so four steps make
 * one frame at 30 per second.
 */
#include <gtest/gtest.h>

#include "flixel/FlxCamera.h"
#include "flixel/FlxSprite.h"

using flixel::FlxSprite;
using flixel::graphics::frames::FlxFrame;
using flixel::graphics::frames::FlxFramesCollection;

namespace {

// A sprite whose frames carry these names (in file order), each 10 x 10.
std::shared_ptr<FlxSprite> spriteWithFrames(const std::vector<std::string>& names) {
    auto graphic =
        flixel::graphics::FlxGraphic::fromBitmapData(std::make_shared<openfl::display::BitmapData>(10, 10));
    auto frames = std::make_shared<FlxFramesCollection>(graphic);
    // Adding in list order makes each name's position its frame index, which the expected lists
    // below rely on.
    for (const auto& name : names) {
        FlxFrame frame;
        frame.name = name;
        frame.frame.set(0, 0, 10, 10);
        frame.sourceSize.set(10, 10);
        frames->addFrame(frame);
    }
    auto sprite = std::make_shared<FlxSprite>();
    sprite->setFrames(frames);
    return sprite;
}

// An unknown animation gives an empty list, so a failed lookup shows as a mismatch instead of a
// null access.
std::vector<int> framesOf(const FlxSprite& sprite, const std::string& name) {
    const auto animation = sprite.animation.getByName(name);
    return animation ? animation->frames() : std::vector<int>{};
}

// `steps` updates of 1/120 s.
void run(FlxSprite& sprite, int steps) {
    for (int i = 0; i < steps; ++i) sprite.update(1.0 / 120);
}

}  // namespace

TEST(Animation, PrefixFramesOrderByTheirEndingNumber) {
    // The expected order follows from the number values: idle has none, both idle0001 count 1,
    // idle2 counts 2, idle0003 counts 3 and idle10 counts 10. Sorted as text, idle10 would come
    // before idle2. The entries walk and IDLE0000 do not match the prefix.
    auto sprite =
        spriteWithFrames({"idle0003", "idle0001", "walk", "idle2", "idle0001", "idle", "idle10", "IDLE0000"});
    sprite->animation.addByPrefix("idle", "idle");
    // Missing number first, equal numbers in file order, case-sensitive prefix.
    EXPECT_EQ(framesOf(*sprite, "idle"), (std::vector<int>{5, 1, 4, 3, 0, 6}));
    // A prefix that matches no frame creates no animation, not an empty one.
    sprite->animation.addByPrefix("none", "run");
    EXPECT_FALSE(sprite->animation.getByName("none"));
    // Appended frames go after the existing ones without a new sort; walk has no number and would
    // otherwise come first.
    sprite->animation.appendByPrefix("idle", "walk");
    EXPECT_EQ(framesOf(*sprite, "idle").back(), 2);
    // Appending needs an existing animation and does not create one.
    sprite->animation.appendByPrefix("missing", "walk");
    EXPECT_FALSE(sprite->animation.exists("missing"));
}

TEST(Animation, IndicesMatchDigitValuesAndSkipWhatIsMissing) {
    auto sprite =
        spriteWithFrames({"danceLeft0002", "danceLeft02x", "dance0001", "danceLeft0030", "danceLeft2"});
    // Frames follow the order of the requested numbers. 30 finds index 3; 2 fits both
    // danceLeft0002 and danceLeft2, and the earlier one, index 0, is taken; 7 matches nothing and
    // is skipped. The name danceLeft02x is passed over because its x is not part of the empty
    // postfix.
    sprite->animation.addByIndices("left", "danceLeft", {30, 2, 7}, "");
    EXPECT_EQ(framesOf(*sprite, "left"), (std::vector<int>{3, 0}));
    sprite->animation.addByIndices("post", "danceLeft", {2}, "x");
    EXPECT_EQ(framesOf(*sprite, "post"), (std::vector<int>{1}));
    // Direct frame numbers are checked against the five frames: 9 and -1 are dropped, and the rest
    // keep their order.
    sprite->animation.add("cells", {4, 9, -1, 0});
    EXPECT_EQ(framesOf(*sprite, "cells"), (std::vector<int>{4, 0}));
    sprite->animation.add("cells", {1});  // the same name replaces
    EXPECT_EQ(framesOf(*sprite, "cells"), (std::vector<int>{1}));
}

TEST(Animation, PlayRules) {
    auto sprite = spriteWithFrames({"a0", "a1", "a2", "a3", "b0"});
    auto& animation = sprite->animation;
    animation.addByPrefix("a", "a", 30, true);
    animation.addByPrefix("b", "b", 30, false);

    // Playing an unknown name is harmless and leaves no current animation.
    animation.play("nothing");
    EXPECT_FALSE(animation.curAnim());

    animation.play("a", false, false, 9);  // clamped
    EXPECT_EQ(animation.curAnim()->curFrame(), 3);
    animation.play("a", false, false, 0);
    animation.curAnim()->setCurFrame(1);
    animation.play("a");  // running and not forced: keeps its frame
    EXPECT_EQ(animation.curAnim()->curFrame(), 1);
    // Forcing restarts a running animation at the requested frame, where the unforced call above
    // left it alone.
    animation.play("a", true, false, 2);
    EXPECT_EQ(animation.curAnim()->curFrame(), 2);
    EXPECT_EQ(sprite->frameIndex(), 2);

    animation.play("b");
    // The single frame of b lasts 4 steps at 30 per second, so the animation has just finished.
    run(*sprite, 4);
    EXPECT_TRUE(animation.finished());
    // The negative start frame is clamped to 0.
    animation.play("b", false, false, -3);  // finished: restarts
    EXPECT_FALSE(animation.finished());
    EXPECT_EQ(animation.curAnim()->curFrame(), 0);
}

TEST(Animation, AdvancesOnWholeFrameDurationsAndFinishesOnTheLastOne) {
    auto sprite = spriteWithFrames({"s0", "s1", "s2"});
    sprite->animation.addByPrefix("once", "s", 30, false);
    sprite->animation.play("once");
    // Three steps are 0.025 s, short of the 0.033 s that one frame lasts, so the first frame still
    // shows.
    run(*sprite, 3);
    EXPECT_EQ(sprite->animation.curAnim()->curFrame(), 0);
    run(*sprite, 1);  // 4 steps of 1/120 s = one frame at 30 per second
    EXPECT_EQ(sprite->animation.curAnim()->curFrame(), 1);
    run(*sprite, 4);
    EXPECT_EQ(sprite->animation.curAnim()->curFrame(), 2);
    run(*sprite, 3);
    EXPECT_FALSE(sprite->animation.finished());
    run(*sprite, 1);  // the last frame has been shown for a full duration
    EXPECT_TRUE(sprite->animation.finished());
    EXPECT_EQ(sprite->animation.curAnim()->curFrame(), 2);

    sprite->animation.addByPrefix("loop", "s", 30, true);
    sprite->animation.play("loop");
    // Twelve steps are three full frames, which brings a loop of three back to its start.
    run(*sprite, 12);
    EXPECT_EQ(sprite->animation.curAnim()->curFrame(), 0);
    EXPECT_FALSE(sprite->animation.finished());
}

TEST(Animation, ReversedPlayFromFrameZeroRunsFromTheLastFrameBackToTheFirst) {
    auto sprite = spriteWithFrames({"s0", "s1", "s2"});
    sprite->animation.addByPrefix("once", "s", 30, false);
    // In reverse, start frame 0 means the far end, so play begins at position 2. Eight steps go
    // back two frames to 0, and that frame also needs its full four steps before the animation
    // finishes.
    sprite->animation.play("once", true, true, 0);
    EXPECT_EQ(sprite->animation.curAnim()->curFrame(), 2);
    EXPECT_FALSE(sprite->animation.finished());
    run(*sprite, 8);
    EXPECT_EQ(sprite->animation.curAnim()->curFrame(), 0);
    EXPECT_FALSE(sprite->animation.finished());
    run(*sprite, 4);
    EXPECT_TRUE(sprite->animation.finished());
    sprite->animation.play("once", true, true, 1);
    EXPECT_EQ(sprite->animation.curAnim()->curFrame(), 1) << "another frame is taken as asked";
}

TEST(Animation, FrameRateZeroNeverAdvancesAndCountsAsFinished) {
    auto sprite = spriteWithFrames({"s0", "s1"});
    // With no frame duration there is nothing to wait for, so it counts as finished at once, even
    // though it is set to loop.
    sprite->animation.addByPrefix("still", "s", 0, true);
    sprite->animation.play("still", false, false, 1);
    EXPECT_TRUE(sprite->animation.finished());
    run(*sprite, 100);
    EXPECT_EQ(sprite->animation.curAnim()->curFrame(), 1);
    // Because it counts as finished, an unforced play moves to the requested frame instead of
    // keeping the current one.
    sprite->animation.play("still", false, false, 0);
    EXPECT_EQ(sprite->animation.curAnim()->curFrame(), 0);
}

TEST(Animation, WritingCurFrameClamps) {
    auto sprite = spriteWithFrames({"s0", "s1", "s2"});
    auto& animation = sprite->animation;
    animation.setCurFrame(1);  // no animation: nothing
    EXPECT_EQ(sprite->frameIndex(), 0);

    animation.addByPrefix("once", "s", 24, false);
    animation.addByPrefix("loop", "s", 24, true);
    animation.play("once");
    animation.setCurFrame(-1);
    EXPECT_EQ(animation.curAnim()->curFrame(), 0);
    // Clamped to 2, the last of three frames. Landing there finishes an animation that does not
    // loop; the looping one below gets the same clamp but keeps running.
    animation.setCurFrame(7);
    EXPECT_EQ(animation.curAnim()->curFrame(), 2);
    EXPECT_TRUE(animation.finished());
    EXPECT_EQ(sprite->frameIndex(), 2);

    animation.play("loop");
    animation.setCurFrame(7);
    EXPECT_EQ(animation.curAnim()->curFrame(), 2);
    EXPECT_FALSE(animation.finished());

    // The new list has one frame while the position is 2, so the position must be brought back
    // into range.
    animation.curAnim()->setFrames({0});
    EXPECT_EQ(animation.curAnim()->numFrames(), 1);
    EXPECT_EQ(animation.curAnim()->curFrame(), 0);
}

TEST(Animation, ShownFlipIsTheSpritesXorTheAnimations) {
    auto sprite = spriteWithFrames({"s0"});
    // The last two arguments are the animation's own horizontal and vertical flips.
    sprite->animation.addByPrefix("mirrored", "s", 24, true, true, false);
    sprite->animation.play("mirrored");
    auto camera = std::make_shared<flixel::FlxCamera>(0, 0, 100, 100, 1);
    // Where the frame's top-left texel is drawn.
    const auto topLeftX = [&] {
        // Without clearing, vertices[0] would still belong to the previous draw.
        camera->drawList.clear();
        sprite->drawOnCamera(*camera);
        return camera->drawList.vertices[0].x;
    };
    // Mirrored, the left texel of the 10 wide frame lands on its right edge at 10. Flipping the
    // sprite as well cancels this and puts it back at 0.
    EXPECT_FLOAT_EQ(topLeftX(), 10);
    sprite->flipX = true;
    EXPECT_FLOAT_EQ(topLeftX(), 0);
}
