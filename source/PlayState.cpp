#include "PlayState.h"

#include "Config.h"

std::string PlayState::curStage;
haxe::Dynamic PlayState::SONG;
bool PlayState::isStoryMode = false;
int PlayState::storyWeek = 0;
std::vector<std::string> PlayState::storyPlaylist;
int PlayState::storyDifficulty = 1;
bool PlayState::carGf = false;
std::shared_ptr<flixel::FlxObject> PlayState::prevCamFollow;
int PlayState::campaignScore = 0;
double PlayState::daPixelZoom = 6;

void PlayState::initStatics() {
    curStage.clear();
    SONG = nullptr;
    isStoryMode = false;
    storyWeek = 0;
    storyPlaylist.clear();
    storyDifficulty = 1;
    carGf = Config::CONFIGGfCar;
    prevCamFollow = nullptr;
    campaignScore = 0;
    daPixelZoom = 6;
}
