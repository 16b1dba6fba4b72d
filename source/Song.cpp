/*
 * Turns a chart file into a checked dynamic record: loadFromJson builds the asset id and reads the
 * text, then parseJSONshit parses it and checks the lists before the numbers. Failures travel as
 * exceptions.
 */
#include "Song.h"

#include <exception>
#include <utility>

#include "Paths.h"
#include "dynamic/Json.h"
#include "haxe/Exception.h"
#include "haxe/StringTools.h"
#include "lime/utils/Assets.h"

namespace {

// Whatever follows the last "}" is dropped; a text without one ends up empty, which no reader takes.
std::string cutAfterLastBrace(std::string text) {
    // rfind gives an index and resize wants a length, hence the + 1: in `{"a":1}xx` the brace is
    // at 6, so 7 characters stay.
    const auto brace = text.rfind('}');
    text.resize(brace == std::string::npos ? 0 : brace + 1);
    return text;
}

void requireLists(const haxe::Dynamic& song) {
    const haxe::Dynamic sections = song["notes"];
    if (!sections.isArray()) throw haxe::Exception("the chart's notes are not a list of sections");
    for (int i = 0; i < sections.length(); ++i)
        if (!sections[i]["sectionNotes"].isArray())
            throw haxe::Exception("section " + std::to_string(i) + " of the chart has no list of notes");
}

// The chart editor's own steppers bound a chart's tempo and speed; beyond them no song can be played
// (a tempo of 1e308 leaves steps nanoseconds long, a speed below zero scrolls every note away).
constexpr double kLowestTempo = 1;
constexpr double kHighestTempo = 5000;
constexpr double kLowestSpeed = 0.1;
constexpr double kHighestSpeed = 10;

void requireWithin(const haxe::Dynamic& value, double lowest, double highest, const std::string& what) {
    // An absent value passes; only one that is present has to lie in range.
    if (value.isNull()) return;
    const double number = value.toFloat();
    // Written as a test for acceptance, so NaN, which fails both comparisons, falls through to the
    // throw.
    if (number >= lowest && number <= highest) return;
    throw haxe::Exception(what + " " + value.toString() + " is outside " + haxe::floatToText(lowest) + " to " +
                          haxe::floatToText(highest));
}

void requirePlayableNumbers(const haxe::Dynamic& song) {
    requireWithin(song["bpm"], kLowestTempo, kHighestTempo, "the chart's tempo");
    requireWithin(song["speed"], kLowestSpeed, kHighestSpeed, "the chart's speed");
    // Relies on requireLists having run first. A section's own tempo is checked only when
    // changeBPM is set, so a leftover value in another section does not reject the chart.
    const haxe::Dynamic sections = song["notes"];
    for (int i = 0; i < sections.length(); ++i)
        if (sections[i]["changeBPM"].toBool())
            requireWithin(sections[i]["bpm"], kLowestTempo, kHighestTempo,
                          "the tempo of section " + std::to_string(i));
}

}  // namespace

Song::Song(std::string song, haxe::Dynamic notes, int bpm)
    : song(std::move(song)), notes(std::move(notes)), bpm(bpm) {}

haxe::Dynamic Song::loadFromJson(const std::string& jsonInput, const std::optional<std::string>& folder) {
    const std::string folderName = haxe::StringTools::toLowerCase(folder.value_or(""));
    const std::string id = Paths::json(folderName + "/" + haxe::StringTools::toLowerCase(jsonInput));
    // Read outside the try, so an error from the asset lookup passes on without the "chart" prefix
    // added below.
    const std::string text = lime::utils::Assets::getText(id);
    try {
        return parseJSONshit(cutAfterLastBrace(haxe::StringTools::trim(text)));
    } catch (const std::exception& error) {
        throw haxe::Exception("chart " + id + ": " + error.what());
    }
}

haxe::Dynamic Song::parseJSONshit(const std::string& rawJson) {
    const haxe::Dynamic song = haxe::Json::parse(rawJson)["song"];
    if (!song.isRecord()) throw haxe::Exception("chart has no song record");
    requireLists(song);
    requirePlayableNumbers(song);
    song.set("validScore", true);
    return song;
}
