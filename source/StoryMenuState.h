// The story menu, and the list of story weeks the player has unlocked.
#pragma once

#include <vector>

#include "MusicBeatState.h"

class StoryMenuState : public MusicBeatState {
public:
    // One entry per story week; all seven unlocked at start.
    static std::vector<bool> weekUnlocked;

    static void initStatics();

    // The week after `playedWeek` becomes unlocked; past the end of the list it is the last week.
    static void unlockWeekAfter(int playedWeek);
};
