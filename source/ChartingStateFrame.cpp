// The chart editor's frame: the music's position, note recording, the mouse on the grid and every key.
#include <cmath>

#include "ChartNote.h"
#include "ChartingState.h"
#include "Conductor.h"
#include "Note.h"
#include "PlayState.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/addons/ui/FlxUIText.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/math/FlxMath.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "haxe/Log.h"

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

namespace {

// Runs one frame of the chart editor, turning the music's clock, the keys and the mouse into
// edits, seeks and section changes. The step and the song position are refreshed first, because
// recording, the strum line and the section advance read them. Edits go into the shared chart,
// _song, and the redraw that follows replaces the note sprites the mouse is tested against. Tab
// switching, section changes and seeking work on the same section index and music time that the
// next frame starts from.
constexpr int kTabCount = 3;
// How far W and S move the music while held, in ms per second.
constexpr double kSeekSpeed = 700;

bool justPressed(int key) {
    return FlxG::keys.justPressed[key];
}

bool held(int key) {
    return FlxG::keys.pressed[key];
}

// Rounds to two decimals of a second: 83456 ms is shown as 83.46.
std::string seconds(double ms) {
    return haxe::floatToText(flixel::math::FlxMath::roundDecimal(ms / 1000, 2));
}

}  // namespace

void ChartingState::update(double elapsed) {
    curStep = recalculateSteps();
    toggleWritingMode();

    // Taken once here, so recorded notes, the strum line and the position text all use the same
    // time within a frame, even if a key moves the music later in it.
    Conductor::songPosition = FlxG::sound.music->time;
    _song.set("song", typingShit->text());

    recordPressedDirections();
    strumLine->y = getYfromStrum(timeInSection(Conductor::songPosition));
    advanceSectionWithTheMusic();
    clickOnGrid();
    moveCursor();

    if (justPressed(FlxKey::ENTER)) handOverToSongPlay();
    if (justPressed(FlxKey::E)) changeNoteSustain(Conductor::stepCrochet);
    if (justPressed(FlxKey::Q)) changeNoteSustain(-Conductor::stepCrochet);
    switchTabs();
    // Typing a song name must not edit the chart.
    if (!typingShit->hasFocus()) handleEditorKeys(elapsed);

    // The song tempo stepper changes tempBpm and not the chart, so this line is what carries the
    // new tempo into _song.
    _song.set("bpm", tempBpm);
    showPosition();
    MusicBeatState::update(elapsed);
}

void ChartingState::toggleWritingMode() {
    if (justPressed(FlxKey::ALT) && UI_box->selected_tab() == 0) writingNotes = !writingNotes;
    writingNotesText->setText(writingNotes ? "WRITING NOTES" : "");
}

void ChartingState::recordPressedDirections() {
    if (!writingNotes) return;
    Controls& keys = controls();
    // The order of the four controls is the lane number stored in the note: left 0, down 1, up 2,
    // right 3. Two keys pressed in one frame record two notes at the same time.
    const bool pressed[4] = {keys.LEFT_P(), keys.DOWN_P(), keys.UP_P(), keys.RIGHT_P()};
    for (int direction = 0; direction < 4; ++direction) {
        if (!pressed[direction]) continue;
        const double position = Conductor::songPosition;
        // A recorded note replaces the one it lands on; recorded notes go to the left half only.
        removeNotes([&](const haxe::Dynamic& note) {
            // Both time and lane must match exactly, so a note slightly earlier in the same lane
            // stays.
            const bool replaced = ChartNote::time(note) == position && ChartNote::lane(note) == direction;
            if (replaced) TRACE("GAMING");
            return replaced;
        });
        TRACE("adding note");
        // The time is the music's own position, not rounded to a grid row.
        sectionNotes().push(ChartNote::make(position, direction, 0));
        updateGrid();
    }
}

void ChartingState::advanceSectionWithTheMusic() {
    // Sections are taken as 16 steps long here, whatever their length.
    if (curBeat % 4 != 0 || curStep < 16 * (curSection + 1)) return;
    TRACE(std::to_string(curStep));
    TRACE(std::to_string(static_cast<long long>(currentLengthInSteps()) * (curSection + 1)));
    TRACE("DUMBSHIT");
    // Playing past the last section appends a new one, so recording can go on. In section 2 this
    // happens from step 48, which is 16 * 3.
    if (section(curSection + 1).isNull()) addSection();
    // The false leaves playback alone; otherwise changeSection would pause the music and move it
    // to the section's start.
    changeSection(curSection + 1, false);
}

bool ChartingState::mouseOverGrid() const {
    const double x = FlxG::mouse.x, y = FlxG::mouse.y;
    return x > gridBG->x && x < gridBG->x + gridBG->width && y > gridBG->y &&
           y < gridBG->y + GRID_SIZE * static_cast<double>(currentLengthInSteps());
}

void ChartingState::clickOnGrid() {
    if (!FlxG::mouse.justPressed()) return;
    // Notes are tested before the empty grid, so a click on a note never also adds one.
    if (FlxG::mouse.overlaps(*curRenderedNotes)) {
        // Taken before acting: every action redraws the group.
        std::vector<std::shared_ptr<Note>> clicked;
        // Notes that overlap under the mouse are all acted on, and the copied pointers keep their
        // sprites alive while the group is cleared.
        for (const auto& sprite : curRenderedNotes->members)
            if (sprite && FlxG::mouse.overlaps(*sprite)) clicked.push_back(sprite);
        for (const auto& sprite : clicked) {
            if (held(FlxKey::CONTROL))
                selectNote(sprite);
            else
                deleteNote(sprite);
        }
    } else if (mouseOverGrid()) {
        addNote();
    }
}

void ChartingState::moveCursor() {
    if (!mouseOverGrid()) return;
    // Snaps to the cell's top left corner: with cells of 40, an x of 95 gives 80. SHIFT frees only
    // the vertical position, so a lane is still hit exactly.
    dummyArrow->x = std::floor(FlxG::mouse.x / GRID_SIZE) * GRID_SIZE;
    dummyArrow->y = held(FlxKey::SHIFT) ? FlxG::mouse.y : std::floor(FlxG::mouse.y / GRID_SIZE) * GRID_SIZE;
}

void ChartingState::handOverToSongPlay() {
    lastSection = curSection;
    PlayState::SONG = _song;
    FlxG::sound.music->stop();
    vocals->stop();
    FlxG::switchState(std::make_shared<PlayState>());
}

void ChartingState::switchTabs() {
    if (!justPressed(FlxKey::TAB)) return;
    // Wraps at both ends: TAB on tab 2 gives 3 and then 0, SHIFT with TAB on tab 0 gives -1 and
    // then 2.
    int tab = UI_box->selected_tab() + (held(FlxKey::SHIFT) ? -1 : 1);
    if (tab < 0) tab = kTabCount - 1;
    if (tab >= kTabCount) tab = 0;
    UI_box->set_selected_tab(tab);
}

void ChartingState::handleEditorKeys(double elapsed) {
    // This undo knows a single note: it deletes lastNote while its sprite is in the shown group
    // and adds it back otherwise.
    if (held(FlxKey::CONTROL) && justPressed(FlxKey::Z) && lastNote) {
        if (curRenderedNotes->contains(lastNote)) {
            TRACE("delete note");
            deleteNote(lastNote);
        } else {
            TRACE("add note");
            addNote(lastNote);
        }
    }
    if (!writingNotes) changeSectionKeys();

    if (justPressed(FlxKey::SPACE)) {
        if (FlxG::sound.music->playing()) {
            pauseTracks();
        } else {
            // Each track resumes from its own time, which is why every seek ends in alignVocals.
            vocals->play();
            FlxG::sound.music->play();
        }
    }
    if (justPressed(FlxKey::R)) resetSection(held(FlxKey::SHIFT));
    seekKeys(elapsed);
}

void ChartingState::changeSectionKeys() {
    const int sections = held(FlxKey::SHIFT) ? 4 : 1;
    // The target is not checked here; changeSection ignores an index that has no section.
    if (justPressed(FlxKey::RIGHT) || justPressed(FlxKey::D)) changeSection(curSection + sections);
    if (justPressed(FlxKey::LEFT) || justPressed(FlxKey::A)) changeSection(curSection - sections);
}

void ChartingState::seekKeys(double elapsed) {
    auto& music = *FlxG::sound.music;
    if (FlxG::mouse.wheel != 0) {
        pauseTracks();
        // Wheel up goes back. With steps of 125 ms, one notch of 1 moves the music by 50 ms.
        music.time = music.time - FlxG::mouse.wheel * Conductor::stepCrochet * 0.4;
        alignVocals();
    }
    const bool back = held(FlxKey::SHIFT) ? justPressed(FlxKey::W) : held(FlxKey::W);
    const bool forward = held(FlxKey::SHIFT) ? justPressed(FlxKey::S) : held(FlxKey::S);
    if (!back && !forward) return;
    pauseTracks();
    // With SHIFT each press jumps two steps. Without it the distance follows the frame's duration,
    // about 11.7 ms at 60 frames per second, so the speed does not depend on the frame rate.
    const double distance = held(FlxKey::SHIFT) ? Conductor::stepCrochet * 2 : kSeekSpeed * elapsed;
    music.time = music.time + (back ? -distance : distance);
    alignVocals();
}

void ChartingState::showPosition() {
    bpmTxt->setText(seconds(Conductor::songPosition) + " / " + seconds(FlxG::sound.music->length()) +
                    "\nSection: " + std::to_string(curSection) + "\nCurStep: " + std::to_string(curStep));
}
