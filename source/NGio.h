// The game's client of the online game service: the newest-version query, analytics, medals and scores.
#pragma once

#include <string>

#include "dynamic/Dynamic.h"
#include "flixel/util/FlxSignal.h"

class NGio {
public:
    static bool isLoggedIn;
    static bool scoreboardsLoaded;
    static haxe::Dynamic scoreboardArray;
    static flixel::util::FlxSignal ngDataLoaded;
    static flixel::util::FlxSignal ngScoresLoaded;
    static std::string GAME_VER;
    static std::string GAME_VER_NUMS;
    static bool gotOnlineVer;

    // Opens a session without a login and asks for the newest version 2 s later.
    static void noLogin(const std::string& api);
    static void postScore(int score = 0, const std::string& song = "");
    static void logEvent(const std::string& event);
    static void unlockMedal(int id);

    // The login path; nothing in the game takes it.
    NGio(const std::string& api, const std::string& encKey, const std::string& sessionId = "");

    static void onNGLogin();
    static void onNGMedalFetch();
    static void onNGBoardsFetch();
    static void onNGScoresFetch();
};
