/*
 * Calls each class's own initStatics in turn, so running it again puts the start values back.
 * Listing the calls here settles their order, which C++ leaves open for dynamically initialised
 * statics in different source files.
 */
#include "GameStatics.h"

#include "ChartingState.h"
#include "Conductor.h"
#include "Highscore.h"
#include "ManifestResources.h"
#include "ModCharts.h"
#include "MusicBeatState.h"
#include "OutdatedSubState.h"
#include "Paths.h"
#include "PlayState.h"
#include "PresenceRefresh.h"
#include "Section.h"
#include "StoryMenuState.h"
#include "TitleState.h"

void GameStatics::initialise() {
    Conductor::initStatics();
    // Config's values are constants and hold before anything here runs; song play copies one of them.
    PlayState::initStatics();
    ModCharts::initStatics();
    PresenceRefresh::initStatics();
    StoryMenuState::initStatics();
    Section::initStatics();
    Paths::initStatics();
    ManifestResources::initStatics();
    Highscore::initStatics();
    MusicBeatState::initStatics();
    TitleState::initStatics();
    OutdatedSubState::initStatics();
    ChartingState::initStatics();
}
