// The chart editor's files: the chart saved through the save dialog, the autosave in the save slot, and
// reopening the editor on a chart file or on the autosave.
#include <exception>
#include <string_view>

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
#include "openfl/text/TextLayout.h"

using flixel::FlxG;

namespace {

// What no file name can hold on any system the chart may travel to: control characters, the folder
// separators, the characters Windows reserves, and bytes that are no UTF-8 (decoded as U+FFFD).
bool fileNameCharacter(char32_t c) {
    if (c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xFFFD) return false;
    return std::u32string_view(U"/\\:*?\"<>|").find(c) == std::u32string_view::npos;
}

}  // namespace

std::string ChartingState::chartText() const {
    haxe::Dynamic json = haxe::Dynamic::record();
    json.set("song", _song);
    return haxe::Json::stringify(json);
}

std::string ChartingState::chartFileName(const std::string& song) {
    std::u32string kept;
    for (const char32_t c : openfl::text::decodeUtf8(haxe::StringTools::toLowerCase(song)))
        if (fileNameCharacter(c)) kept += c;
    std::string name = openfl::text::encodeUtf8(kept);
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
