// Song play's moments on fixed beats: the singers' cheers and scares in some songs, and the scripted
// sequence every song runs: the receptor rows spin, fly off, circle, swap sides and fade, the singers fly
// up before a sky that falls, and a black block covers the stage for a while.
#include <functional>
#include <initializer_list>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "ModCharts.h"
#include "Paths.h"
#include "PlayState.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/display/FlxBackdrop.h"
#include "flixel/util/FlxTimer.h"
#include "haxe/StringTools.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::util::FlxTimer;

namespace {

bool isOneOf(int beat, std::initializer_list<int> beats) {
    for (const int b : beats)
        if (b == beat) return true;
    return false;
}

// Where the player's and the opponent's rows stand when the rows trade sides.
constexpr int kLeftRowX = 0;
constexpr int kRightRowX = 609;
constexpr int kSwapSpacing = 120;

}  // namespace

void PlayState::songMoments() {
    if (curSong == "Razozor" && curBeat % 8 == 7) {
        forEachReceptor(ModCharts::quickSpin);
        boyfriend->playAnim("hey", true);
        gf->playAnim("cheer", true);
    }
    const std::string lowerSong = haxe::StringTools::toLowerCase(SONG["song"].toString());
    if (lowerSong == "cocoa" && isOneOf(curBeat, {31, 47, 63, 143})) gf->playAnim("cheer", true);
    if (lowerSong == "cocoa" && curBeat == 180) boyfriend->playAnim("hey", true);
    if (curSong == "Spookeez" && curBeat == 47) gf->playAnim("cheer", true);
    if (curSong == "Fresh" && isOneOf(curBeat, {15, 159})) gf->playAnim("cheer", true);
    if (curSong == "Monster" && isOneOf(curBeat, {77, 95, 105, 110, 127, 150})) gf->playAnim("scared", true);
    if (curSong == "Monster" && isOneOf(curBeat, {138, 195, 232, 248, 312})) boyfriend->playAnim("hey", true);
    if (SONG["song"].toString() == "Tutorial" && dad->curCharacter == "gf" && curBeat % 16 == 15 &&
        curBeat > 16 && curBeat < 48) {
        boyfriend->playAnim("hey", true);
        dad->playAnim("cheer", true);
    }
}

void PlayState::scriptedBeat() {
    if ((curBeat > 96 && curBeat < 127) || (curBeat > 190 && curBeat < 227)) swapRows();

    const double beat = Conductor::crochet / 1000;
    switch (curBeat) {
        case 1:
            ModCharts::cameraBounce(FlxG::camera, beat, 200);
            break;
        case 3:
        case 7:
        case 11:
        case 14:
        case 18:
        case 22:
        case 26:
            forEachReceptor(ModCharts::quickSpin);
            break;
        case 28:
            sendOpponentRowAway();
            break;
        case 63:
            flyUpBeforeThePlane();
            break;
        case 96:
            comeBackDown();
            break;
        case 128:
            coverWithTheBlock();
            break;
        case 158:
            letTheSkyFall();
            break;
        case 174:
            ModCharts::moveTo(boyfriend, 900, -1200, 2);
            ModCharts::bfNotesVisible = true;
            break;
        default:
            break;
    }
}

void PlayState::forEachReceptor(const std::function<void(const std::shared_ptr<FlxSprite>&)>& move) {
    strumLineNotes->forEach(move);
}

void PlayState::swapRows() {
    const double beat = Conductor::crochet / 1000;
    ModCharts::moveStrumNotes(playerStrums, swapped ? kRightRowX : kLeftRowX, strumLine->y, beat,
                              kSwapSpacing);
    ModCharts::moveStrumNotes(player2Strums, swapped ? kLeftRowX : kRightRowX, strumLine->y, beat,
                              kSwapSpacing);
    swapped = !swapped;
}

void PlayState::sendOpponentRowAway() {
    ModCharts::moveStrumNotes(player2Strums, -1000, 50, 3, 50);
    std::make_shared<FlxTimer>()->start(3, [](FlxTimer&) { ModCharts::dadNotesVisible = false; });
}

// Removed without closing their slots, the singers come back after what is added first, so it stands
// behind them.
void PlayState::putBehindSingers(const std::shared_ptr<flixel::FlxBasic>& backdrop) {
    remove(dad);
    remove(boyfriend);
    add(backdrop);
    add(dad);
    add(boyfriend);
}

void PlayState::flyUpBeforeThePlane() {
    ModCharts::cancelCamera(FlxG::camera->scroll);
    const auto plane = std::make_shared<FlxSprite>(-600, -1500);
    plane->loadGraphic(Paths::image("planeVashe"));
    ModCharts::moveTo(dad, -300, -1200, 1);
    ModCharts::moveTo(boyfriend, 500, -1200, 1);
    putBehindSingers(plane);
    forEachReceptor(
        [](const std::shared_ptr<FlxSprite>& receptor) { ModCharts::circleLoop(receptor, 30, 3); });

    const auto screen = weakSelf();
    std::make_shared<FlxTimer>()->start(1, [screen](FlxTimer&) {
        const auto self = screen.lock();
        if (!self) return;
        ModCharts::circleLoop(self->boyfriend, 50, 5);
        ModCharts::circleLoop(self->dad, 50, 7);
    });
}

void PlayState::comeBackDown() {
    ModCharts::dadNotesVisible = true;
    ModCharts::moveStrumNotes(player2Strums, 0, strumLine->y, 1, 110);
    ModCharts::cancelMovement(*boyfriend);
    ModCharts::cancelMovement(*dad);
    playerStrums->forEach(
        [](const std::shared_ptr<FlxSprite>& receptor) { ModCharts::cancelMovement(*receptor); });
    ModCharts::moveTo(dad, 100, 450, 1);
    ModCharts::moveTo(boyfriend, 770, 450, 1);
}

void PlayState::coverWithTheBlock() {
    block = std::make_shared<FlxSprite>(-300, -1000);
    // A solid graphic is kept as a colour and a size: no 5000 x 5000 texture is made.
    block->makeGraphic(5000, 5000, 0xFF000000);
    block->alpha = 0;
    putBehindSingers(block);
    ModCharts::fadeInObject(block);
    forEachReceptor(ModCharts::fadeInOutLoop);
}

void PlayState::letTheSkyFall() {
    // A frame long enough to jump beat 128 leaves no block to take away.
    if (block) ModCharts::fadeOutObject(block);
    forEachReceptor([](const std::shared_ptr<FlxSprite>& receptor) { ModCharts::cancelMovement(*receptor); });
    const auto sky =
        std::make_shared<flixel::addons::display::FlxBackdrop>(Paths::image("sky"), 1, 1, false, true);
    sky->y = -1500;
    sky->velocity.y = 2500;
    ModCharts::moveTo(dad, 400, -1200, 1);
    putBehindSingers(sky);
    ModCharts::bfNotesVisible = false;
}
