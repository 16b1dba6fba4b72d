/*
 * Starts the test song outside story mode. The song, mode, difficulty and week are static fields
 * of PlayState, filled here before the new state is constructed.
 */
#include "Options/OffsetMenu.h"

#include <memory>

#include "Highscore.h"
#include "LoadingState.h"
#include "PlayState.h"
#include "Song.h"
#include "haxe/Log.h"

bool OffsetMenu::press() {
    TRACE("switch");
    PlayState::SONG = Song::loadFromJson(Highscore::formatSong("offsetTest", 1), "offsetTest");
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = 0;
    PlayState::storyWeek = 0;
    TRACE("CUR WEEK" + std::to_string(PlayState::storyWeek));
    LoadingState::loadAndSwitchState(std::make_shared<PlayState>(), false);
    return false;
}
