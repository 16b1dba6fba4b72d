// The chart editor's timing, the grid of the shown section, section changes and the song's tracks.
#include <algorithm>
#include <cmath>
#include <limits>

#include "ChartNote.h"
#include "ChartingState.h"
#include "Conductor.h"
#include "HealthIcon.h"
#include "Note.h"
#include "Paths.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/display/FlxGridOverlay.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/math/FlxMath.h"
#include "flixel/sound/FlxSound.h"
#include "haxe/Log.h"
#include "haxe/Std.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::math::FlxMath;

namespace {

// The grid maps this many steps onto its height, whatever the section's length.
constexpr int kStepsOnGrid = 16;
// A hold bar longer than this is cut; no screen shows more.
constexpr double kLongestHoldBar = 100000;

// A tempo a section may set: the whole beats of a positive value.
int sectionTempo(const haxe::Dynamic& section) {
    // 0 means the section sets no tempo. Callers test for more than 0 before using the result,
    // which keeps it out of their divisions.
    if (!section["changeBPM"].toBool()) return 0;
    return std::max(0, section["bpm"].toInt());
}

int barHeight(double pixels) {
    // A section of no length makes the scaling divide by zero. Infinity becomes the longest bar,
    // and minus infinity or a value that is no number becomes 0, since converting those to int is
    // undefined.
    if (!std::isfinite(pixels)) return pixels > 0 ? static_cast<int>(kLongestHoldBar) : 0;
    return static_cast<int>(std::clamp(std::floor(pixels), 0.0, kLongestHoldBar));
}

}  // namespace

// A null result is how changeSection and advanceSectionWithTheMusic learn that a section does not
// exist.
haxe::Dynamic ChartingState::section(int index) const {
    return _song["notes"][index];
}

haxe::Dynamic ChartingState::sectionNotes() const {
    return currentSection()["sectionNotes"];
}

int ChartingState::currentLengthInSteps() const {
    return currentSection()["lengthInSteps"].toInt();
}

int ChartingState::gridHeight() const {
    // A loaded chart can name any length; the product is taken wide so it never wraps.
    const long long rows = std::max(0, currentLengthInSteps());
    return static_cast<int>(std::min<long long>(GRID_SIZE * rows, std::numeric_limits<int>::max()));
}

// Depends on the clock's present tempo, which updateGrid sets for the shown section. With steps of
// 125 ms, 16 steps last 2000 ms.
double ChartingState::sectionLengthTime() const {
    return Conductor::stepCrochet * currentLengthInSteps();
}

double ChartingState::timeInSection(double strumTime) const {
    const double time = strumTime - sectionStartTime();
    // With a section starting at 2000 ms and lasting 2000 ms, a time of 4500 gives 2500 and wraps
    // to 500. A time before the section's start stays negative, as fmod keeps the sign.
    const double length = sectionLengthTime();
    // A section of no length has no rows to wrap onto.
    return length > 0 ? std::fmod(time, length) : time;
}

int ChartingState::laneOf(const Note& sprite) {
    // The inverse of the x that drawSectionNotes gives a sprite, rounded to the nearest column.
    return static_cast<int>(std::lround(sprite.x / GRID_SIZE));
}

int ChartingState::songTempo() const {
    // A chart without a usable tempo keeps the clock's, which never takes one of 0.
    const int tempo = _song["bpm"].toInt();
    return tempo > 0 ? tempo : Conductor::bpm;
}

double ChartingState::sectionStartTime() const {
    // A tempo set by one section holds for those after it until another changes it. With a song at
    // 120 and section 1 changing to 60, section 2 starts at 2000 + 4000 = 6000 ms.
    int tempo = songTempo();
    double position = 0;
    for (int i = 0; i < curSection; ++i) {
        // Looked up before the length is added, because a section's own tempo already applies to
        // that section.
        if (const int changed = sectionTempo(section(i)); changed > 0) tempo = changed;
        // Every section counts as four beats, whatever its length.
        position += 60000.0 / tempo * 4;
    }
    return position;
}

int ChartingState::recalculateSteps() {
    BPMChangeEntry lastChange;
    const double musicTime = FlxG::sound.music->time;
    // The last change that matches wins, so the map has to be in order of time.
    for (const auto& change : Conductor::bpmChangeMap)
        if (musicTime > change.songTime) lastChange = change;
    // Counts whole steps since the last tempo change and adds that change's own step. With a
    // change at step 64 and 8000 ms and steps of 125 ms, a music time of 8300 gives 64 + 2 = 66.
    curStep = haxe::Std::toInt(lastChange.stepTime +
                               std::floor((musicTime - lastChange.songTime) / Conductor::stepCrochet));
    updateBeat();
    return curStep;
}

double ChartingState::getStrumTime(double yPos) const {
    // The result counts from the top of the grid, not from the start of the song, so a note's time
    // also needs sectionStartTime. With steps of 125 ms, halfway down is 1000 ms.
    return FlxMath::remapToRange(yPos, gridBG->y, gridBG->y + gridBG->height, 0,
                                 kStepsOnGrid * Conductor::stepCrochet);
}

double ChartingState::getYfromStrum(double strumTime) const {
    return FlxMath::remapToRange(strumTime, 0, kStepsOnGrid * Conductor::stepCrochet, gridBG->y,
                                 gridBG->y + gridBG->height);
}

int ChartingState::tempoOnGrid() const {
    // The section's own tempo comes first, then the latest change before it, then the song's.
    if (const int own = sectionTempo(currentSection()); own > 0) return own;
    int tempo = songTempo();
    for (int i = 0; i < curSection; ++i)
        if (const int changed = sectionTempo(section(i)); changed > 0) tempo = changed;
    return tempo;
}

void ChartingState::updateGrid() {
    // The order matters: the notes are placed by the new grid's position and height, and by the
    // step length that changeBPM sets, so both must be ready before drawSectionNotes.
    rebuildGridSprites();
    curRenderedNotes->clear();
    curRenderedSustains->clear();
    Conductor::changeBPM(tempoOnGrid());
    drawSectionNotes();
}

void ChartingState::rebuildGridSprites() {
    // Removing leaves the slot empty and adding fills it again, so the grid stays at the bottom.
    remove(gridBG);
    // Eight columns, four for each side; the black line below stands between lanes 3 and 4.
    gridBG =
        flixel::addons::display::FlxGridOverlay::create(GRID_SIZE, GRID_SIZE, GRID_SIZE * 8, gridHeight());
    add(gridBG);

    remove(gridBlackLine);
    gridBlackLine = std::make_shared<FlxSprite>(gridBG->x + gridBG->width / 2);
    gridBlackLine->makeGraphic(2, static_cast<int>(gridBG->height), 0xFF000000);
    add(gridBlackLine);
}

void ChartingState::drawSectionNotes() {
    const haxe::Dynamic notes = sectionNotes();
    for (int i = 0; i < notes.length(); ++i) {
        const haxe::Dynamic note = notes[i];
        const double time = ChartNote::time(note);
        const int lane = ChartNote::lane(note);
        auto sprite = std::make_shared<Note>(time, ChartNote::direction(note));
        sprite->sustainLength = ChartNote::hold(note);
        sprite->setGraphicSize(GRID_SIZE, GRID_SIZE);
        sprite->updateHitbox();
        // The column comes from the full lane, while the sprite itself is made from the direction.
        sprite->x = std::floor(static_cast<double>(lane) * GRID_SIZE);
        sprite->y = std::floor(getYfromStrum(timeInSection(time)));
        // The selected note's own sprite, not another at the same time.
        if (curSelectedNote.isArray() && ChartNote::time(curSelectedNote) == time &&
            ChartNote::lane(curSelectedNote) == lane)
            lastNote = sprite;
        curRenderedNotes->add(sprite);
        if (sprite->sustainLength > 0) addHoldBar(*sprite, sprite->sustainLength);
    }
}

void ChartingState::addHoldBar(const Note& sprite, double hold) {
    auto bar = std::make_shared<FlxSprite>(sprite.x + GRID_SIZE / 2.0, sprite.y + GRID_SIZE);
    // The bar is scaled so that the section's whole length equals the grid's height: a hold of 500
    // ms in a section of 2000 ms covers a quarter of it.
    const double pixels = FlxMath::remapToRange(hold, 0, sectionLengthTime(), 0, gridBG->height);
    bar->makeGraphic(8, barHeight(pixels));
    curRenderedSustains->add(bar);
}

void ChartingState::changeSection(int sec, bool updateMusic) {
    TRACE("changing section " + std::to_string(sec));
    // Leaving before curSection is touched keeps the shown section valid when a key asks for one
    // past either end.
    if (section(sec).isNull()) {
        TRACE("bro wtf I AM NULL");
        return;
    }
    TRACE("naw im not null");
    // Must be set before the calls below, since the grid, the start time and the section tab all
    // read curSection.
    curSection = sec;
    updateGrid();
    if (updateMusic) {
        pauseTracks();
        FlxG::sound.music->time = sectionStartTime();
        alignVocals();
        // Comes after the music has been moved, so the step belongs to the new position.
        updateCurStep();
    }
    updateGrid();
    updateSectionUI();
}

// Appends to the end of the chart without showing the new section; the caller changes to it. The
// copied bpm has no effect while changeBPM is false.
void ChartingState::addSection(int lengthInSteps) {
    haxe::Dynamic sec = haxe::Dynamic::record();
    sec.set("lengthInSteps", lengthInSteps);
    sec.set("bpm", _song["bpm"]);
    sec.set("changeBPM", false);
    sec.set("mustHitSection", true);
    sec.set("sectionNotes", haxe::Dynamic::array());
    sec.set("typeOfSection", 0);
    sec.set("altAnim", false);
    _song["notes"].push(sec);
}

void ChartingState::loadSong(const std::string& songName) {
    if (FlxG::sound.music) FlxG::sound.music->stop();
    FlxG::sound.playMusic(Paths::inst(songName), 0.6);

    // The old vocals would play on under the new ones.
    if (vocals) {
        vocals->stop();
        // Taken off the list before it is destroyed, so the sound system does not go on updating a
        // dead sound.
        FlxG::sound.list.remove(vocals, true);
        vocals->destroy();
    }
    vocals = std::make_shared<flixel::sound::FlxSound>();
    vocals->loadEmbedded(Paths::voices(songName));
    FlxG::sound.list.add(vocals);

    // playMusic starts the song at once, so it is paused here. This has to wait until the new
    // vocals exist, as pauseTracks uses both tracks.
    pauseTracks();

    // Set on the music that playMusic has just put in place. The callback looks up vocals when it
    // runs, so it rewinds the track that is current then.
    FlxG::sound.music->onComplete = [this] {
        vocals->pause();
        vocals->time = 0;
        FlxG::sound.music->pause();
        FlxG::sound.music->time = 0;
        changeSection();
    };
}

void ChartingState::pauseTracks() {
    FlxG::sound.music->pause();
    vocals->pause();
}

void ChartingState::alignVocals() {
    vocals->time = static_cast<double>(FlxG::sound.music->time);
}

void ChartingState::updateHeads() {
    // Reads the check box and not the chart, so the box must be up to date before this is called.
    const bool playerOnLeft = check_mustHitSection->checked();
    leftIcon->animation.play(playerOnLeft ? "bf" : "dad");
    rightIcon->animation.play(playerOnLeft ? "dad" : "bf");
}

haxe::Dynamic ChartingState::getNotes() const {
    haxe::Dynamic noteData = haxe::Dynamic::array();
    const haxe::Dynamic sections = _song["notes"];
    // One entry for each section, so the result is a list of note lists and not a flat list.
    for (int i = 0; i < sections.length(); ++i) noteData.push(sections[i]["sectionNotes"]);
    return noteData;
}
