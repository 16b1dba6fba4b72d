// Ordered slots of game objects: null slots refilled first, update and draw in slot order.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_set>
#include <utility>
#include <vector>

#include "flixel/FlxBasic.h"
#include "flixel/FlxCamera.h"

namespace flixel::group {

template <class T = FlxBasic>
class FlxTypedGroup : public FlxBasic {
public:
    using Member = std::shared_ptr<T>;

    // maxSize 0: no limit.
    explicit FlxTypedGroup(int maxSize = 0) : maxSize(maxSize) {}

    // Slots; null and dead members count in length().
    std::vector<Member> members;
    int maxSize = 0;
    int length() const { return static_cast<int>(members.size()); }

    // Null is ignored; a member is not added twice; otherwise fills the first null slot, else appends.
    Member add(Member object) {
        if (!object) return object;
        if (indexOf(object) >= 0) return object;
        const auto empty = std::find(members.begin(), members.end(), nullptr);
        if (empty != members.end()) {
            *empty = object;
            return object;
        }
        if (maxSize > 0 && length() >= maxSize) return object;
        members.push_back(object);
        return object;
    }
    // Each object as add() takes it, with one membership set for the lot, so adding many stays linear.
    // `joining` sees each object that is not null and not a member yet, before its slot is looked for.
    void addAll(const std::vector<Member>& objects, const std::function<void(T&)>& joining = nullptr) {
        std::unordered_set<const T*> present;
        for (const auto& member : members)
            if (member) present.insert(member.get());
        std::size_t firstFree = 0;
        for (const auto& object : objects) {
            if (!object || !present.insert(object.get()).second) continue;
            if (joining) joining(*object);
            while (firstFree < members.size() && members[firstFree]) ++firstFree;
            if (firstFree < members.size())
                members[firstFree] = object;
            else if (maxSize <= 0 || length() < maxSize)
                members.push_back(object);
        }
    }
    // The same, giving back the object's own type (auto sprite = add(std::make_shared<FlxSprite>())).
    template <class U, class = std::enable_if_t<std::is_base_of_v<T, U> && !std::is_same_v<T, U>>>
    std::shared_ptr<U> add(std::shared_ptr<U> object) {
        add(Member(object));
        return object;
    }
    // Puts the object at `position` (a null slot there is filled, else the rest move up).
    Member insert(int position, Member object) {
        if (!object || indexOf(object) >= 0) return object;
        position = std::clamp(position, 0, length());
        if (position < length() && !members[static_cast<std::size_t>(position)]) {
            members[static_cast<std::size_t>(position)] = object;
            return object;
        }
        members.insert(members.begin() + position, object);
        return object;
    }
    // Not a member: nothing; splice false leaves a null slot, true closes the gap.
    Member remove(const Member& object, bool splice = false) {
        const int index = indexOf(object);
        if (index < 0) return object;
        keepWhileIterating(members[static_cast<std::size_t>(index)]);
        if (splice)
            members.erase(members.begin() + index);
        else
            members[static_cast<std::size_t>(index)] = nullptr;
        return object;
    }
    Member replace(const Member& oldObject, Member newObject) {
        const int index = indexOf(oldObject);
        if (index >= 0) keepWhileIterating(members[static_cast<std::size_t>(index)]);
        if (index >= 0) members[static_cast<std::size_t>(index)] = newObject;
        return newObject;
    }
    int indexOf(const Member& object) const {
        if (!object) return -1;
        const auto found = std::find(members.begin(), members.end(), object);
        return found == members.end() ? -1 : static_cast<int>(found - members.begin());
    }
    bool contains(const Member& object) const { return indexOf(object) >= 0; }
    // Empties every slot (members are not destroyed).
    void clear() {
        for (const auto& member : members) keepWhileIterating(member);
        members.clear();
    }

    // On a snapshot of the slots, so the function may add and remove.
    void forEach(const std::function<void(const Member&)>& fn) {
        for (const auto& member : snapshot())
            if (member) fn(member);
    }
    void forEachExists(const std::function<void(const Member&)>& fn) {
        for (const auto& member : snapshot())
            if (member && member->exists) fn(member);
    }
    void forEachAlive(const std::function<void(const Member&)>& fn) {
        for (const auto& member : snapshot())
            if (member && member->exists && member->alive) fn(member);
    }
    int countLiving() const {
        int count = 0;
        for (const auto& member : members)
            if (member && member->exists && member->alive) ++count;
        return count;
    }
    int countDead() const {
        int count = 0;
        for (const auto& member : members)
            if (member && !member->alive) ++count;
        return count;
    }
    Member getFirstAlive() const {
        for (const auto& member : members)
            if (member && member->exists && member->alive) return member;
        return nullptr;
    }
    Member getFirstDead() const {
        for (const auto& member : members)
            if (member && !member->alive) return member;
        return nullptr;
    }
    Member getFirstAvailable() const {
        for (const auto& member : members)
            if (member && !member->exists) return member;
        return nullptr;
    }

    // Stable; fn(order, a, b) as FlxSort::byY; null slots go last.
    template <class Compare>
    void sort(Compare fn, int order) {
        std::stable_sort(members.begin(), members.end(), [&](const Member& a, const Member& b) {
            if (!a || !b) return a != nullptr && b == nullptr;
            return fn(order, a, b) < 0;
        });
    }

    void update(double elapsed) override {
        if (destroyed_) return;
        // A snapshot of plain pointers; what leaves the group meanwhile is kept alive until the end.
        std::vector<T*> slots;
        slots.reserve(members.size());
        for (const auto& member : members) slots.push_back(member.get());
        ++iterating_;
        for (T* member : slots)
            if (member && member->exists && member->active) member->update(elapsed);
        if (--iterating_ == 0) released_.clear();
    }
    void draw() override {
        if (destroyed_) return;
        // Members without cameras of their own draw on this group's.
        std::optional<CameraList> saved;
        if (cameras) saved = std::exchange(FlxCamera::defaultCameras, *cameras);
        for (std::size_t i = 0; i < members.size(); ++i) {
            T* member = members[i].get();
            if (member && member->exists && member->visible) member->draw();
        }
        if (saved) FlxCamera::defaultCameras = std::move(*saved);
    }
    void kill() override {
        for (const auto& member : snapshot())
            if (member && member->exists) member->kill();
        FlxBasic::kill();
    }
    void revive() override {
        for (const auto& member : snapshot())
            if (member && !member->exists) member->revive();
        FlxBasic::revive();
    }
    void destroy() override {
        if (destroyed_) return;
        auto held = std::move(members);
        members.clear();
        for (const auto& member : held) {
            keepWhileIterating(member);
            if (member) member->destroy();
        }
        FlxBasic::destroy();
    }

protected:
    std::vector<Member> snapshot() const { return members; }

private:
    void keepWhileIterating(const Member& member) {
        if (iterating_ > 0 && member) released_.push_back(member);
    }
    int iterating_ = 0;
    std::vector<Member> released_;
};

using FlxGroup = FlxTypedGroup<FlxBasic>;

}  // namespace flixel::group

namespace flixel {
using group::FlxGroup;
using group::FlxTypedGroup;
}  // namespace flixel
