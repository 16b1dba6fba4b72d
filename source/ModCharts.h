// The scripted receptor and note movements: flags song play reads every frame, and tween operations
// that spin, move, circle and fade the receptors, the notes, the characters and the camera.
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <variant>
#include <vector>

#include "flixel/FlxObject.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxGroup.h"

namespace flixel {
class FlxCamera;
}
namespace flixel::addons::effects {
class FlxTrail;
}

class ModCharts {
public:
    // Notes take the x of their receptor and hide with their side.
    static bool stickNotes;
    // Each frame the receptors take their side's visibility.
    static bool updateNoteVisibilty;
    static bool dadNotesVisible;
    static bool bfNotesVisible;
    // Each frame the strum line follows the y of receptor `autoStrumNum`.
    static bool autoStrum;
    static double autoStrumNum;

    static void initStatics();

    // One turn in half a second.
    static void quickSpin(const std::shared_ptr<flixel::FlxSprite>& sprite);
    // Round and round the object's present position, starting straight above it, one turn per duration.
    static void circleLoop(const std::shared_ptr<flixel::FlxObject>& object, double radius, double duration);
    // From where the object is now to (x, y), easing in and out.
    static void moveTo(const std::shared_ptr<flixel::FlxObject>& object, double x, double y, double duration);
    // Up 50 px and back, over and over.
    static void bounceLoop(const std::shared_ptr<flixel::FlxObject>& object, double duration);
    // A faint trail of the sprite; the caller adds it where it should be drawn.
    static std::shared_ptr<flixel::addons::effects::FlxTrail> addTrailToSprite(
        const std::shared_ptr<flixel::FlxSprite>& sprite);
    // Stops every tween of the object where it stands.
    static void cancelMovement(const flixel::util::FlxFieldAccess& object);
    // The same, for a camera's scroll point.
    static void cancelCamera(const flixel::util::FlxFieldAccess& scroll);
    // Shows or hides the object a tenth of a second from now.
    static void toggleVisibility(const std::shared_ptr<flixel::FlxBasic>& object, bool visible);
    // Member k (from 0) goes to (x + spacing * (k + 1), y); its other tweens stop first.
    static void moveStrumNotes(const std::shared_ptr<flixel::FlxTypedGroup<flixel::FlxSprite>>& group, int x,
                               double y, double duration, int spacing = 50);
    // Alpha to 0, or to 1, over 2 s.
    static void fadeOutObject(const std::shared_ptr<flixel::FlxSprite>& object);
    static void fadeInObject(const std::shared_ptr<flixel::FlxSprite>& object);
    // Alpha to 0 and back over and over, 2 s each way.
    static void fadeInOutLoop(const std::shared_ptr<flixel::FlxSprite>& object);
    // The view's scroll.y to `amount` and back, over and over.
    static void cameraBounce(const std::shared_ptr<flixel::FlxCamera>& camera, double duration,
                             double amount = 200);

    // ---- Every static by its name, for a script ----
    // One argument: a number, a flag, or an object (sprite, group, camera...).
    using Argument = std::variant<double, bool, std::shared_ptr<flixel::FlxBasic>>;
    // Runs the operation of that name with the arguments in the C++ order (a defaulted last one may be
    // left off; cancelCamera takes the camera). Nothing when no operation has the name or the arguments do
    // not fit it; else what it made (addTrailToSprite's trail), null for the others.
    static std::optional<std::shared_ptr<flixel::FlxBasic>> call(std::string_view name,
                                                                 const std::vector<Argument>& arguments);
    // The flag or number of that name (a flag as 0 or 1); nothing for another name.
    static std::optional<double> valueOf(std::string_view name);
    // Sets it (a flag is true for anything but 0); false for another name.
    static bool setValue(std::string_view name, double value);
};
