// The play screen, and the song selection every screen fills before entering it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MusicBeatState.h"
#include "dynamic/Dynamic.h"
#include "flixel/FlxObject.h"

class PlayState : public MusicBeatState {
public:
    // The song selection, in declaration order; it outlives every screen.
    static std::string curStage;
    // The chart to play: the parsed record itself, shared with whoever loaded it. Null at start.
    static haxe::Dynamic SONG;
    static bool isStoryMode;
    static int storyWeek;
    static std::vector<std::string> storyPlaylist;
    // 0 easy, 1 normal, 2 hard.
    static int storyDifficulty;
    static bool carGf;
    static std::shared_ptr<flixel::FlxObject> prevCamFollow;
    static int campaignScore;
    static double daPixelZoom;

    // The start values; carGf copies Config.CONFIGGfCar, so Config comes first.
    static void initStatics();
};
