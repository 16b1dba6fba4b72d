/*
 * Builds the main menu, moves the highlight between its entries and starts the chosen one. create
 * adds the sprites in drawing order and ends with changeItem, so an entry is lit before the first
 * update. update hands each frame to takeInput until selectedSomethin is set. acceptSelection sets
 * that flag and starts the effects, and the end of the chosen item's flicker calls
 * runSelectedAction. If the test song has no playable chart, giveMenuBack undoes those effects and
 * opens the input again.
 */
#include "MainMenuState.h"

#include <exception>

#include "Config.h"
#include "Discord/DiscordClient.h"
#include "Highscore.h"
#include "LoadingState.h"
#include "OptionsMenu.h"
#include "Paths.h"
#include "PlayState.h"
#include "TitleState.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/effects/FlxFlicker.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "haxe/Log.h"
#include "openfl/display/Application.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::addons::transition::FlxTransitionableState;
using flixel::text::FlxText;
using flixel::text::FlxTextBorderStyle;

namespace {

constexpr const char* kMenuAtlas = "QZV_main_menu_assets_WITH_TEST_OPTION_FIXED";

// Undoes what acceptSelection did to an item. The tween and the flicker stop first, because either
// one, still running, would write alpha or visible again after the reset. revive is needed as the
// finished fade kills its sprite.
void restoreItem(FlxSprite& item) {
    flixel::tweens::FlxTween::cancelTweensOf(&item);
    flixel::effects::FlxFlicker::stopFlickering(item);
    item.revive();
    item.alpha = 1;
    item.visible = true;
}

}  // namespace

MainMenuState::MainMenuState(std::shared_ptr<TransitionData> transIn,
                             std::shared_ptr<TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)), optionShit{"story mode", "options"} {}

// Without a running application the text is "null", so the footer line can still be built.
std::string MainMenuState::versionText() {
    const auto* application = openfl::display::Application::current();
    return application ? application->meta["version"] : "null";
}

std::shared_ptr<FlxSprite> MainMenuState::makeBackdrop(const std::string& image) const {
    auto backdrop = std::make_shared<FlxSprite>(-80, 0, Paths::image(image));
    // The backdrop stays put sideways and moves 18 px for every 100 px the camera scrolls
    // vertically.
    backdrop->scrollFactor.set(0, 0.18);
    // The extra tenth of width leaves a margin, so the vertical scroll does not bare the image's
    // edge at once.
    backdrop->setGraphicSize(static_cast<int>(backdrop->width * 1.1));
    // Centring works from the hitbox size, so the hitbox has to take the enlarged size first.
    backdrop->updateHitbox();
    backdrop->screenCenter();
    backdrop->antialiasing = true;
    return backdrop;
}

// Adds one outlined line that ignores camera scroll. The size given to setFormat replaces the 12
// from the constructor.
void MainMenuState::addFooterLine(double y, const std::string& text, int size) {
    auto line = std::make_shared<FlxText>(5, y, 0, text, 12);
    line->scrollFactor.set(0, 0);
    line->setFormat("VCR OSD Mono", size, 0xFFFFFFFF, "left", FlxTextBorderStyle::OUTLINE, 0xFF000000);
    add(line);
}

void MainMenuState::create() {
    Discord::DiscordClient::changePresence("Browsing the Main Menu", std::nullopt);
    transIn = FlxTransitionableState::defaultTransIn;
    transOut = FlxTransitionableState::defaultTransOut;
    // Music that is already playing goes on without a restart when the player comes back to this
    // menu.
    if (!FlxG::sound.music || !FlxG::sound.music->playing())
        FlxG::sound.playMusic(Paths::music("freakyMenu"), 1, true);
    persistentUpdate = persistentDraw = true;

    add(makeBackdrop("menuBG"));
    // An unseen 1 by 1 point for the camera to follow; changeItem moves it to the selected item.
    camFollow = std::make_shared<flixel::FlxObject>(0, 0, 1, 1);
    add(camFollow);
    // Added after the plain backdrop and before the items, so its flicker covers the first and
    // stays behind the second.
    magenta = makeBackdrop("menuDesat");
    magenta->visible = false;
    magenta->color = 0xFFFD719B;
    add(magenta);

    menuItems = std::make_shared<flixel::group::FlxTypedGroup<FlxSprite>>();
    add(menuItems);
    const auto frames = Paths::getSparrowAtlas(kMenuAtlas);
    for (std::size_t i = 0; i < optionShit.size(); ++i) {
        // Rows are 160 px apart: entry 0 starts at y 60, entry 1 at y 220.
        auto item = std::make_shared<FlxSprite>(0, 60 + static_cast<double>(i) * 160);
        item->setFrames(frames);
        // The entry's text is also the start of its frame names, as in "options basic", so
        // renaming an entry needs matching frames in the atlas.
        item->animation.addByPrefix("idle", optionShit[i] + " basic", 24);
        item->animation.addByPrefix("selected", optionShit[i] + " white", 24);
        item->animation.play("idle");
        // ID ties the sprite to its index in optionShit; changeItem and acceptSelection compare it
        // with curSelected.
        item->ID = static_cast<int>(i);
        item->screenCenter(flixel::util::FlxAxes::X);
        menuItems->add(item);
        item->scrollFactor.set(0, 0);
        item->antialiasing = true;
    }
    FlxG::camera->follow(camFollow, flixel::FlxCameraFollowStyle::LOCKON, 0.06);

    addFooterLine(FlxG::height - 18, "Corvanta version " + versionText(), 16);
    addFooterLine(FlxG::height - 44, std::string(Config::ModName), 26);
    errorText = std::make_shared<SongLoadErrorText>(420);
    add(errorText);
    // A change of 0 keeps the selection but plays the animations and places camFollow, so both
    // menuItems and camFollow must exist by now.
    changeItem();
    MusicBeatState::create();
}

void MainMenuState::update(double elapsed) {
    const auto& music = FlxG::sound.music;
    // Quiet music gains 0.5 of volume a second until it reaches 0.8, so from 0 that takes about
    // 1.6 s.
    if (music && music->volume < 0.8) music->volume += 0.5 * FlxG::elapsed;
    if (!selectedSomethin) takeInput();
    MusicBeatState::update(elapsed);
    // The idle and selected frames can differ in width, and changeItem resizes the hitbox to
    // match, so x is worked out anew each frame.
    for (const auto& item : menuItems->members)
        if (item) item->screenCenter(flixel::util::FlxAxes::X);
}

void MainMenuState::takeInput() {
    if (controls().UP_P()) {
        FlxG::sound.play(Paths::sound("scrollMenu"));
        changeItem(-1);
    }
    if (controls().DOWN_P()) {
        FlxG::sound.play(Paths::sound("scrollMenu"));
        changeItem(1);
    }
    if (controls().BACK()) FlxG::switchState(std::make_shared<TitleState>());
    if (controls().ACCEPT()) acceptSelection();
}

// Moves the selection by `change` and wraps at both ends. With two entries, 1 + 1 gives 2 and
// becomes 0, while 0 - 1 gives -1 and becomes 1. A larger step past an end also lands on the first
// or last entry, not on a remainder.
void MainMenuState::changeItem(int change) {
    curSelected += change;
    if (curSelected >= menuItems->length()) curSelected = 0;
    if (curSelected < 0) curSelected = menuItems->length() - 1;
    for (const auto& item : menuItems->members) {
        if (!item) continue;
        // Every item goes back to idle first, so the previously selected one needs no tracking.
        item->animation.play("idle");
        if (item->ID == curSelected) {
            item->animation.play("selected");
            const auto middle = item->getGraphicMidpoint();
            // The items have a scroll factor of 0, so moving this point shifts the backdrops and
            // leaves the items in place.
            camFollow->setPosition(middle.x, middle.y);
        }
        item->updateHitbox();
    }
}

void MainMenuState::acceptSelection() {
    selectedSomethin = true;
    FlxG::sound.play(Paths::sound("confirmMenu"));
    flixel::effects::FlxFlicker::flicker(magenta, 1.1, 0.15, false);

    // The flicker callback holds the screen weakly: it does not keep the menu alive, and if the
    // menu is gone when the flicker ends, nothing runs.
    const auto self =
        std::weak_ptr<MainMenuState>(std::static_pointer_cast<MainMenuState>(shared_from_this()));
    for (const auto& item : menuItems->members) {
        if (!item) continue;
        if (item->ID != curSelected) {
            const std::weak_ptr<FlxSprite> fading = item;
            flixel::tweens::TweenOptions options;
            options.ease = flixel::tweens::FlxEase::quadOut;
            options.onComplete = [fading](flixel::tweens::FlxTween&) {
                if (const auto sprite = fading.lock()) sprite->kill();
            };
            // The fade takes 0.4 s and the chosen item's flicker 1 s, so the other entries are
            // gone before the action starts.
            flixel::tweens::FlxTween::tween(item, {{"alpha", 0}}, 0.4, options);
        } else {
            // The flicker leaves the item hidden at its end, which is why restoreItem has to set
            // visible again.
            flixel::effects::FlxFlicker::flicker(item, 1, 0.06, false, false,
                                                 [self](flixel::effects::FlxFlicker&) {
                                                     if (const auto screen = self.lock())
                                                         screen->runSelectedAction();
                                                 });
        }
    }
}

void MainMenuState::runSelectedAction() {
    const std::string& chosen = optionShit.at(static_cast<std::size_t>(curSelected));
    if (chosen == "options") {
        // Both flags are static and have to be set before the switch, so that the change to the
        // options skips its transitions.
        FlxTransitionableState::skipNextTransIn = true;
        FlxTransitionableState::skipNextTransOut = true;
        FlxG::switchState(std::make_shared<OptionsMenu>());
    } else if (chosen == "story mode") {
        startTestSong();
    }
}

void MainMenuState::startTestSong() {
    TRACE("test selected");
    // An empty result means the song cannot start, so the function leaves before any of
    // PlayState's statics change.
    const auto chart = errorText->playableChart(Highscore::formatSong("test", 1), "test");
    if (!chart) {
        giveMenuBack();
        return;
    }
    // The song, mode, difficulty and week are statics of PlayState, filled in before the new state
    // is made so that it finds them ready.
    PlayState::SONG = *chart;
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = 1;
    PlayState::storyWeek = 7;
    TRACE("CUR WEEK" + std::to_string(PlayState::storyWeek));
    LoadingState::loadAndSwitchState(std::make_shared<PlayState>(), false);
}

// A song that cannot be played leaves the player on the menu, free to choose again.
void MainMenuState::giveMenuBack() {
    for (const auto& item : menuItems->members)
        if (item) restoreItem(*item);
    // Input opens again after all items are restored, so a new accept starts from clean sprites.
    selectedSomethin = false;
}
