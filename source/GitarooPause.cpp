/*
 * Builds a two-button screen over a background and an animated figure, and leaves it for a new
 * song or the main menu. create makes both buttons and then calls changeThing, which flips
 * replaySelect and shows the choice on them. update calls the same method on a left or right press
 * and reads the flag on accept.
 */
#include "GitarooPause.h"

#include "Controls.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PlayState.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/sound/FlxSound.h"

using flixel::FlxG;
using flixel::FlxSprite;

namespace {

// A button's animation holds its idle frame, then its lit one; the selected button shows the lit one.
constexpr int kIdleFrame = 0;
constexpr int kLitFrame = 1;

}  // namespace

void GitarooPause::create() {
    if (FlxG::sound.music) FlxG::sound.music->stop();

    auto bg = std::make_shared<FlxSprite>();
    bg->loadGraphic(Paths::image("pauseAlt/pauseBG"));
    add(bg);

    auto bf = std::make_shared<FlxSprite>(0, 30);
    bf->setFrames(Paths::getSparrowAtlas("pauseAlt/bfLol"));
    bf->animation.addByPrefix("lol", "funnyThing", 13);
    bf->animation.play("lol");
    add(bf);
    bf->screenCenter(flixel::util::FlxAxes::X);

    replayButton = makeButton(FlxG::width * 0.28, FlxG::height * 0.7, "bluereplay", "yellowreplay");
    cancelButton = makeButton(FlxG::width * 0.58, replayButton->y, "bluecancel", "cancelyellow");

    // The flag starts false, so this first flip selects replay and lights its button. Both buttons
    // must exist by now, since changeThing dereferences them.
    changeThing();

    MusicBeatState::create();
}

std::shared_ptr<FlxSprite> GitarooPause::makeButton(double x, double y, const char* idlePrefix,
                                                    const char* selectedPrefix) {
    auto button = std::make_shared<FlxSprite>(x, y);
    button->setFrames(Paths::getSparrowAtlas("pauseAlt/pauseUI"));
    // A rate of 0 keeps the animation from advancing by itself. Appending places the second
    // prefix's frames behind the first's, so frame 1 is the lit one only while the idle prefix
    // matches exactly one frame.
    button->animation.addByPrefix("selected", idlePrefix, 0, false);
    button->animation.appendByPrefix("selected", selectedPrefix);
    button->animation.play("selected");
    add(button);
    return button;
}

// A sheet that failed to load leaves the buttons without an animation; setCurFrame then does nothing.
void GitarooPause::changeThing() {
    replaySelect = !replaySelect;
    cancelButton->animation.setCurFrame(replaySelect ? kIdleFrame : kLitFrame);
    replayButton->animation.setCurFrame(replaySelect ? kLitFrame : kIdleFrame);
}

void GitarooPause::update(double elapsed) {
    // With two buttons, either direction is a toggle. It runs before the accept check, so pressing
    // both at once confirms the newly selected button.
    if (controls().LEFT_P() || controls().RIGHT_P()) changeThing();
    if (controls().ACCEPT()) {
        if (replaySelect)
            FlxG::switchState(std::make_shared<PlayState>());
        else
            FlxG::switchState(std::make_shared<MainMenuState>());
    }
    MusicBeatState::update(elapsed);
}
