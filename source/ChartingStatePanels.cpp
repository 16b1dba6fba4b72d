// The chart editor's tabs (song, section, note), their widgets' events and their refresh from the chart.
#include <exception>
#include <optional>

#include "ChartNote.h"
#include "ChartingState.h"
#include "Conductor.h"
#include "CoolUtil.h"
#include "Paths.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/addons/ui/FlxUIText.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/ui/FlxButton.h"
#include "haxe/Log.h"
#include "haxe/Std.h"
#include "haxe/StringTools.h"

using flixel::FlxG;
using flixel::addons::ui::FlxUI;
using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUIDropDownMenu;
using flixel::addons::ui::FlxUINumericStepper;
using flixel::ui::FlxButton;

namespace {

// Builds the editor's Song, Section and Note tabs and carries changes between their widgets and
// the chart. Buttons, drop-downs and the Song tab's check boxes act through their own callbacks,
// while the named steppers and the Section tab's check boxes arrive in getEvent, which writes to
// _song, the current section or the selected note. Edits that alter what is drawn end in
// updateGrid. The other way round, updateSectionUI copies the shown section into its widgets.
// UI_box must exist before a tab is built, and the section widgets before updateSectionUI runs.
std::shared_ptr<FlxUICheckBox> checkBox(double x, double y, const std::string& label,
                                        const std::string& name = "") {
    auto box = std::make_shared<FlxUICheckBox>(x, y, nullptr, nullptr, label, 100);
    box->name = name;
    return box;
}

// The name is what getEvent goes by. A stepper made without one, such as stepperCopy, triggers
// nothing there and is read when its button is pressed.
std::shared_ptr<FlxUINumericStepper> stepper(double x, double y, double step, double defaultValue, double min,
                                             double max, int decimals, const std::string& name = "") {
    auto widget = std::make_shared<FlxUINumericStepper>(x, y, step, defaultValue, min, max, decimals);
    widget->name = name;
    return widget;
}

// The character named by a drop-down id, the list's index as text.
std::optional<std::string> characterAt(const std::vector<std::string>& characters, const std::string& id) {
    // The id comes from outside the list, so text that is no number and an index out of range both
    // give nothing. With three characters, "2" names the last and "3" none.
    const auto index = haxe::Std::parseInt(id);
    if (!index || *index < 0 || *index >= static_cast<int>(characters.size())) return std::nullopt;
    return characters[static_cast<std::size_t>(*index)];
}

}  // namespace

// Song play starts without the character list, so the editor does too: only the singers cannot be chosen.
std::vector<std::string> ChartingState::characterChoices() {
    try {
        return CoolUtil::coolTextFile(Paths::txt("characterList"));
    } catch (const std::exception& error) {
        reportError(std::string("The character list could not be read: ") + error.what());
        // With an empty list characterAt finds nobody, so player1 and player2 keep what the chart
        // says.
        return {};
    }
}

void ChartingState::addSongUI() {
    auto songTab = std::make_shared<FlxUI>(nullptr, UI_box);
    songTab->name = "Song";

    // Starts with the chart's name; from then on update copies the field into the chart every
    // frame.
    typingShit =
        std::make_shared<flixel::addons::ui::FlxUIInputText>(10, 10, 70, _song["song"].toString(), 8);

    auto check_voices = checkBox(10, 25, "Has voice track");
    check_voices->setChecked(_song["needsVoices"].toBool());
    // The callback holds a plain pointer to its own box. A shared pointer would make the box own
    // itself through the callback, and it would never be freed.
    check_voices->callback = [this, box = check_voices.get()] {
        _song.set("needsVoices", box->checked());
        TRACE("CHECKED!");
    };

    auto check_mute_inst = checkBox(10, 200, "Mute Instrumental (in editor)");
    check_mute_inst->setChecked(false);
    // Changes only the volume of the running music: the song keeps its place, the vocals are still
    // heard and nothing is written to the chart.
    check_mute_inst->callback = [box = check_mute_inst.get()] {
        FlxG::sound.music->volume = box->checked() ? 0 : 1;
    };

    auto saveButton = std::make_shared<FlxButton>(110, 8, "Save", [this] { saveLevel(); });
    // The name is read when the button is pressed, so this loads the audio of the song typed at
    // that moment. Notes and sections stay as they are.
    auto reloadSong =
        std::make_shared<FlxButton>(saveButton->x + saveButton->width + 10, saveButton->y, "Reload Audio",
                                    [this] { loadSong(_song["song"].toString()); });
    // Unlike the audio reload, this replaces the whole chart with the one on file and reopens the
    // editor, so edits that were not saved are lost.
    auto reloadSongJson = std::make_shared<FlxButton>(
        reloadSong->x, saveButton->y + 30, "Reload JSON",
        [this] { loadJson(haxe::StringTools::toLowerCase(_song["song"].toString())); });
    auto resetButton = std::make_shared<FlxButton>(10, 140, "Reset", [this] {
        const haxe::Dynamic sections = _song["notes"];
        // Empties every section's notes but keeps the sections, with their lengths, tempos and
        // flags. Nothing is asked first. The call after the loop is the one that SHIFT with R
        // makes.
        for (int i = 0; i < sections.length(); ++i)
            if (sections[i]["sectionNotes"].length() > 0)
                sections[i].set("sectionNotes", haxe::Dynamic::array());
        resetSection(true);
    });
    auto loadAutosaveButton = std::make_shared<FlxButton>(reloadSongJson->x, reloadSongJson->y + 30,
                                                          "load autosave", [this] { loadAutosave(); });

    auto stepperSpeed = stepper(10, 80, 0.1, 1, 0.1, 10, 1, "song_speed");
    // Replaces the default of 1 given above, so the stepper opens on the chart's own speed.
    stepperSpeed->setValue(_song["speed"].toFloat());
    auto stepperBPM = stepper(10, 65, 0.1, 1, 1, 5000, 1, "song_bpm");
    stepperBPM->setValue(Conductor::bpm);

    const auto characters = characterChoices();
    // The ids are the indexes of this list, so the callback needs the same list to turn one back
    // into a name. It keeps its own copy, because the local one is gone once this method returns.
    auto player1DropDown =
        std::make_shared<FlxUIDropDownMenu>(10, 100, FlxUIDropDownMenu::makeStrIdLabelArray(characters, true),
                                            [this, characters](const std::string& id) {
                                                if (const auto character = characterAt(characters, id))
                                                    _song.set("player1", *character);
                                            });
    // Shows the singer the chart already names; the callback writes only when a listed character
    // is chosen.
    player1DropDown->setSelectedLabel(_song["player1"].toString());
    auto player2DropDown = std::make_shared<FlxUIDropDownMenu>(
        140, 100, FlxUIDropDownMenu::makeStrIdLabelArray(characters, true),
        [this, characters](const std::string& id) {
            if (const auto character = characterAt(characters, id)) _song.set("player2", *character);
        });
    player2DropDown->setSelectedLabel(_song["player2"].toString());

    songTab->add(typingShit);
    songTab->add(resetButton);
    songTab->add(check_voices);
    songTab->add(check_mute_inst);
    songTab->add(saveButton);
    songTab->add(reloadSong);
    songTab->add(reloadSongJson);
    songTab->add(loadAutosaveButton);
    songTab->add(stepperBPM);
    songTab->add(stepperSpeed);
    // The drop-downs are added last because later widgets are drawn on top, so an opened list
    // covers the steppers and buttons.
    songTab->add(player1DropDown);
    songTab->add(player2DropDown);

    UI_box->addGroup(songTab);
    // The camera follows the strum line down the grid; a scroll factor of 0 keeps the panel fixed
    // on the screen meanwhile.
    UI_box->scrollFactor.set(0, 0);
    FlxG::camera->follow(strumLine);
}

void ChartingState::addSectionUI() {
    auto tab_group_section = std::make_shared<FlxUI>(nullptr, UI_box);
    tab_group_section->name = "Section";

    // Moves by 4 steps, which is one beat. The range begins at 0, but getEvent raises anything
    // lower than 4 to 4.
    stepperLength = stepper(10, 10, 4, 0, 0, 999, 0, "section_length");
    stepperLength->setValue(currentLengthInSteps());
    // A tempo of 0 would stop the section's clock, so the lowest is 1.
    stepperSectionBPM = stepper(10, 80, 1, Conductor::bpm, 1, 999, 0, "section_bpm");
    stepperSectionBPM->setValue(Conductor::bpm);
    auto stepperCopy = stepper(110, 130, 1, 1, -999, 999, 0);

    // The number is read at the press and not when the tab is built, so the copy uses what the
    // stepper shows then.
    auto copyButton = std::make_shared<FlxButton>(
        10, 130, "Copy last section",
        [this, copy = stepperCopy.get()] { copySection(static_cast<int>(copy->value())); });
    auto clearSectionButton = std::make_shared<FlxButton>(10, 150, "Clear", [this] { clearSection(); });
    auto swapSectionButton = std::make_shared<FlxButton>(10, 170, "Swap section", [this] { swapSection(); });

    // getEvent recognises this box and the two below by their label and not by the name given
    // last, so a changed label needs the same change there.
    check_mustHitSection = checkBox(10, 30, "Must hit section", "check_mustHit");
    // Only a starting state; updateSectionUI sets the box from the section as soon as one is
    // shown.
    check_mustHitSection->setChecked(true);
    check_altAnim = checkBox(10, 400, "Alt Animation", "check_altAnim");
    // It stands below the panel, on the dark screen.
    check_altAnim->getLabel()->color = flixel::util::FlxColor::WHITE;
    check_changeBPM = checkBox(10, 60, "Change BPM", "check_changeBPM");

    tab_group_section->add(stepperLength);
    tab_group_section->add(stepperSectionBPM);
    tab_group_section->add(stepperCopy);
    tab_group_section->add(check_mustHitSection);
    tab_group_section->add(check_altAnim);
    tab_group_section->add(check_changeBPM);
    tab_group_section->add(copyButton);
    tab_group_section->add(clearSectionButton);
    tab_group_section->add(swapSectionButton);

    UI_box->addGroup(tab_group_section);
}

void ChartingState::addNoteUI() {
    tab_group_note = std::make_shared<FlxUI>(nullptr, UI_box);
    tab_group_note->name = "Note";

    // Starts empty. toggleWritingMode sets the text every frame without testing the pointer, so
    // this tab must be built before the first update.
    writingNotesText = std::make_shared<flixel::addons::ui::FlxUIText>(20, 100, 0, "");
    writingNotesText->setFormat("Arial", 20, flixel::util::FlxColor::WHITE, "left",
                                flixel::text::FlxTextBorderStyle::OUTLINE, flixel::util::FlxColor::BLACK);

    // The step and the upper limit are worked out once, when the tab is built. With steps of 125
    // ms and a section of 16, a click changes the hold by 62.5 ms and the limit is 8000 ms.
    stepperSusLength = stepper(10, 10, Conductor::stepCrochet / 2, 0, 0,
                               Conductor::stepCrochet * currentLengthInSteps() * 4, 0, "note_susLength");
    stepperSusLength->setValue(0);

    auto applyLength = std::make_shared<FlxButton>(100, 10, "Apply");

    tab_group_note->add(writingNotesText);
    tab_group_note->add(stepperSusLength);
    tab_group_note->add(applyLength);

    UI_box->addGroup(tab_group_note);
}

void ChartingState::getEvent(const std::string& name, const std::shared_ptr<flixel::FlxBasic>& sender,
                             const haxe::Dynamic& data, const haxe::Dynamic& params) {
    (void)data;
    (void)params;
    if (name == FlxUICheckBox::CLICK_EVENT) {
        const auto check = std::dynamic_pointer_cast<FlxUICheckBox>(sender);
        // The cast gives null when the sender is another kind of widget, and the event is then
        // ignored.
        if (!check) return;
        const std::string label = check->getLabel()->text();
        if (label == "Must hit section") {
            currentSection().set("mustHitSection", check->checked());
            // The icons follow the box that was just clicked, so they swap without a redraw of the
            // grid.
            updateHeads();
        } else if (label == "Change BPM") {
            currentSection().set("changeBPM", check->checked());
        } else if (label == "Alt Animation") {
            currentSection().set("altAnim", check->checked());
        }
    } else if (name == FlxUINumericStepper::CHANGE_EVENT) {
        const auto nums = std::dynamic_pointer_cast<FlxUINumericStepper>(sender);
        if (!nums) return;
        const std::string& wname = nums->name;
        if (wname == "section_length") {
            // Keeps a section at one beat or more, so its length in time, by which notes are
            // wrapped and hold bars scaled, does not become 0.
            if (nums->value() <= 4) nums->setValue(4);
            currentSection().set("lengthInSteps", static_cast<int>(nums->value()));
            // The grid's height and the place of every note depend on the length, so all of it is
            // drawn again.
            updateGrid();
        } else if (wname == "song_speed") {
            if (nums->value() <= 0) nums->setValue(0);
            _song.set("speed", nums->value());
        } else if (wname == "song_bpm") {
            if (nums->value() <= 0) nums->setValue(1);
            // Cut to whole beats: 150.5 becomes 150. update writes tempBpm into the chart later,
            // so setting the chart's bpm here would not last.
            tempBpm = static_cast<int>(nums->value());
            Conductor::mapBPMChanges(_song);
            Conductor::changeBPM(static_cast<int>(nums->value()));
        } else if (wname == "note_susLength") {
            // With no note selected there is nothing to change, and setAt needs an array.
            if (!curSelectedNote.isArray()) return;
            if (nums->value() <= 0) nums->setValue(0);
            // Slot 2 of a note is its hold in ms; the redraw then gives the bar its new length, or
            // no bar at 0.
            curSelectedNote.setAt(2, nums->value());
            updateGrid();
        } else if (wname == "section_bpm") {
            if (nums->value() <= 0.1) nums->setValue(0.1);
            // Stored whether or not the section changes the tempo; sectionTempo takes it into
            // account only while changeBPM is set, and reads 0 as no change.
            currentSection().set("bpm", static_cast<int>(nums->value()));
            updateGrid();
        }
    }
}

// Called at the end of changeSection, once curSection is the new one, so that the tab never shows
// the values of the section just left.
void ChartingState::updateSectionUI() {
    const haxe::Dynamic sec = currentSection();
    stepperLength->setValue(sec["lengthInSteps"].toInt());
    check_mustHitSection->setChecked(sec["mustHitSection"].toBool());
    check_altAnim->setChecked(sec["altAnim"].toBool());
    check_changeBPM->setChecked(sec["changeBPM"].toBool());
    stepperSectionBPM->setValue(sec["bpm"].toFloat());
    // Has to come after check_mustHitSection is set, because the icons are chosen from that box.
    updateHeads();
}
