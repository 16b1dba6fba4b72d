// The chart editor on song play's fixture (the game folder's libraries and fonts, song play's level, player
// one's controls, a headless game on the virtual clock), with charts built in the test and the mouse and keys
// as a person at the editor uses them.
#pragma once

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChartingState.h"
#include "Note.h"
#include "Paths.h"
#include "PlayState.h"
#include "PlayerSettings.h"
#include "dynamic/Dynamic.h"
#include "dynamic/Json.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/text/FlxText.h"
#include "flixel/ui/FlxButton.h"
#include "headless/HeadlessHost.h"
#include "play/PlayFixture.h"

namespace editortest {

struct ChartNoteSpec {
    double time;
    int lane;
    double hold = 0;
};

struct SectionSpec {
    std::vector<ChartNoteSpec> notes = {};
    int lengthInSteps = 16;
    bool mustHitSection = true;
    bool changeBPM = false;
    double bpm = 0;  // 0: the song's
};

// A chart record as a chart file holds it, marked valid.
inline haxe::Dynamic makeChart(const std::string& song, int bpm, const std::vector<SectionSpec>& sections) {
    haxe::Dynamic chart = haxe::Dynamic::record();
    chart.set("song", song);
    haxe::Dynamic notes = haxe::Dynamic::array();
    for (const auto& section : sections) {
        haxe::Dynamic record = haxe::Dynamic::record();
        haxe::Dynamic entries = haxe::Dynamic::array();
        for (const auto& note : section.notes)
            entries.push(haxe::Dynamic::array({note.time, note.lane, note.hold}));
        record.set("sectionNotes", entries);
        record.set("lengthInSteps", section.lengthInSteps);
        record.set("typeOfSection", 0);
        record.set("mustHitSection", section.mustHitSection);
        record.set("changeBPM", section.changeBPM);
        if (section.bpm != 0)
            record.set("bpm", section.bpm);
        else
            record.set("bpm", bpm);
        record.set("altAnim", false);
        notes.push(record);
    }
    chart.set("notes", notes);
    chart.set("bpm", bpm);
    chart.set("needsVoices", true);
    chart.set("speed", 1.5);
    chart.set("player1", "bf");
    chart.set("player2", "dad");
    chart.set("validScore", true);
    return chart;
}

// The notes of a section as (time, lane, hold) triples.
inline std::vector<std::vector<double>> notesOf(const haxe::Dynamic& section) {
    std::vector<std::vector<double>> notes;
    for (const auto& note : section["sectionNotes"].elements())
        notes.push_back({note[0].toFloat(), note[1].toFloat(), note[2].toFloat()});
    return notes;
}

class EditorFixture : public playtest::PlayFixture {
protected:
    // Starts a game whose first screen is the editor on `chart` (null: no chart selected).
    ChartingState& open(const haxe::Dynamic& chart, headless::HostOptions options = {}) {
        PlayState::SONG = chart;
        PlayerSettings::init();
        host = std::make_unique<headless::HeadlessHost>(
            [] { return std::static_pointer_cast<flixel::FlxState>(std::make_shared<ChartingState>()); },
            options);
        // The camera settles on the position line.
        host->frames(2);
        return currentEditor();
    }

    ChartingState& currentEditor() {
        auto state = std::dynamic_pointer_cast<ChartingState>(flixel::FlxG::state());
        if (!state) throw std::runtime_error("the editor is not the current screen");
        return *state;
    }

    // A point of the editor's world as it shows on screen (the camera follows the position line).
    void moveToWorld(double worldX, double worldY) {
        const auto& camera = *flixel::FlxG::camera;
        host->mouseMove(worldX - camera.scroll.x, worldY - camera.scroll.y);
        host->frames(1);
    }

    // Moves there first: a click puts its note where the cursor stood in the frame before.
    void clickWorld(double worldX, double worldY) {
        moveToWorld(worldX, worldY);
        host->mouseDown();
        host->frames(1);
        host->mouseUp();
        host->frames(1);
    }

    // A point of the screen: the tab box and the texts stay where they are.
    void clickScreen(double x, double y) {
        host->mouseMove(x, y);
        host->frames(1);
        host->mouseDown();
        host->frames(1);
        host->mouseUp();
        host->frames(1);
    }

    void clickSprite(const flixel::FlxSprite& widget) {
        clickScreen(widget.x + widget.width / 2, widget.y + widget.height / 2);
    }
    // A numeric stepper's "+" and "-" buttons sit right of its box.
    void stepUp(const flixel::FlxSprite& stepper) {
        clickScreen(stepper.x + stepper.width - 21, stepper.y + stepper.height / 2);
    }
    void stepDown(const flixel::FlxSprite& stepper) {
        clickScreen(stepper.x + stepper.width - 7, stepper.y + stepper.height / 2);
    }

    void tap(int keycode) {
        host->keyDown(keycode);
        host->frames(1);
        host->keyUp(keycode);
        host->frames(1);
    }
    void tapWith(int modifier, int keycode) {
        host->keyDown(modifier);
        host->frames(1);
        tap(keycode);
        host->keyUp(modifier);
        host->frames(1);
    }

    // The widgets of one kind on a tab, in the order added.
    template <class Widget>
    std::vector<std::shared_ptr<Widget>> widgetsOn(const std::string& tab) {
        std::vector<std::shared_ptr<Widget>> found;
        for (const auto& member : currentEditor().UI_box->getTabGroup(tab)->members())
            if (auto widget = std::dynamic_pointer_cast<Widget>(member)) found.push_back(widget);
        return found;
    }
    flixel::ui::FlxButton& button(const std::string& tab, const std::string& label) {
        for (const auto& candidate : widgetsOn<flixel::ui::FlxButton>(tab))
            if (candidate->label->text() == label) return *candidate;
        throw std::runtime_error("no button " + label + " on the tab " + tab);
    }
    // Shows a tab with the Tab key, as a person would.
    void showTab(int index) {
        while (currentEditor().UI_box->selected_tab() != index) tap(SDLK_TAB);
    }

    // The lanes and rows of the note sprites on the grid, in drawing order.
    std::vector<std::pair<double, double>> shownNotes() {
        std::vector<std::pair<double, double>> places;
        for (const auto& sprite : currentEditor().curRenderedNotes->members)
            if (sprite) places.emplace_back(sprite->x, sprite->y);
        return places;
    }
};

}  // namespace editortest
