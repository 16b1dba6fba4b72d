/*
 * Builds the whole pause menu in the constructor, then lets update raise the music volume and turn
 * key presses into selection moves or a choice. The labels, the rows and curSelected share one
 * index, so row order must match label order. The chosen label's text decides whether the menu
 * closes, the state restarts or another state takes over.
 */
#include "PauseSubState.h"

#include "Alphabet.h"
#include "ChartingState.h"
#include "Controls.h"
#include "CoolUtil.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PlayState.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "haxe/Log.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::text::FlxText;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;

namespace {

// The pause music is meant to stay in the background: it climbs to half volume over about 50 s.
constexpr double kMusicCeiling = 0.5;
constexpr double kMusicRisePerSecond = 0.01;

// The fades share one easing and differ only in delay: 0 for the backdrop, then 0.3 and 0.5 s, so
// the lines arrive one after the other.
flixel::tweens::TweenOptions easedIn(double startDelay) {
    flixel::tweens::TweenOptions options;
    options.ease = FlxEase::quartInOut;
    options.startDelay = startDelay;
    return options;
}

// A field width of 0 lets the text size itself. The hitbox is updated after the font is set,
// because addSongLines right-aligns by the resulting width.
std::shared_ptr<FlxText> makeInfoLine(double y, const std::string& text) {
    auto line = std::make_shared<FlxText>(20, y, 0, text, 32);
    line->scrollFactor.set(0, 0);
    line->setFormat(Paths::font("vcr.ttf"), 32);
    line->updateHitbox();
    return line;
}

}  // namespace

PauseSubState::PauseSubState(double, double) {
    startPauseMusic();
    addBackdrop();
    addSongLines();
    addMenuRows();
    // Needs the rows to exist, since it sets their brightness and target places.
    changeSelection();
    // The last camera in the list draws over the others, so the menu appears above the song and
    // its HUD.
    cameras = flixel::CameraList{FlxG::cameras.list.back()};
}

void PauseSubState::startPauseMusic() {
    pauseMusic = std::make_shared<flixel::sound::FlxSound>();
    pauseMusic->loadEmbedded(Paths::music("breakfast"), true, true);
    pauseMusic->volume = 0;
    // Playback starts at a random point in the first half: a length of 9001 gives a latest start
    // of 4500.
    const int latestStart = static_cast<int>(pauseMusic->length() / 2);
    pauseMusic->play(false, FlxG::random.int_(0, latestStart));
    FlxG::sound.list.add(pauseMusic);
}

void PauseSubState::addBackdrop() {
    auto bg = std::make_shared<FlxSprite>();
    bg->makeGraphic(FlxG::width, FlxG::height, 0xFF000000);
    bg->alpha = 0;
    bg->scrollFactor.set(0, 0);
    add(bg);
    FlxTween::tween(bg, {{"alpha", 0.6}}, 0.4, easedIn(0));
}

void PauseSubState::addSongLines() {
    auto song = makeInfoLine(15, PlayState::SONG.get("song").toString());
    add(song);
    auto difficulty = makeInfoLine(15 + 32, CoolUtil::difficultyString());
    add(difficulty);

    // Both lines end 20 px from the right edge and slide down a little as they fade in.
    for (const auto& line : {song, difficulty}) {
        line->alpha = 0;
        line->x = FlxG::width - (line->width + 20);
    }
    FlxTween::tween(song, {{"alpha", 1}, {"y", 20}}, 0.4, easedIn(0.3));
    // The end point is taken from the line's present y, so it slides from 47 to 52.
    FlxTween::tween(difficulty, {{"alpha", 1}, {"y", difficulty->y + 5}}, 0.4, easedIn(0.5));
}

void PauseSubState::addMenuRows() {
    grpMenuShit = std::make_shared<flixel::FlxTypedGroup<Alphabet>>();
    add(grpMenuShit);
    for (std::size_t i = 0; i < menuItems.size(); ++i) {
        auto row =
            std::make_shared<Alphabet>(0, 70.0 * static_cast<double>(i) + 30, menuItems[i], true, false);
        row->isMenuItem = true;
        row->targetY = static_cast<double>(i);
        grpMenuShit->add(row);
    }
}

void PauseSubState::changeSelection(int change) {
    const int count = static_cast<int>(menuItems.size());
    curSelected += change;
    // Any step past an end lands on the opposite end: from 0, -1 selects 3; from 3, +1 selects 0.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    int slot = 0;
    for (const auto& row : grpMenuShit->members) {
        // The slot advances even for an empty member, which keeps rows in step with their labels.
        // With row 2 selected the distances are -2, -1, 0 and 1.
        const int distance = slot++ - curSelected;
        if (!row) continue;
        row->targetY = distance;
        row->alpha = distance == 0 ? 1.0 : 0.6;
    }
}

void PauseSubState::update(double elapsed) {
    if (pauseMusic->volume < kMusicCeiling)
        pauseMusic->volume = pauseMusic->volume + kMusicRisePerSecond * elapsed;

    MusicBeatSubstate::update(elapsed);

    Controls& player = controls();
    const bool upP = player.UP_P();
    const bool downP = player.DOWN_P();
    const bool accepted = player.ACCEPT();

    if (upP) changeSelection(-1);
    if (downP) changeSelection(1);
    // The moves come first, so accept pressed in the same frame as a direction chooses the newly
    // selected row.
    if (accepted) choose(menuItems[static_cast<std::size_t>(curSelected)]);
}

// Labels are matched by exact text; renaming one in menuItems without changing it here makes
// accept do nothing for it.
void PauseSubState::choose(const std::string& label) {
    if (label == "Resume") {
        close();
    } else if (label == "Restart Song") {
        FlxG::resetState();
    } else if (label == "Charting Menu") {
        FlxG::switchState(std::make_shared<ChartingState>());
    } else if (label == "Exit to menu") {
        FlxG::switchState(std::make_shared<MainMenuState>());
    }
}

void PauseSubState::destroy() {
    if (pauseMusic) pauseMusic->destroy();
    MusicBeatSubstate::destroy();
}
