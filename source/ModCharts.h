// The scripted receptor and note movements: flags song play reads every frame, and tween operations
// that spin, move and fade the receptors, the notes, the characters and the camera.
#pragma once

#include <memory>

#include "flixel/FlxSprite.h"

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
    // Alpha to 0 and back over and over, 2 s each way.
    static void fadeInOutLoop(const std::shared_ptr<flixel::FlxSprite>& object);
};
