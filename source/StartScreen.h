// The first screen while the title screen is not built: binds the game's save slot, loads the scores
// and shows the game's name.
#pragma once

#include "MusicBeatState.h"

class StartScreen : public MusicBeatState {
public:
    void create() override;
};
