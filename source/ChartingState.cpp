/*
 * Sets up the chart editor's screen and handles its beat, its teardown and its error messages.
 * create() takes the chart from PlayState, or a new one, makes sure the section to show exists,
 * and only then draws the grid and loads the song. The texts, cursor and panels follow, and the
 * note groups are added last so that they draw on top.
 */
#include "ChartingState.h"

#include <algorithm>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "HealthIcon.h"
#include "Note.h"
#include "PlayState.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/display/FlxGridOverlay.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "haxe/Log.h"
#include "openfl/net/FileReference.h"

using flixel::FlxG;
using flixel::FlxSprite;

int ChartingState::lastSection = 0;

namespace {

// Where the errors of a load stand, under the position text.
constexpr double kErrorX = 960, kErrorY = 130, kErrorWidth = 300;
constexpr std::uint32_t kErrorColor = 0xFFFF7070;

// The starting chart has an empty section list, so create() has to add a section before it can
// show one.
haxe::Dynamic newChart() {
    haxe::Dynamic chart = haxe::Dynamic::record();
    chart.set("song", "Test");
    chart.set("notes", haxe::Dynamic::array());
    chart.set("bpm", 150);
    chart.set("needsVoices", true);
    chart.set("player1", "bf");
    chart.set("player2", "dad");
    chart.set("speed", 1.0);
    chart.set("validScore", false);
    return chart;
}

}  // namespace

ChartingState::ChartingState(std::shared_ptr<TransitionData> transIn,
                             std::shared_ptr<TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)),
      player2(std::make_shared<Character>(0, 0, "dad")),
      player1(std::make_shared<Boyfriend>(0, 0, "bf")) {}

ChartingState::~ChartingState() = default;

// Returns lastSection to its starting value, so the next editor opens at the first section.
void ChartingState::initStatics() {
    lastSection = 0;
}

void ChartingState::create() {
    curSection = lastSection;

    // Eight lanes by sixteen steps of 40 pixels: 320 wide and 640 high.
    gridBG =
        flixel::addons::display::FlxGridOverlay::create(GRID_SIZE, GRID_SIZE, GRID_SIZE * 8, GRID_SIZE * 16);
    add(gridBG);

    leftIcon = std::make_shared<HealthIcon>("bf");
    rightIcon = std::make_shared<HealthIcon>("dad");
    for (const auto& icon : {leftIcon, rightIcon}) {
        icon->scrollFactor.set(1, 1);
        // A width of 0 lets the width follow from the height of 45, keeping the picture's
        // proportions.
        icon->setGraphicSize(0, 45);
        add(icon);
    }
    leftIcon->setPosition(0, -100);
    rightIcon->setPosition(gridBG->width / 2, -100);

    // With a grid 320 wide the line stands 160 from its left edge, between lanes 3 and 4, where
    // the two halves meet.
    gridBlackLine = std::make_shared<FlxSprite>(gridBG->x + gridBG->width / 2);
    gridBlackLine->makeGraphic(2, static_cast<int>(gridBG->height), 0xFF000000);
    add(gridBlackLine);

    curRenderedNotes = std::make_shared<flixel::group::FlxTypedGroup<Note>>();
    curRenderedSustains = std::make_shared<flixel::group::FlxTypedGroup<FlxSprite>>();

    // Anything but a record, such as no chart at all, is replaced by a new chart.
    _song = PlayState::SONG.isRecord() ? PlayState::SONG : newChart();

    FlxG::mouse.visible = true;
    FlxG::save.bind("zembra", "velloquin42");

    // Has to be set before the first frame ends, because the panel's tempo is written to the chart
    // every frame and the initial 0 would replace the real one.
    tempBpm = _song["bpm"].toInt();

    // Must come before the clamp below: with no sections the upper bound would be -1, under the
    // lower bound of 0, which std::clamp does not allow. With five sections and a remembered index
    // of 12, the editor opens at index 4.
    addSection();
    // A chart shorter than the one edited last opens at its last section.
    curSection = std::clamp(curSection, 0, _song["notes"].length() - 1);
    updateGrid();
    loadSong(_song["song"].toString());
    Conductor::changeBPM(_song["bpm"].toInt());
    Conductor::mapBPMChanges(_song);

    bpmTxt = std::make_shared<flixel::text::FlxText>(1000, 50, 0, "", 16);
    bpmTxt->scrollFactor.set(0, 0);
    add(bpmTxt);

    errorTxt = std::make_shared<flixel::text::FlxText>(kErrorX, kErrorY, kErrorWidth, "", 12);
    errorTxt->color = kErrorColor;
    errorTxt->scrollFactor.set(0, 0);
    add(errorTxt);

    strumLine = std::make_shared<FlxSprite>(0, 50);
    strumLine->makeGraphic(FlxG::width / 2, 4);
    add(strumLine);

    dummyArrow = std::make_shared<FlxSprite>();
    dummyArrow->makeGraphic(GRID_SIZE, GRID_SIZE);
    add(dummyArrow);

    UI_box = std::make_shared<flixel::addons::ui::FlxUITabMenu>(
        nullptr,
        std::vector<flixel::addons::ui::FlxUITabMenu::Tab>{
            {"Song", "Song"}, {"Section", "Section"}, {"Note", "Note"}},
        true);
    UI_box->resize(300, 400);
    UI_box->x = FlxG::width / 2.0;
    UI_box->y = 20;
    add(UI_box);

    addSongUI();
    addSectionUI();
    addNoteUI();

    // Added after the grid, cursor and panels because sprites draw in the order they are added;
    // the hold bars come after the notes.
    add(curRenderedNotes);
    add(curRenderedSustains);

    MusicBeatState::create();
}

void ChartingState::beatHit() {
    TRACE("beat");
    MusicBeatState::beatHit();
    // A sing pose is left to stand over the beat; any other animation is restarted as idle.
    if (!player2->animation.name().starts_with("sing")) player2->playAnim("idle");
    player1->dance();
}

void ChartingState::destroy() {
    // The music outlives the editor; its end must not call back into a screen that is gone.
    if (FlxG::sound.music) FlxG::sound.music->onComplete = nullptr;
    _file = nullptr;
    MusicBeatState::destroy();
}

void ChartingState::reportError(const std::string& message) {
    TRACE(haxe::Log::sanitize(message));  // it can hold a chosen path or a song's name
    // The text is null until create() has made it, so an error reported earlier, for instance
    // during the first load, reaches only the trace.
    if (errorTxt) errorTxt->setText(message);
}
