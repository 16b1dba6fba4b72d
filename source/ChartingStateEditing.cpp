// The chart editor's edits of notes and sections: add, delete, select, hold, copy, reset, clear, swap.
#include <algorithm>
#include <cmath>

#include "ChartNote.h"
#include "ChartingState.h"
#include "Conductor.h"
#include "Note.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/sound/FlxSound.h"
#include "haxe/Log.h"

using flixel::FlxG;

// Builds a new list and stores it only if something was dropped, so a call that matches nothing
// leaves the section's own list in place. Whoever still holds the old list keeps seeing the
// removed notes.
void ChartingState::removeNotes(const std::function<bool(const haxe::Dynamic&)>& removed) {
    const haxe::Dynamic notes = sectionNotes();
    haxe::Dynamic kept = haxe::Dynamic::array();
    for (const auto& note : notes.elements())
        if (!removed(note)) kept.push(note);
    if (kept.length() != notes.length()) currentSection().set("sectionNotes", kept);
}

// With a sprite, its time, lane and hold are written back as a note; without one, the note is
// placed at the cursor with no hold. The list pushed to the section is also the selected note, so
// a later change of its hold reaches the chart. The autosave comes last so that it includes the
// note.
void ChartingState::addNote(const std::shared_ptr<Note>& note) {
    haxe::Dynamic added;
    if (note) {
        added = ChartNote::make(note->strumTime, laneOf(*note), note->sustainLength);
    } else {
        // A mouse x of 130 falls in lane 3, as each lane is 40 wide starting from 0.
        const int lane = static_cast<int>(std::floor(FlxG::mouse.x / GRID_SIZE));
        // The cursor's height gives only a time within the section; the section's start turns it
        // into a time in the song.
        added = ChartNote::make(getStrumTime(dummyArrow->y) + sectionStartTime(), lane, 0);
    }
    sectionNotes().push(added);
    curSelectedNote = added;
    updateGrid();
    updateNoteUI();
    autosaveSong();
}

void ChartingState::deleteNote(const std::shared_ptr<Note>& note) {
    // Only the note the sprite shows: the same time on the same half.
    const int lane = laneOf(*note);
    // Times are compared exactly, so the sprite must carry the chart's time unrounded. Notes that
    // share both time and lane are all removed.
    removeNotes([&](const haxe::Dynamic& chartNote) {
        return ChartNote::time(chartNote) == note->strumTime && ChartNote::lane(chartNote) == lane;
    });
    updateGrid();
    // Remembered after the redraw, which would otherwise remember the selected note instead.
    lastNote = note;
}

// The loop runs to the end, so among duplicates the last one is selected; without a match the
// earlier selection stays.
void ChartingState::selectNote(const std::shared_ptr<Note>& note) {
    const int lane = laneOf(*note);
    for (const auto& chartNote : sectionNotes().elements())
        if (ChartNote::time(chartNote) == note->strumTime && ChartNote::lane(chartNote) == lane)
            curSelectedNote = chartNote;
    updateGrid();
    updateNoteUI();
}

// The hold never drops below zero: 100 changed by -150 gives 0. Without a selection, or with a
// null hold, the chart is left alone and only the display is refreshed.
void ChartingState::changeNoteSustain(double value) {
    if (curSelectedNote.isArray() && !curSelectedNote[2].isNull())
        curSelectedNote.setAt(2, std::max(ChartNote::hold(curSelectedNote) + value, 0.0));
    updateNoteUI();
    updateGrid();
}

void ChartingState::copySection(int sectionNum) {
    // The same section copied onto itself would never end; nothing is copied.
    if (sectionNum == 0) return;
    // Keeps the source index from going negative: at section 1 with sectionNum 3, section 0 is
    // copied into section 3. A negative sectionNum copies from a later section, so -2 at section 5
    // reads section 7.
    const int targetSection = std::max(curSection, sectionNum);
    const haxe::Dynamic target = section(targetSection);
    const haxe::Dynamic source = section(targetSection - sectionNum);
    if (target.isNull() || source.isNull()) {
        TRACE("no section " + std::to_string(targetSection - sectionNum) + " to copy into section " +
              std::to_string(targetSection));
        return;
    }
    // The distance in ms, counting each section as long as the target: 16 steps of 100 ms over 2
    // sections move the notes by 3200.
    const double shift =
        Conductor::stepCrochet * (target["lengthInSteps"].toInt() * static_cast<double>(sectionNum));
    const haxe::Dynamic targetNotes = target["sectionNotes"];
    // Taken before copying, in case the source's list is the target's.
    const haxe::Dynamic::Array sourceNotes = source["sectionNotes"].elements();
    // Each copy is a list of its own, so editing it leaves the source note unchanged. Notes
    // already in the target stay.
    for (const auto& note : sourceNotes)
        targetNotes.push(haxe::Dynamic::array({ChartNote::time(note) + shift, note[1], note[2]}));
    updateGrid();
}

// Needs loaded music, since its time is set without a check. The vocals and the step are updated
// once the music has its final place, and the second redraw is needed because curSection may have
// become 0.
void ChartingState::resetSection(bool songBeginning) {
    updateGrid();
    pauseTracks();
    FlxG::sound.music->time = sectionStartTime();
    if (songBeginning) {
        FlxG::sound.music->time = 0;
        curSection = 0;
    }
    alignVocals();
    updateCurStep();
    updateGrid();
    updateSectionUI();
}

void ChartingState::clearSection() {
    currentSection().set("sectionNotes", haxe::Dynamic::array());
    updateGrid();
}

void ChartingState::clearSong() {
    const haxe::Dynamic sections = _song["notes"];
    // The new list is made inside the loop so that no two sections share one; the sections
    // themselves stay, with their lengths.
    for (int i = 0; i < sections.length(); ++i) sections[i].set("sectionNotes", haxe::Dynamic::array());
    updateGrid();
}

void ChartingState::swapSection() {
    const haxe::Dynamic notes = sectionNotes();
    for (int i = 0; i < notes.length(); ++i) {
        const haxe::Dynamic note = notes[i];
        // Whole numbers only, as the swap has always written them.
        const auto lane = static_cast<long long>(ChartNote::lane(note));
        // Moves a note to the same direction on the other half: lane 1 becomes 5 and lane 6
        // becomes 2. Each note is replaced by a new list at the same index, so the order is kept.
        notes.setAt(i, haxe::Dynamic::array({haxe::Dynamic(note[0].toInt()), haxe::Dynamic((lane + 4) % 8),
                                             haxe::Dynamic(note[2].toInt())}));
    }
    updateGrid();
}

// With nothing selected the stepper keeps the value it last showed.
void ChartingState::updateNoteUI() {
    if (curSelectedNote.isArray()) stepperSusLength->setValue(ChartNote::hold(curSelectedNote));
}
