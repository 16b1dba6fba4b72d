// The best score of every song and story week at every difficulty, mirrored into the save slot.
#pragma once

#include <string>

#include "dynamic/Dynamic.h"

class Highscore {
public:
    // Score key to score: a record of whole numbers, the very record the save field "songScores" holds.
    static haxe::Dynamic songScores;

    static void initStatics();

    // Offers one play's score: stored when the key has none yet or the score beats it. When logged in,
    // it is also posted to the scoreboards of the song's name.
    static void saveScore(const std::string& song, int score = 0, int diff = 0);
    static void saveWeekScore(int week = 1, int score = 0, int diff = 0);
    // The name with its difficulty's suffix: "-easy" for 0, "-hard" for 2, none otherwise.
    static std::string formatSong(const std::string& song, int diff);
    // A key never stored is stored as 0 first (and the slot flushed).
    static int getScore(const std::string& song, int diff);
    static int getWeekScore(int week, int diff);
    // Takes the map from the save field "songScores" when there is one. Entries that are not whole
    // numbers (a damaged or foreign slot) are dropped with a log line; the rest are kept.
    static void load();

private:
    // Stores unconditionally, puts the map into the save field and flushes the slot.
    static void setScore(const std::string& key, int score);
    static void offerScore(const std::string& key, int score);
    static int readScore(const std::string& key);
};
