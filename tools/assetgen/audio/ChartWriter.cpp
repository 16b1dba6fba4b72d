/*
 * Builds a chart's JSON by joining strings, which fixes the key order and the number format; the
 * JSON library is used just to quote text. chartJson takes the notes of one difficulty and a tempo
 * map made from the sections, then asks for one record per section, and each record picks out its
 * own notes.
 */
#include "audio/ChartWriter.h"

#include <charconv>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace assetgen::audio {

std::string chartSuffix(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "-easy";
        case Difficulty::Normal:
            return "";
        case Difficulty::Hard:
            return "-hard";
    }
    // Reached just for a value outside the enumerators.
    return "";
}

double chartSpeed(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return 1.1;
        case Difficulty::Normal:
            return 1.4;
        case Difficulty::Hard:
            return 1.7;
    }
    return 1.4;
}

// Prints three decimals, then trims: 1.100 becomes 1.1, and 1200.000 becomes 1200. before the
// point goes too. Throws when the text does not fit the buffer.
std::string formatChartNumber(double value) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, roundToChartMs(value), std::chars_format::fixed, 3);
    if (result.ec != std::errc()) throw std::runtime_error("chart number out of range");
    std::string text(buffer, result.ptr);
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    // A small negative value that rounds to zero would otherwise keep its sign.
    if (text == "-0") text = "0";
    return text;
}

namespace {

// dump adds the surrounding quotes and escapes what JSON requires; it throws on invalid UTF-8.
std::string quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}
const char* boolean(bool value) {
    return value ? "true" : "false";
}

// Scans the whole note list for each section and keeps its order, so the list's sorting carries
// over to the chart. A section without notes gives an empty string.
std::string noteEntries(const Score& score, const TempoMap& tempo, const std::vector<ScoreNote>& notes,
                        int section) {
    std::string text;
    for (const ScoreNote& note : notes) {
        if (score.sectionOf(note.step) != section) continue;
        if (!text.empty()) text += ',';
        // An entry is start time, lane and hold length. The hold is converted at the tempo of the
        // section the note starts in.
        text += '[' + formatChartNumber(tempo.stepTimeMs(note.step)) + ',' +
                std::to_string(score.laneOf(note)) + ',' +
                formatChartNumber(tempo.stepsToMs(section, note.holdSteps)) + ']';
    }
    return text;
}

std::string sectionRecord(const Score& score, const TempoMap& tempo, const std::vector<ScoreNote>& notes,
                          int section) {
    // The index is unchecked, so section must lie within score.sections.
    const ScoreSection& record = score.sections[static_cast<std::size_t>(section)];
    return "{\"sectionNotes\":[" + noteEntries(score, tempo, notes, section) +
           "],\"lengthInSteps\":16,\"typeOfSection\":0,\"mustHitSection\":" + boolean(record.mustHit) +
           ",\"changeBPM\":" + boolean(record.changeBpm) + ",\"bpm\":" + std::to_string(record.bpm) +
           ",\"altAnim\":" + boolean(record.altAnim) + '}';
}

}  // namespace

std::string chartJson(const Score& score, Difficulty difficulty) {
    const TempoMap tempo(score.sections);
    const std::vector<ScoreNote> notes = score.notesFor(difficulty);
    std::string sections;
    for (int s = 0; s < static_cast<int>(score.sections.size()); ++s) {
        if (s > 0) sections += ',';
        sections += sectionRecord(score, tempo, notes, s);
    }
    const SongInfo& song = score.song;
    // The speed goes through formatChartNumber because std::to_string would write 1.1 as 1.100000.
    return "{\"song\":{\"song\":" + quoted(song.name) + ",\"notes\":[" + sections +
           "],\"bpm\":" + std::to_string(song.bpm) + ",\"needsVoices\":" + boolean(song.needsVoices) +
           ",\"speed\":" + formatChartNumber(chartSpeed(difficulty)) +
           ",\"player1\":" + quoted(song.player1) + ",\"player2\":" + quoted(song.player2) +
           ",\"validScore\":true}}\n";
}

}  // namespace assetgen::audio
