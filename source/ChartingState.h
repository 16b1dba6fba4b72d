// The chart editor: one section of a song's chart on a grid, edited with the mouse and the keys while the
// song's tracks play under it, with panels for the song, the section and the selected note, and files.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MusicBeatState.h"
#include "dynamic/Dynamic.h"

namespace flixel {
class FlxSprite;
namespace group {
template <class T>
class FlxTypedGroup;
}
namespace sound {
class FlxSound;
}
namespace text {
class FlxText;
}
namespace addons::ui {
class FlxUI;
class FlxUICheckBox;
class FlxUIInputText;
class FlxUINumericStepper;
class FlxUITabMenu;
class FlxUIText;
}  // namespace addons::ui
}  // namespace flixel

namespace openfl::net {
class FileReference;
}

class Boyfriend;
class Character;
class HealthIcon;
class Note;

class ChartingState : public MusicBeatState {
public:
    explicit ChartingState(std::shared_ptr<TransitionData> transIn = nullptr,
                           std::shared_ptr<TransitionData> transOut = nullptr);
    ~ChartingState() override;

    // The section the next editor opens at; written when the editor hands over to song play.
    static int lastSection;
    static void initStatics();

    static constexpr int GRID_SIZE = 40;

    // The file-save dialog while a save waits for its answer.
    std::shared_ptr<openfl::net::FileReference> _file;
    std::shared_ptr<flixel::addons::ui::FlxUITabMenu> UI_box;
    int curSection = 0;
    std::shared_ptr<flixel::text::FlxText> bpmTxt;
    // The music's place on the grid; the camera follows it.
    std::shared_ptr<flixel::FlxSprite> strumLine;
    std::shared_ptr<flixel::addons::ui::FlxUIText> writingNotesText;
    // The cell under the mouse, where a click puts a note.
    std::shared_ptr<flixel::FlxSprite> dummyArrow;
    std::shared_ptr<flixel::group::FlxTypedGroup<Note>> curRenderedNotes;
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> curRenderedSustains;
    std::shared_ptr<flixel::FlxSprite> gridBG;
    // The chart being edited: the record PlayState::SONG holds, not a copy.
    haxe::Dynamic _song;
    std::shared_ptr<flixel::addons::ui::FlxUIInputText> typingShit;
    // A note list of the chart; it may have been removed from its section since it was selected.
    haxe::Dynamic curSelectedNote;
    // The song's tempo as the panel sets it; it reaches the chart at the end of every frame.
    int tempBpm = 0;
    std::shared_ptr<flixel::FlxSprite> gridBlackLine;
    std::shared_ptr<flixel::sound::FlxSound> vocals;
    // Dancing to the beat off screen.
    std::shared_ptr<Character> player2;
    std::shared_ptr<Boyfriend> player1;
    std::shared_ptr<HealthIcon> leftIcon;
    std::shared_ptr<HealthIcon> rightIcon;
    // The note sprite that Control+Z deletes while it is shown and adds back once it is gone.
    std::shared_ptr<Note> lastNote;
    std::shared_ptr<flixel::addons::ui::FlxUINumericStepper> stepperLength;
    std::shared_ptr<flixel::addons::ui::FlxUICheckBox> check_mustHitSection;
    std::shared_ptr<flixel::addons::ui::FlxUICheckBox> check_changeBPM;
    std::shared_ptr<flixel::addons::ui::FlxUINumericStepper> stepperSectionBPM;
    std::shared_ptr<flixel::addons::ui::FlxUICheckBox> check_altAnim;
    std::shared_ptr<flixel::addons::ui::FlxUINumericStepper> stepperSusLength;
    std::shared_ptr<flixel::addons::ui::FlxUI> tab_group_note;
    // The direction keys record notes at the music's position.
    bool writingNotes = false;
    // What went wrong with the last load, shown under the position.
    std::shared_ptr<flixel::text::FlxText> errorTxt;

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;
    void destroy() override;
    void getEvent(const std::string& name, const std::shared_ptr<flixel::FlxBasic>& sender,
                  const haxe::Dynamic& data, const haxe::Dynamic& params = {}) override;

    // Timing and the grid.
    double sectionStartTime() const;
    int recalculateSteps();
    double getStrumTime(double yPos) const;
    double getYfromStrum(double strumTime) const;
    void updateGrid();
    void changeSection(int sec = 0, bool updateMusic = true);
    void addSection(int lengthInSteps = 16);
    void loadSong(const std::string& songName);
    void updateHeads();
    haxe::Dynamic getNotes() const;

    // Editing.
    void addNote(const std::shared_ptr<Note>& note = nullptr);
    void deleteNote(const std::shared_ptr<Note>& note);
    void selectNote(const std::shared_ptr<Note>& note);
    void changeNoteSustain(double value);
    void copySection(int sectionNum = 1);
    void resetSection(bool songBeginning = false);
    void clearSection();
    void clearSong();
    void swapSection();
    void updateNoteUI();

    // Panels.
    void addSongUI();
    void addSectionUI();
    void addNoteUI();
    void updateSectionUI();

    // Files.
    void saveLevel();
    void autosaveSong();
    void loadAutosave();
    void loadJson(const std::string& song);
    void loadLevel() const;
    // The chart as its file holds it: {"song": chart} on one line.
    std::string chartText() const;
    // The name the save dialog offers: the song's name, lower-cased, as a plain file name.
    static std::string chartFileName(const std::string& song);

private:
    haxe::Dynamic section(int index) const;
    haxe::Dynamic currentSection() const { return section(curSection); }
    haxe::Dynamic sectionNotes() const;
    int currentLengthInSteps() const;
    // The grid picture's height for the section's length in steps, held to what an int holds.
    int gridHeight() const;
    // The section's length in ms at the tempo on the grid.
    double sectionLengthTime() const;
    // A chart time as a time within the shown section.
    double timeInSection(double strumTime) const;
    bool mouseOverGrid() const;
    // A note sprite stands in the column of its lane, so its position tells the half it shows.
    static int laneOf(const Note& sprite);
    int songTempo() const;
    int tempoOnGrid() const;

    // One frame's parts, in the order they run.
    void toggleWritingMode();
    void recordPressedDirections();
    void advanceSectionWithTheMusic();
    void clickOnGrid();
    void moveCursor();
    void handOverToSongPlay();
    void switchTabs();
    void handleEditorKeys(double elapsed);
    void changeSectionKeys();
    void seekKeys(double elapsed);
    void showPosition();

    void rebuildGridSprites();
    void drawSectionNotes();
    void addHoldBar(const Note& sprite, double hold);
    // Keeps the notes of the shown section that `removed` does not pick, in their order.
    void removeNotes(const std::function<bool(const haxe::Dynamic&)>& removed);
    void pauseTracks();
    void alignVocals();
    void reportError(const std::string& message);
    std::vector<std::string> characterChoices();
    void reopenOn(const haxe::Dynamic& chart);
    void onSaveDone();
};
