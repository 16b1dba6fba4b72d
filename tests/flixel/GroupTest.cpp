/*
 * Checks the two kinds of group. A plain FlxGroup holds slots that may be null and passes update
 * and draw on to its members, while an FlxSpriteGroup also pushes its own position, alpha, flags,
 * colour and scroll factor into them, through nested groups as well. Members hold absolute values,
 * so the tests trace how each write to a group changes numbers already stored in a member. The
 * tests that use cameras or sprite groups first start a HeadlessHost without a state.
 */
#include <gtest/gtest.h>

#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/util/FlxSort.h"
#include "headless/HeadlessHost.h"

using flixel::FlxBasic;
using flixel::FlxSprite;

namespace {

// Counts updates and draws apart, so a test can tell a member skipped in one pass from one skipped
// in both.
struct Counter : FlxBasic {
    int updates = 0;
    int draws = 0;
    void update(double) override { ++updates; }
    void draw() override { ++draws; }
};

// The size comes from makeGraphic, and the group extents checked below are worked out from it.
std::shared_ptr<FlxSprite> block(double x, double y, int w, int h) {
    auto sprite = std::make_shared<FlxSprite>(x, y);
    sprite->makeGraphic(w, h);
    return sprite;
}

}  // namespace

TEST(Group, SlotsRefillFirstNullAndRemoveSplicesOnlyWhenAsked) {
    flixel::FlxGroup group;
    auto a = std::make_shared<Counter>(), b = std::make_shared<Counter>(), c = std::make_shared<Counter>();
    group.add(a);
    group.add(b);
    // Neither the null nor the second add of a takes a slot, so the length stays 2.
    group.add(nullptr);
    group.add(a);
    EXPECT_EQ(group.length(), 2);
    // Without the splice flag the slot is only set to null, so the length and the other members'
    // indexes stay as they were.
    group.remove(a);
    EXPECT_EQ(group.length(), 2);
    EXPECT_EQ(group.members[0], nullptr);
    group.add(c);  // back in the bottom slot
    EXPECT_EQ(group.members[0], c);
    // With the flag the slot itself goes and the later members move down.
    group.remove(b, true);
    EXPECT_EQ(group.length(), 1);
    group.remove(b, true);  // not a member: nothing
    EXPECT_EQ(group.length(), 1);
    // Slot 0 is taken by c, so c moves up to slot 1 and is not overwritten.
    group.insert(0, b);
    EXPECT_EQ(group.members[0], b);
    EXPECT_EQ(group.members[1], c);
}

TEST(Group, UpdateAndDrawSkipWhatDoesNotExistIsInactiveOrHidden) {
    flixel::FlxGroup group;
    auto live = std::make_shared<Counter>(), idle = std::make_shared<Counter>(),
         hidden = std::make_shared<Counter>(), gone = std::make_shared<Counter>();
    for (const auto& m : {live, idle, hidden, gone}) group.add(m);
    idle->active = false;
    hidden->visible = false;
    // A killed member is neither updated, drawn nor counted as living.
    gone->kill();
    group.update(0.1);
    group.draw();
    EXPECT_EQ(live->updates + live->draws, 2);
    EXPECT_EQ(idle->updates, 0);
    EXPECT_EQ(idle->draws, 1);
    EXPECT_EQ(hidden->updates, 1);
    EXPECT_EQ(hidden->draws, 0);
    EXPECT_EQ(gone->updates + gone->draws, 0);
    // Living looks at neither active nor visible, so the idle and hidden members count.
    EXPECT_EQ(group.countLiving(), 3);

    // Removing while iterating works on a snapshot.
    int seen = 0;
    group.forEach([&](const auto& member) {
        ++seen;
        group.remove(member, true);
    });
    // All four are visited, the killed one too, although every call shortens the list being
    // walked.
    EXPECT_EQ(seen, 4);
    EXPECT_EQ(group.length(), 0);
}

TEST(Group, SortByYIsStableWithNullSlotsLast) {
    flixel::FlxTypedGroup<FlxSprite> group;
    auto low = block(0, 10, 1, 1), high = block(1, 1, 1, 1), tie = block(2, 10, 1, 1);
    // Set directly, because add does not take nulls.
    group.members = {nullptr, low, nullptr, high, tie};
    group.sort(flixel::util::FlxSort::byY<std::shared_ptr<FlxSprite>, std::shared_ptr<FlxSprite>>,
               flixel::util::FlxSort::ASCENDING);
    EXPECT_EQ(group.members[0], high);
    // low and tie share y 10, so they must keep the order they had in the list.
    EXPECT_EQ(group.members[1], low);
    EXPECT_EQ(group.members[2], tie);
    EXPECT_EQ(group.members[3], nullptr);
    EXPECT_EQ(group.members[4], nullptr);
}

TEST(Group, MembersWithoutCamerasDrawOnTheirGroupsEvenWhenAddedLater) {
    headless::HeadlessHost host(nullptr);
    auto hud = std::make_shared<flixel::FlxCamera>();
    // With false the hud is not a default camera, so the note can reach it only through the
    // group's list.
    flixel::FlxG::cameras.add(hud, false);
    flixel::FlxGroup notes;
    notes.setCameras(flixel::CameraList{hud});
    // Drawing while still empty comes first, so a camera list handed out only at that moment would
    // miss the note.
    notes.draw();
    auto note = block(0, 0, 5, 5);
    notes.add(note);
    hud->beginDraw();
    flixel::FlxG::camera->beginDraw();
    notes.draw();
    EXPECT_EQ(hud->drawList.quadCount(), 2u);  // background and the note
    // The default camera holds just its background, so the note was not drawn there as well.
    EXPECT_EQ(flixel::FlxG::camera->drawList.quadCount(), 1u);
    EXPECT_FALSE(note->cameras);  // the list is not copied into members
}

TEST(SpriteGroup, MembersFollowTheGroupsPositionAlphaAndFlags) {
    headless::HeadlessHost host(nullptr);
    flixel::FlxSpriteGroup group(100, 50);
    group.alpha = 0.5;
    auto first = block(10, 0, 20, 10);
    first->alpha = 0.8;
    // Adding turns the member's own values into absolute ones: x 10 + 100, y 0 + 50, alpha 0.8 *
    // 0.5 = 0.4.
    group.add(first);
    EXPECT_EQ(first->x, 110);
    EXPECT_EQ(first->y, 50);
    EXPECT_DOUBLE_EQ(first->alpha, 0.4);

    // Members move by the change, not to the value: x goes from 100 to 200, so 110 becomes 210.
    group.x = 200;
    group.y += 5;
    EXPECT_EQ(first->x, 210);
    EXPECT_EQ(first->y, 55);

    // 0.4 * (1 / 0.5) gives back 0.8.
    group.alpha = 1;  // members scale by new / old
    EXPECT_DOUBLE_EQ(first->alpha, 0.8);
    group.alpha = 0;
    // The old value is zero, so there is no ratio to scale by, and the member's own 0.8 is not
    // restored.
    group.alpha = 0.3;  // from 0, members take the value
    EXPECT_DOUBLE_EQ(first->alpha, 0.3);

    group.visible = false;
    EXPECT_FALSE(first->visible);
    group.setScrollFactor(0, 0);
    EXPECT_EQ(first->scrollFactor, flixel::math::FlxPoint(0, 0));

    // Lands at (200, 85). With the first block at (210, 55) and 20x10, the two span 30 by 40. It
    // also takes the scroll factor set before it joined.
    auto second = block(0, 30, 10, 10);
    group.add(second);
    EXPECT_EQ(group.FlxObject::width, 30);   // 200..230
    EXPECT_EQ(group.FlxObject::height, 40);  // 55..95
    EXPECT_EQ(second->scrollFactor, flixel::math::FlxPoint(0, 0));
    group.screenCenter();
    // The group's left edge goes to 625, and the first block keeps its offset of 10, giving 635.
    EXPECT_EQ(first->x, (1280 - 30) / 2.0 + 10);

    flixel::FlxSpriteGroup empty;
    empty.refreshSize();
    EXPECT_EQ(empty.FlxObject::width, 0);
    // A write by name must move the members just as an assignment does.
    EXPECT_TRUE(group.setField("x", 0));
    EXPECT_EQ(first->x, 10);
}

TEST(SpriteGroup, AGroupInsideAGroupPassesEveryWriteToItsOwnMembers) {
    headless::HeadlessHost host(nullptr);
    auto inner = std::make_shared<flixel::FlxSpriteGroup>(10, 0);
    auto letter = block(5, 5, 10, 10);
    // The letter is now at (15, 5), before the outer group adds its own shift.
    inner->add(letter);
    inner->alpha = 0.5;

    flixel::FlxSpriteGroup outer(100, 200);
    outer.alpha = 0.5;
    outer.setScrollFactor(0.3, 0.6);
    // The letter's alpha is 1 * 0.5 * 0.5 = 0.25, and its x is 100 + 10 + 5 = 115.
    outer.add(inner);  // shifted, faded and given the scroll factor on the way in
    EXPECT_EQ(letter->x, 115);
    EXPECT_EQ(letter->y, 205);
    EXPECT_DOUBLE_EQ(letter->alpha, 0.25);
    EXPECT_EQ(letter->scrollFactor, flixel::math::FlxPoint(0.3, 0.6));

    outer.x += 50;
    // x is already 150 after the line before, so only y moves, by 10.
    outer.setPosition(150, 210);
    EXPECT_EQ(letter->x, 165);
    EXPECT_EQ(letter->y, 215);
    EXPECT_EQ(inner->x, 160);

    // Going from 0.5 to 1 doubles what is stored: inner and letter both rise from 0.25 to 0.5.
    outer.alpha = 1;
    EXPECT_DOUBLE_EQ(letter->alpha, 0.5);
    EXPECT_DOUBLE_EQ(inner->alpha, 0.5);
    outer.setScrollFactor(0, 0);
    EXPECT_EQ(letter->scrollFactor, flixel::math::FlxPoint(0, 0));
    outer.color = 0xFF336699;
    outer.antialiasing = true;
    EXPECT_EQ(letter->color.value(), 0xFF336699u);
    EXPECT_TRUE(letter->antialiasing);
    // y falls from 210 to 0, which takes the letter from 215 to 5.
    EXPECT_TRUE(outer.setField("y", 0));
    EXPECT_EQ(letter->y, 5);
}

TEST(Group, AddGivesBackTheMembersOwnType) {
    flixel::FlxGroup group;
    // This compiles only if add returns the type it was given; a pointer to FlxBasic would not
    // convert.
    std::shared_ptr<FlxSprite> sprite = group.add(std::make_shared<FlxSprite>(3, 4));
    EXPECT_EQ(sprite->x, 3);
    EXPECT_EQ(group.members[0], sprite);
}

TEST(SpriteGroup, AddingSeveralAtOnceLeavesWhatAddingThemOneByOneLeaves) {
    headless::HeadlessHost host(nullptr);
    using Sprites = std::vector<std::shared_ptr<FlxSprite>>;
    // One starting group and one list to add. A maxSize of 0 sets no limit; with 2, sprite 1 still
    // fits beside the first member and sprites 2 and 3 are turned away.
    struct Case {
        const char* what;
        int maxSize;
        bool emptySlot;          // the first member removed before the adding
        std::vector<int> added;  // indexes into the sprites; -1 a null, 0 the member already there
    };
    const Case cases[] = {
        {"new sprites after a member", 0, false, {1, 2, 3}},
        {"into the empty slot first", 0, true, {1, 2, 3}},
        {"nulls and repeats skipped", 0, false, {-1, 1, 1, 0, 2}},
        {"no more than the group holds", 2, false, {1, 2, 3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Builds the same group by either route and returns what can be compared: the slots in
        // order and the group's size. The sprites are made anew in each call, because adding
        // rewrites them: sprite 2 goes from (20, 10) to (120, 60) with alpha 0.5.
        const auto build = [&](bool atOnce) {
            auto group = std::make_shared<flixel::FlxSpriteGroup>(100, 50);
            group->group.maxSize = c.maxSize;
            group->alpha = 0.5;
            Sprites sprites;
            for (int i = 0; i < 4; ++i) sprites.push_back(block(10.0 * i, 5.0 * i, 10, 10));
            group->add(sprites[0]);
            // Leaves slot 0 null, so the first sprite added belongs there and not at the end.
            if (c.emptySlot) group->remove(sprites[0]);
            Sprites added;
            for (int index : c.added)
                added.push_back(index < 0 ? nullptr : sprites[static_cast<std::size_t>(index)]);
            if (atOnce) {
                group->addAll(added);
            } else {
                for (const auto& sprite : added) group->add(sprite);
            }
            // An empty slot becomes an empty list, so it cannot equal a sprite that happens to
            // hold zeros.
            std::vector<std::vector<double>> slots;
            for (const auto& member : group->members())
                slots.push_back(member ? std::vector<double>{member->x, member->y, member->alpha}
                                       : std::vector<double>{});
            return std::make_pair(slots, std::make_pair(group->FlxObject::width, group->FlxObject::height));
        };
        EXPECT_EQ(build(true), build(false));
    }
}
