/*
 * Keeps the best scores in one record in memory and writes it to the save slot whenever a score is
 * stored. Songs and weeks share that record, told apart by keys from formatSong; saving goes
 * through offerScore and reading through readScore, and both store through setScore. initStatics
 * belongs before load: run afterwards, it would replace the loaded scores with an empty record.
 */
#include "Highscore.h"

#include <cmath>
#include <limits>
#include <optional>

#include "NGio.h"
#include "flixel/FlxG.h"
#include "haxe/Log.h"

haxe::Dynamic Highscore::songScores;

namespace {

std::string weekKey(int week) {
    return "week" + std::to_string(week);
}

// A float with a whole value passes, so 1200.0 gives 1200, while 12.5, NaN and infinities give
// nothing. The range test must come before the cast, because converting a double outside int's
// range is undefined.
std::optional<int> wholeScore(const haxe::Dynamic& value) {
    if (value.isInt()) return value.toInt();
    if (!value.isFloat()) return std::nullopt;
    const double number = value.toFloat();
    if (!std::isfinite(number) || number != std::floor(number)) return std::nullopt;
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return std::nullopt;
    return static_cast<int>(number);
}

// The usable entries of a saved map; the very record when all of them are.
haxe::Dynamic usableScores(const haxe::Dynamic& saved) {
    int dropped = 0;
    for (const auto& field : saved.fields())
        if (!field.second.isInt()) ++dropped;
    if (dropped == 0) return saved;
    haxe::Dynamic kept = haxe::Dynamic::record();
    // The first pass counted fields not held as int; from here the count means real losses. With
    // 5, 7.0 and a text, the first pass finds 2, and the second keeps 5 and 7 and drops 1.
    dropped = 0;
    for (const auto& field : saved.fields()) {
        if (const auto score = wholeScore(field.second))
            kept.set(field.first, *score);
        else
            ++dropped;
    }
    if (dropped > 0) TRACE("songScores: " + std::to_string(dropped) + " entries that are no score dropped");
    return kept;
}

}  // namespace

void Highscore::initStatics() {
    songScores = haxe::Dynamic::record();
}

void Highscore::saveScore(const std::string& song, int score, int diff) {
    if (NGio::isLoggedIn) NGio::postScore(score, song);
    offerScore(formatSong(song, diff), score);
}

void Highscore::saveWeekScore(int week, int score, int diff) {
    if (NGio::isLoggedIn) NGio::postScore(score, "Week " + std::to_string(week));
    offerScore(formatSong(weekKey(week), diff), score);
}

std::string Highscore::formatSong(const std::string& song, int diff) {
    if (diff == 0) return song + "-easy";
    if (diff == 2) return song + "-hard";
    return song;
}

int Highscore::getScore(const std::string& song, int diff) {
    return readScore(formatSong(song, diff));
}

int Highscore::getWeekScore(int week, int diff) {
    return readScore(formatSong(weekKey(week), diff));
}

void Highscore::load() {
    const haxe::Dynamic saved = flixel::FlxG::save.data["songScores"];
    if (saved.isNull()) return;
    if (!saved.isRecord()) {
        TRACE("songScores in the save slot is no score map; the scores in memory are kept");
        return;
    }
    songScores = usableScores(saved);
    // After a rebuild the field must take the new record, or slot and memory would hold different
    // maps. Nothing is flushed here.
    if (songScores != saved) flixel::FlxG::save.data.set("songScores", songScores);
}

void Highscore::setScore(const std::string& key, int score) {
    songScores.set(key, score);
    // With no slot bound yet the scores stay in memory.
    if (!flixel::FlxG::save.data.isRecord()) return;
    flixel::FlxG::save.data.set("songScores", songScores);
    flixel::FlxG::save.flush();
}

void Highscore::offerScore(const std::string& key, int score) {
    // Asking has first lets a first score in even when it is 0 or negative. A tie is not stored,
    // which spares a flush.
    if (songScores.has(key) && score <= songScores[key].toInt()) return;
    setScore(key, score);
}

int Highscore::readScore(const std::string& key) {
    if (!songScores.has(key)) setScore(key, 0);
    return songScores[key].toInt();
}
