// The chart editor's files: the chart saved through the save dialog, the autosave in the save slot, and
// reopening the editor on a chart file or on the autosave.
#include <exception>

#include "ChartingState.h"
#include "PlayState.h"
#include "Song.h"
#include "dynamic/Json.h"
#include "flixel/FlxG.h"
#include "flixel/text/FlxText.h"
#include "haxe/Log.h"
#include "haxe/StringTools.h"
#include "openfl/events/Event.h"
#include "openfl/events/IOErrorEvent.h"
#include "openfl/net/FileReference.h"

using flixel::FlxG;

namespace {

bool plainFileCharacter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '_' || c == '.' || c == ' ';
}

}  // namespace

std::string ChartingState::chartText() const {
    haxe::Dynamic json = haxe::Dynamic::record();
    json.set("song", _song);
    return haxe::Json::stringify(json);
}

std::string ChartingState::chartFileName(const std::string& song) {
    std::string name;
    for (const char c : haxe::StringTools::toLowerCase(song))
        if (plainFileCharacter(c)) name += c;
    // No hidden file, and never a name that walks up a folder.
    const auto first = name.find_first_not_of(". ");
    name = first == std::string::npos ? "" : name.substr(first);
    while (!name.empty() && (name.back() == ' ' || name.back() == '.')) name.pop_back();
    return (name.empty() ? std::string("chart") : name) + ".json";
}

void ChartingState::saveLevel() {
    const std::string data = chartText();
    if (data.empty()) return;
    if (_file) {
        TRACE("the chart is already being saved; wait for that save to finish");
        return;
    }
    _file = std::make_shared<openfl::net::FileReference>();
    _file->addEventListener(openfl::events::Event::COMPLETE, [this](const openfl::events::Event&) {
        if (errorTxt) errorTxt->setText("");  // an earlier failure is no longer true
        onSaveDone();
    });
    _file->addEventListener(openfl::events::Event::CANCEL,
                            [this](const openfl::events::Event&) { onSaveDone(); });
    _file->addEventListener(
        openfl::events::IOErrorEvent::IO_ERROR, [this](const openfl::events::Event& event) {
            // The dialog has closed as if all went well: say on the screen that the chart is not written.
            const auto* failure = dynamic_cast<const openfl::events::IOErrorEvent*>(&event);
            reportError("The chart could not be saved: " +
                        (failure ? failure->text : std::string("unknown error")));
            onSaveDone();
        });
    _file->save(haxe::StringTools::trim(data), chartFileName(_song["song"].toString()));
}

void ChartingState::onSaveDone() {
    _file->removeEventListener(openfl::events::Event::COMPLETE);
    _file->removeEventListener(openfl::events::Event::CANCEL);
    _file->removeEventListener(openfl::events::IOErrorEvent::IO_ERROR);
    _file = nullptr;
}

void ChartingState::autosaveSong() {
    FlxG::save.data.set("autosave", chartText());
    FlxG::save.flush();
}

void ChartingState::loadAutosave() {
    const haxe::Dynamic autosave = FlxG::save.data["autosave"];
    if (!autosave.isString()) {
        reportError("There is no autosave to load.");
        return;
    }
    haxe::Dynamic chart;
    try {
        chart = Song::parseJSONshit(autosave.toString());
    } catch (const std::exception& error) {
        reportError(std::string("The autosave could not be read: ") + error.what());
        return;
    }
    reopenOn(chart);
}

void ChartingState::loadJson(const std::string& song) {
    const std::string name = haxe::StringTools::toLowerCase(song);
    haxe::Dynamic chart;
    try {
        chart = Song::loadFromJson(name, name);
    } catch (const std::exception& error) {
        reportError(std::string("The chart could not be loaded: ") + error.what());
        return;
    }
    reopenOn(chart);
}

void ChartingState::reopenOn(const haxe::Dynamic& chart) {
    PlayState::SONG = chart;
    FlxG::switchState(std::make_shared<ChartingState>());
}

void ChartingState::loadLevel() const {
    TRACE(_song["notes"].toString());
}
