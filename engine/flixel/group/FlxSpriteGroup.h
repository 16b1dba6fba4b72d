// A positioned group of sprites: moving, fading or tinting the group passes to every member.
#pragma once

#include <algorithm>
#include <memory>
#include <type_traits>
#include <vector>

#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/group/FlxGroupField.h"
#include "haxe/Std.h"

namespace flixel::group {

// Members hold absolute positions and alphas, so a change to the group's position or alpha is
// worked out as a difference or ratio and written into each member. The FlxGroupField members hide
// the base fields of the same name: writing x runs moveTo, while FlxObject::x is the stored
// number. Methods here name the base field when they mean to store without passing on. The fields
// keep a pointer to this object and cannot be copied, so neither can a group.
template <class T = FlxSprite>
class FlxTypedSpriteGroup : public FlxSprite {
    static_assert(std::is_base_of_v<FlxSprite, T>, "a sprite group holds sprites");
    using Self = FlxTypedSpriteGroup<T>;

public:
    using Member = std::shared_ptr<T>;

    explicit FlxTypedSpriteGroup(double x = 0, double y = 0, int maxSize = 0)
        : FlxSprite(x, y), group(maxSize) {}

    FlxTypedGroup<T> group;
    std::vector<Member>& members() { return group.members; }
    const std::vector<Member>& members() const { return group.members; }
    int length() const { return group.length(); }

    // Writing moves every member by the difference.
    FlxGroupField<double> x{
        this, [](const void* o) { return static_cast<const Self*>(o)->FlxObject::x; },
        [](void* o, double v) { static_cast<Self*>(o)->moveTo(v, static_cast<Self*>(o)->FlxObject::y); }};
    FlxGroupField<double> y{
        this, [](const void* o) { return static_cast<const Self*>(o)->FlxObject::y; },
        [](void* o, double v) { static_cast<Self*>(o)->moveTo(static_cast<Self*>(o)->FlxObject::x, v); }};
    // Writing multiplies every member's alpha by new / old (sets it when old was 0).
    FlxGroupField<double> alpha{
        this,
        [](const void* o) { return static_cast<double>(static_cast<const Self*>(o)->FlxSprite::alpha); },
        [](void* o, double v) { static_cast<Self*>(o)->setAlpha(v); }};
    FlxGroupField<bool> visible{this,
                                [](const void* o) { return static_cast<const Self*>(o)->FlxBasic::visible; },
                                [](void* o, bool v) {
                                    auto* self = static_cast<Self*>(o);
                                    // The base field has to be named: plain visible would be the
                                    // FlxGroupField, whose assignment calls this setter again
                                    // without end.
                                    self->FlxBasic::visible = v;
                                    self->eachMember([v](T& m) { m.visible = v; });
                                }};
    FlxGroupField<bool> active{this,
                               [](const void* o) { return static_cast<const Self*>(o)->FlxBasic::active; },
                               [](void* o, bool v) {
                                   auto* self = static_cast<Self*>(o);
                                   self->FlxBasic::active = v;
                                   self->eachMember([v](T& m) { m.active = v; });
                               }};
    FlxGroupField<bool> antialiasing{
        this, [](const void* o) { return static_cast<const Self*>(o)->FlxSprite::antialiasing; },
        [](void* o, bool v) { static_cast<Self*>(o)->setAntialiasing(v); }};
    FlxGroupField<std::uint32_t> color{
        this, [](const void* o) { return static_cast<const Self*>(o)->FlxSprite::color.value(); },
        [](void* o, std::uint32_t v) { static_cast<Self*>(o)->setColor(v); }};
    // width and height (the inherited fields) hold the members' bounding box, 0 for an empty group;
    // they are refreshed at add, remove, update and draw.
    void refreshSize() {
        // Width and height are plain stored numbers, so a member moved or resized directly shows
        // in them only after the next refresh. Moving the whole group needs none, as the box keeps
        // its size.
        const auto size = bounds().second;
        FlxObject::width = size.x;
        FlxObject::height = size.y;
    }

    // Members are written through their own setters, so a group inside a group passes each on.
    void setScrollFactor(double sx, double sy) override {
        scrollFactor.set(sx, sy);
        eachMember([sx, sy](T& m) { m.setScrollFactor(sx, sy); });
    }
    // Multiplies every member's alpha by new / old (sets it when old was 0).
    void setAlpha(double value) override {
        const double old = FlxSprite::alpha;
        FlxSprite::alpha = value;
        // Read back after the write, so the ratio uses what the base field now holds rather than
        // the value passed in.
        const double now = FlxSprite::alpha;
        if (old == now) return;
        // Going from 0.8 to 0.4 gives a ratio of 0.5, so a member at 0.6 ends at 0.3. From 0 there
        // is no ratio to take: every member gets the new alpha, and earlier differences between
        // them are gone.
        eachMember([old, now](T& m) { m.setAlpha(old == 0 ? now : m.alpha * (now / old)); });
    }
    void setColor(std::uint32_t argb) override {
        FlxSprite::color = argb;
        // The tint replaces each member's own; unlike alpha, it is not combined with it.
        eachMember([argb](T& m) { m.setColor(argb); });
    }
    void setAntialiasing(bool on) override {
        FlxSprite::antialiasing = on;
        eachMember([on](T& m) { m.setAntialiasing(on); });
    }
    void setCameras(std::optional<CameraList> list) override {
        FlxBasic::setCameras(list);
        // An empty optional is passed on too. Capturing by reference works because eachMember
        // makes its calls before it returns.
        eachMember([&list](T& m) { m.setCameras(list); });
    }

    // The sprite is shifted by the group's position, its alpha multiplied by the group's, and the
    // group's scroll factor and cameras copied into it.
    Member add(Member sprite) {
        // A sprite already in the group goes back untouched; running preAdd on it again would
        // shift and fade it a second time.
        if (!sprite || group.contains(sprite)) return sprite;
        preAdd(*sprite);
        group.add(sprite);
        refreshSize();
        return sprite;
    }
    // Lets a caller adding a subclass of T get its own pointer type back. T itself is excluded,
    // and the inner call with a Member goes to the overload above.
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    std::shared_ptr<U> add(std::shared_ptr<U> sprite) {
        add(Member(sprite));
        return sprite;
    }
    // Each sprite as add() takes it, with one size refresh for the lot: a line of text adds a sprite a
    // character, and checking each against every member made long lines quadratic.
    void addAll(const std::vector<Member>& sprites) {
        group.addAll(sprites, [this](T& sprite) { preAdd(sprite); });
        refreshSize();
    }
    Member insert(int position, Member sprite) {
        if (!sprite || group.contains(sprite)) return sprite;
        preAdd(*sprite);
        group.insert(position, sprite);
        refreshSize();
        return sprite;
    }
    Member remove(const Member& sprite, bool splice = false) {
        // Nothing here takes back what preAdd did: the sprite keeps its shifted position and
        // multiplied alpha, so adding it again applies the group's values on top.
        group.remove(sprite, splice);
        refreshSize();
        return sprite;
    }
    void clear() {
        group.clear();
        refreshSize();
    }
    void forEach(const std::function<void(const Member&)>& fn) { group.forEach(fn); }
    void forEachAlive(const std::function<void(const Member&)>& fn) { group.forEachAlive(fn); }
    void forEachExists(const std::function<void(const Member&)>& fn) { group.forEachExists(fn); }
    int countLiving() const { return group.countLiving(); }

    void setPosition(double newX = 0, double newY = 0) override { moveTo(newX, newY); }
    void screenCenter(util::FlxAxes axes = util::FlxAxes::XY) override {
        // The box is centred, not the group's origin. With x at 100, a box 200 wide starting at
        // 150 and a screen 1280 wide, newX is 100 + 540 - 150 = 490; the members move by 390 and
        // the box starts at 540.
        const auto [topLeft, size] = bounds();
        double newX = FlxObject::x, newY = FlxObject::y;
        if (util::hasX(axes)) newX += (FlxG::width - size.x) / 2 - topLeft.x;
        if (util::hasY(axes)) newY += (FlxG::height - size.y) / 2 - topLeft.y;
        moveTo(newX, newY);
    }

    void update(double elapsed) override {
        if (destroyed_) return;
        group.update(elapsed);
        if (moves && (velocity.x != 0 || velocity.y != 0 || acceleration.x != 0 || acceleration.y != 0)) {
            const double startX = FlxObject::x, startY = FlxObject::y;
            updateMotion(elapsed);
            const double endX = FlxObject::x, endY = FlxObject::y;
            // The start is put back so that moveTo sees the distance travelled. If motion took x
            // from 100 to 102 and it stayed there, moveTo would find no difference and leave the
            // members behind.
            FlxObject::x = startX;
            FlxObject::y = startY;
            moveTo(endX, endY);
        }
        // Comes last, since the members' own updates may have moved or resized them.
        refreshSize();
    }
    void draw() override {
        if (destroyed_) return;
        // Picks up changes made to members between update and draw.
        refreshSize();
        group.draw();
    }
    void kill() override {
        group.kill();
        FlxBasic::kill();
    }
    void revive() override {
        group.revive();
        FlxBasic::revive();
    }
    void destroy() override {
        if (destroyed_) return;
        group.destroy();
        FlxSprite::destroy();
    }

    // Writes by name go through the group's fields, so they reach the members just as direct
    // assignments do. Flags are true for anything but 0, and a name not listed falls to FlxSprite.
    bool setField(std::string_view name, double value) override {
        if (name == "x")
            x = value;
        else if (name == "y")
            y = value;
        else if (name == "alpha")
            alpha = value;
        else if (name == "visible")
            visible = value != 0;
        else if (name == "active")
            active = value != 0;
        else if (name == "antialiasing")
            antialiasing = value != 0;
        else if (name == "color")
            color = haxe::Std::toIntBits(value);
        else
            return FlxSprite::setField(name, value);
        return true;
    }

private:
    // Null slots are skipped. The function must not add or remove members, as that can invalidate
    // the running iteration over the vector.
    template <class Fn>
    void eachMember(Fn fn) {
        for (const auto& member : group.members)
            if (member) fn(*member);
    }
    // Turns a sprite's values from relative to the group into absolute ones, so it must run
    // exactly once per joining. A sprite at (10, 5) with alpha 0.5, joining a group at (100, 50)
    // with alpha 0.8, becomes (110, 55) with alpha 0.4.
    void preAdd(T& sprite) {
        sprite.setPosition(sprite.x + FlxObject::x, sprite.y + FlxObject::y);
        sprite.setAlpha(sprite.alpha * FlxSprite::alpha);
        sprite.setScrollFactor(scrollFactor.x, scrollFactor.y);
        // A group without cameras of its own leaves the sprite's as they are.
        if (cameras) sprite.setCameras(cameras);
    }
    void moveTo(double newX, double newY) {
        const double dx = newX - FlxObject::x, dy = newY - FlxObject::y;
        FlxObject::x = newX;
        FlxObject::y = newY;
        if (dx == 0 && dy == 0) return;
        // Each member is shifted, not placed, so offsets inside the group survive: moving x from
        // 100 to 130 takes a member from 110 to 140. setPosition is virtual, so a nested group
        // shifts its own members in turn.
        eachMember([dx, dy](T& m) { m.setPosition(m.x + dx, m.y + dy); });
    }
    // (top-left, size) of the members' hitboxes.
    std::pair<math::FlxPoint, math::FlxPoint> bounds() const {
        bool any = false;
        double left = 0, top = 0, right = 0, bottom = 0;
        for (const auto& member : group.members) {
            if (!member) continue;
            // Hidden and dead members count as well. A nested group counts with the width and
            // height from its last refresh.
            const double mx = member->x, my = member->y;
            const double mw = member->FlxObject::width, mh = member->FlxObject::height;
            // The first member sets the box; starting from the zeros would stretch it to the
            // origin. Members at x 10 (20 wide) and x 50 (5 wide) give left 10, right 55 and width
            // 45.
            if (!any) {
                left = mx, top = my, right = mx + mw, bottom = my + mh;
                any = true;
                continue;
            }
            left = std::min(left, mx), top = std::min(top, my);
            right = std::max(right, mx + mw), bottom = std::max(bottom, my + mh);
        }
        return {math::FlxPoint(left, top), math::FlxPoint(right - left, bottom - top)};
    }
};

using FlxSpriteGroup = FlxTypedSpriteGroup<FlxSprite>;

}  // namespace flixel::group

namespace flixel {
using group::FlxSpriteGroup;
using group::FlxTypedSpriteGroup;
}  // namespace flixel
