/*
 * Keeps the flags for scripted movement and starts the tweens and timers that carry it out. C++
 * code calls the operations directly; a script goes through call, which finds the name in the
 * table from operations, checks the arguments and then runs the same function. valueOf and
 * setValue reach the flags by name through flagNamed. An operation returns at once, and its motion
 * goes on afterwards until it ends or cancelMovement stops it.
 */
#include "ModCharts.h"

#include <functional>
#include <map>

#include "TweenSettings.h"
#include "flixel/FlxCamera.h"
#include "flixel/addons/effects/FlxTrail.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"

using flixel::FlxObject;
using flixel::FlxSprite;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;

bool ModCharts::stickNotes = true;
bool ModCharts::updateNoteVisibilty = false;
bool ModCharts::dadNotesVisible = true;
bool ModCharts::bfNotesVisible = true;
bool ModCharts::autoStrum = false;
double ModCharts::autoStrumNum = 4;

// Repeats the initial values given above, so a changed default has to be changed in both places.
void ModCharts::initStatics() {
    stickNotes = true;
    updateNoteVisibilty = false;
    dadNotesVisible = true;
    bfNotesVisible = true;
    autoStrum = false;
    autoStrumNum = 4;
}

// The turn runs from 0 to 360 whatever angle the sprite had, so a tilted sprite jumps to 0 first
// and ends upright.
void ModCharts::quickSpin(const std::shared_ptr<FlxSprite>& sprite) {
    FlxTween::angle(sprite, 0, 360, 0.5, TweenSettings::of(FlxEase::quadInOut));
}

// The centre is read once, at the call. A second call in mid-circle therefore circles round the
// point the object had reached. The `true` after duration marks that number as a time and not a
// speed.
void ModCharts::circleLoop(const std::shared_ptr<FlxObject>& object, double radius, double duration) {
    FlxTween::circularMotion(object, object->x, object->y, radius, 90, true, duration, true,
                             TweenSettings::of(nullptr, 0, nullptr, FlxTween::LOOPING));
}

// Earlier tweens are left running, and one that also moves this object would write the same x and
// y. Call cancelMovement first in that case, as moveStrumNotes does.
void ModCharts::moveTo(const std::shared_ptr<FlxObject>& object, double x, double y, double duration) {
    FlxTween::linearMotion(object, object->x, object->y, x, y, duration, true,
                           TweenSettings::of(FlxEase::quadInOut));
}

// y grows downwards, so an object at y 300 rises to 250 and comes back. Each way takes the full
// duration.
void ModCharts::bounceLoop(const std::shared_ptr<FlxObject>& object, double duration) {
    FlxTween::linearMotion(object, object->x, object->y, object->x, object->y - 50, duration, true,
                           TweenSettings::of(nullptr, 0, nullptr, FlxTween::PINGPONG));
}

std::shared_ptr<flixel::addons::effects::FlxTrail> ModCharts::addTrailToSprite(
    const std::shared_ptr<FlxSprite>& sprite) {
    // Four copies, with alpha falling by 0.069 from each to the next: 0.3, 0.231, 0.162 and 0.093.
    // The null graphic makes the trail use the sprite's own image.
    return std::make_shared<flixel::addons::effects::FlxTrail>(sprite, nullptr, 4, 24, 0.3, 0.069);
}

// Tweens are found by the object they act on, whichever field they change, so this ends a fade as
// well as a movement.
void ModCharts::cancelMovement(const flixel::util::FlxFieldAccess& object) {
    FlxTween::cancelTweensOf(&object);
}

void ModCharts::cancelCamera(const flixel::util::FlxFieldAccess& scroll) {
    cancelMovement(scroll);
}

// A Bool has no in-between values to tween through, so a timer sets it when the time is up.
void ModCharts::toggleVisibility(const std::shared_ptr<flixel::FlxBasic>& object, bool visible) {
    // The timer holds the object weakly, so an object destroyed within the tenth of a second is
    // left alone.
    const std::weak_ptr<flixel::FlxBasic> target = object;
    std::make_shared<flixel::util::FlxTimer>()->start(0.1, [target, visible](flixel::util::FlxTimer&) {
        if (const auto shown = target.lock()) shown->visible = visible;
    });
}

void ModCharts::moveStrumNotes(const std::shared_ptr<flixel::FlxTypedGroup<FlxSprite>>& group, int x,
                               double y, double duration, int spacing) {
    int offset = 0;
    for (const auto& member : group->members) {
        // An empty slot is skipped before the offset grows, so it leaves no gap in the row. With x
        // 100 and spacing 50, the members found go to 150, 200, 250 and so on.
        if (!member) continue;
        offset += spacing;
        // Has to come before moveTo, or it would cancel the new tween along with the old ones.
        cancelMovement(*member);
        moveTo(member, x + offset, y, duration);
    }
}

void ModCharts::fadeOutObject(const std::shared_ptr<FlxSprite>& object) {
    FlxTween::tween(object, {{"alpha", 0}}, 2);
}

void ModCharts::fadeInObject(const std::shared_ptr<FlxSprite>& object) {
    FlxTween::tween(object, {{"alpha", 1}}, 2);
}

// The way back ends at the alpha the object had when the loop began, which need not be 1.
void ModCharts::fadeInOutLoop(const std::shared_ptr<FlxSprite>& object) {
    FlxTween::tween(object, {{"alpha", 0}}, 2,
                    TweenSettings::of(FlxEase::quadOut, 0, nullptr, FlxTween::PINGPONG));
}

// The tween's target is the scroll point itself, so cancelCamera on that point stops it.
void ModCharts::cameraBounce(const std::shared_ptr<flixel::FlxCamera>& camera, double duration,
                             double amount) {
    // Points at the scroll member but shares ownership of the camera, so the point stays valid for
    // as long as this pointer or a copy of it is held.
    const std::shared_ptr<flixel::math::FlxPoint> scroll(camera, &camera->scroll);
    FlxTween::tween(scroll, {{"y", amount}}, duration,
                    TweenSettings::of(FlxEase::quadOut, 0, nullptr, FlxTween::PINGPONG));
}

namespace {

using Arguments = std::vector<ModCharts::Argument>;
using Made = std::optional<std::shared_ptr<flixel::FlxBasic>>;
using Operation = std::function<Made(const Arguments&)>;

// An optional that holds a null pointer: the operation ran and made nothing. It must stay distinct
// from nullopt, which tells the caller that the call did not fit.
const Made kDone = std::shared_ptr<flixel::FlxBasic>();

// The argument must really hold a double. A flag gives nothing and is not turned into 0 or 1.
std::optional<double> numberAt(const Arguments& arguments, std::size_t index) {
    if (index >= arguments.size()) return std::nullopt;
    const double* number = std::get_if<double>(&arguments[index]);
    return number ? std::optional<double>(*number) : std::nullopt;
}

// Just as strict the other way: the number 1 is not accepted as true.
std::optional<bool> flagAt(const Arguments& arguments, std::size_t index) {
    if (index >= arguments.size()) return std::nullopt;
    const bool* flag = std::get_if<bool>(&arguments[index]);
    return flag ? std::optional<bool>(*flag) : std::nullopt;
}

// Null when the argument is missing, no object or not of that kind.
template <class T>
std::shared_ptr<T> objectAt(const Arguments& arguments, std::size_t index) {
    if (index >= arguments.size()) return nullptr;
    const auto* object = std::get_if<std::shared_ptr<flixel::FlxBasic>>(&arguments[index]);
    return object ? std::dynamic_pointer_cast<T>(*object) : nullptr;
}

// An operation on one object of kind T and `numbers` numbers after it.
template <class T>
Operation onObject(std::size_t numbers,
                   std::function<void(const std::shared_ptr<T>&, const Arguments&)> run) {
    // Everything is checked before run is called, so a call that does not fit changes nothing. For
    // moveTo, `numbers` is 3, so it takes exactly four arguments: the object, x, y and duration.
    return [numbers, run](const Arguments& arguments) -> Made {
        const auto object = objectAt<T>(arguments, 0);
        if (!object || arguments.size() != numbers + 1) return std::nullopt;
        // Index 0 is the object, so the numbers start at 1.
        for (std::size_t k = 1; k <= numbers; ++k)
            if (!numberAt(arguments, k)) return std::nullopt;
        run(object, arguments);
        return kDone;
    };
}

// Reads without a check of its own, so use it for an index that numberAt has already accepted.
double number(const Arguments& arguments, std::size_t index) {
    return *numberAt(arguments, index);
}

// Maps each script name to its operation. The table is built on the first call and kept; its keys
// are views of string literals, which last as long as the program.
const std::map<std::string_view, Operation>& operations() {
    using flixel::FlxBasic;
    using flixel::FlxCamera;
    using Group = flixel::FlxTypedGroup<FlxSprite>;
    static const std::map<std::string_view, Operation> table = {
        {"quickSpin",
         onObject<FlxSprite>(0, [](const auto& sprite, const Arguments&) { ModCharts::quickSpin(sprite); })},
        {"circleLoop", onObject<FlxObject>(2,
                                           [](const auto& object, const Arguments& a) {
                                               ModCharts::circleLoop(object, number(a, 1), number(a, 2));
                                           })},
        {"moveTo", onObject<FlxObject>(3,
                                       [](const auto& object, const Arguments& a) {
                                           ModCharts::moveTo(object, number(a, 1), number(a, 2),
                                                             number(a, 3));
                                       })},
        {"bounceLoop",
         onObject<FlxObject>(
             1, [](const auto& object, const Arguments& a) { ModCharts::bounceLoop(object, number(a, 1)); })},
        {"addTrailToSprite",
         [](const Arguments& a) -> Made {
             const auto sprite = objectAt<FlxSprite>(a, 0);
             if (!sprite || a.size() != 1) return std::nullopt;
             // Hands back the trail in place of kDone, since the caller still has to add it to be
             // drawn.
             return std::shared_ptr<FlxBasic>(ModCharts::addTrailToSprite(sprite));
         }},
        {"cancelMovement",
         onObject<FlxBasic>(
             0, [](const auto& object, const Arguments&) { ModCharts::cancelMovement(*object); })},
        {"cancelCamera",
         onObject<FlxCamera>(
             0, [](const auto& camera, const Arguments&) { ModCharts::cancelCamera(camera->scroll); })},
        {"toggleVisibility",
         [](const Arguments& a) -> Made {
             const auto object = objectAt<FlxBasic>(a, 0);
             const auto visible = flagAt(a, 1);
             if (!object || !visible || a.size() != 2) return std::nullopt;
             ModCharts::toggleVisibility(object, *visible);
             return kDone;
         }},
        {"moveStrumNotes",
         [](const Arguments& a) -> Made {
             const auto group = objectAt<Group>(a, 0);
             // The group, x, y and duration are required; a fifth argument sets the spacing.
             if (!group || a.size() < 4 || a.size() > 5) return std::nullopt;
             for (std::size_t k = 1; k < a.size(); ++k)
                 if (!numberAt(a, k)) return std::nullopt;
             // The fraction is cut off, so 60.9 becomes 60. The fallback of 50 repeats the default
             // in the declaration, and the two have to stay equal.
             const int spacing = a.size() == 5 ? static_cast<int>(number(a, 4)) : 50;
             ModCharts::moveStrumNotes(group, static_cast<int>(number(a, 1)), number(a, 2), number(a, 3),
                                       spacing);
             return kDone;
         }},
        {"fadeOutObject", onObject<FlxSprite>(0, [](const auto& sprite,
                                                    const Arguments&) { ModCharts::fadeOutObject(sprite); })},
        {"fadeInObject", onObject<FlxSprite>(0, [](const auto& sprite,
                                                   const Arguments&) { ModCharts::fadeInObject(sprite); })},
        {"fadeInOutLoop", onObject<FlxSprite>(0, [](const auto& sprite,
                                                    const Arguments&) { ModCharts::fadeInOutLoop(sprite); })},
        {"cameraBounce",
         [](const Arguments& a) -> Made {
             const auto camera = objectAt<FlxCamera>(a, 0);
             if (!camera || a.size() < 2 || a.size() > 3 || !numberAt(a, 1)) return std::nullopt;
             if (a.size() == 3 && !numberAt(a, 2)) return std::nullopt;
             // The 200 likewise mirrors the declared default of `amount`.
             ModCharts::cameraBounce(camera, number(a, 1), a.size() == 3 ? number(a, 2) : 200);
             return kDone;
         }},
    };
    return table;
}

// Gives a pointer so that valueOf and setValue share one list of names; a new flag is added here
// once. The text must match the field's declared spelling exactly. autoStrumNum is a double, so
// both callers handle it before they come here.
bool* flagNamed(std::string_view name) {
    if (name == "stickNotes") return &ModCharts::stickNotes;
    if (name == "updateNoteVisibilty") return &ModCharts::updateNoteVisibilty;
    if (name == "dadNotesVisible") return &ModCharts::dadNotesVisible;
    if (name == "bfNotesVisible") return &ModCharts::bfNotesVisible;
    if (name == "autoStrum") return &ModCharts::autoStrum;
    return nullptr;
}

}  // namespace

std::optional<std::shared_ptr<flixel::FlxBasic>> ModCharts::call(std::string_view name,
                                                                 const std::vector<Argument>& arguments) {
    const auto& table = operations();
    const auto found = table.find(name);
    if (found == table.end()) return std::nullopt;
    // The operation itself judges the arguments, so nullopt can come from here as well as from an
    // unknown name.
    return found->second(arguments);
}

std::optional<double> ModCharts::valueOf(std::string_view name) {
    if (name == "autoStrumNum") return autoStrumNum;
    if (const bool* flag = flagNamed(name)) return *flag ? 1.0 : 0.0;
    return std::nullopt;
}

bool ModCharts::setValue(std::string_view name, double value) {
    if (name == "autoStrumNum") {
        autoStrumNum = value;
        return true;
    }
    bool* flag = flagNamed(name);
    // An unknown name changes nothing. For a known flag, 0.5 and -1 both count as true.
    if (!flag) return false;
    *flag = value != 0;
    return true;
}
