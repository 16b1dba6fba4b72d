// The flow of one song: the countdown, the start of the music, keeping the vocals with the instrumental,
// pausing under a sub-state, the presence status, and the song's end with the score and the way on.
#include <algorithm>
#include <cmath>
#include <string>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "Discord/DiscordClient.h"
#include "Highscore.h"
#include "LoadingState.h"
#include "MainMenuState.h"
#include "ModCharts.h"
#include "NGio.h"
#include "Paths.h"
#include "PlayState.h"
#include "PlayableSong.h"
#include "PresenceRefresh.h"
#include "StoryMenuState.h"
#include "TweenSettings.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "haxe/Log.h"
#include "haxe/StringTools.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::addons::transition::FlxTransitionableState;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;
using flixel::util::FlxTimer;

namespace {

// The vocals may drift this far from the instrumental before they are put back.
constexpr double kDriftMs = 20;
// An instrumental that decodes to less than its length by more than this has broken off.
constexpr double kBreakOffMs = 1000;

struct CountdownPictures {
    const char* ready;
    const char* set;
    const char* go;
};

CountdownPictures picturesFor(const std::string& stage) {
    if (stage == "school")
        return {"weeb/pixelUI/ready-pixel", "weeb/pixelUI/set-pixel", "weeb/pixelUI/date-pixel"};
    if (stage == "schoolEvil")
        return {"weeb/pixelUI/ready-pixelevil", "weeb/pixelUI/set-pixelevil", "weeb/pixelUI/date-pixelevil"};
    return {"ready", "set", "go"};
}

// The countdown's sounds follow the song, not the stage.
std::string countdownSoundSuffix(const std::string& lowerSong) {
    if (lowerSong == "thorns") return "-pixelevil";
    if (lowerSong == "senpai" || lowerSong == "roses") return "-pixel";
    return "";
}

// Tick by tick: three, two, one, go.
std::vector<std::string> countdownSoundKeys(const std::string& suffix) {
    return {"intro3" + suffix, "intro2" + suffix, "intro1" + suffix, "introGo" + suffix};
}

std::shared_ptr<flixel::sound::FlxSound> music() {
    return FlxG::sound.music;
}

}  // namespace

void PlayState::startCountdown() {
    inCutscene = false;
    generateStaticArrows(0);
    generateStaticArrows(1);
    talking = false;
    startedCountdown = true;
    Conductor::songPosition = 0 - Conductor::crochet * 5;

    const auto screen = weakSelf();
    startTimer = std::make_shared<FlxTimer>();
    startTimer->start(
        Conductor::crochet / 1000,
        [screen, countdownStep = std::make_shared<int>(0)](FlxTimer&) {
            if (const auto self = screen.lock()) self->countdownTick(*countdownStep);
            ++*countdownStep;
        },
        5);
}

std::vector<std::string> PlayState::countdownPictures() const {
    const CountdownPictures pictures = picturesFor(curStage);
    return {pictures.ready, pictures.set, pictures.go};
}

std::vector<std::string> PlayState::countdownSounds() const {
    return countdownSoundKeys(countdownSoundSuffix(haxe::StringTools::toLowerCase(SONG["song"].toString())));
}

void PlayState::countdownTick(int tick) {
    dad->dance();
    gf->dance();
    boyfriend->playAnim("idle");

    const CountdownPictures pictures = picturesFor(curStage);
    const std::string suffix = countdownSoundSuffix(haxe::StringTools::toLowerCase(SONG["song"].toString()));
    const std::vector<std::string> sounds = countdownSoundKeys(suffix);
    switch (tick) {
        case 0:
            FlxG::sound.play(Paths::sound(sounds[0]), 0.6);
            break;
        case 1:
            addCountdownPicture(pictures.ready, true, false);
            FlxG::sound.play(Paths::sound(sounds[1]), 0.6);
            break;
        case 2:
            addCountdownPicture(pictures.set, false, false);
            FlxG::sound.play(Paths::sound(sounds[2]), 0.6);
            break;
        case 3:
            addCountdownPicture(pictures.go, false, true);
            FlxG::sound.play(Paths::sound(sounds[3]), 0.6);
            if (suffix.empty()) gf->playAnim("cheer", true);
            break;
        case 4:
            ModCharts::updateNoteVisibilty = true;
            ModCharts::autoStrum = true;
            break;
        default:
            break;
    }
}

void PlayState::addCountdownPicture(const std::string& image, bool updateHitboxFirst,
                                    bool updateHitboxAfterResize) {
    const auto picture = std::make_shared<FlxSprite>();
    picture->loadGraphic(Paths::image(image));
    picture->scrollFactor.set(0, 0);
    if (updateHitboxFirst) picture->updateHitbox();
    if (curStage.starts_with("school"))
        picture->setGraphicSize(static_cast<int>(picture->width * daPixelZoom));
    if (updateHitboxAfterResize) picture->updateHitbox();
    picture->screenCenter();
    add(picture);

    picture->y += 100;
    FlxTween::tween(picture, {{"y", picture->y}, {"alpha", 0}}, Conductor::crochet / 1000,
                    TweenSettings::of(FlxEase::cubeInOut, 0,
                                      [picture](flixel::tweens::FlxTween&) { picture->destroy(); }));
}

void PlayState::startSong() {
    startingSong = false;
    previousFrameTime = FlxG::game ? FlxG::game->ticks() : 0;
    lastReportedPlayheadPosition = 0;

    // Paused in this very frame, the instrumental is still loaded, paused at its start, so resuming
    // plays it and its end belongs to this song.
    FlxG::sound.playMusic(Paths::inst(SONG["song"].toString()), 1, false);
    const auto screen = weakSelf();
    music()->onComplete = [screen] {
        if (const auto self = screen.lock()) self->musicCutShort ? self->endBrokenSong() : self->endSong();
    };
    if (paused)
        music()->pause();
    else
        vocals->play();

    songLength = music()->length();
    Discord::DiscordClient::changePresence(detailsText, "Score: " + std::to_string(songScore), iconRPC, true,
                                           songLength);
    updateLoop();
}

void PlayState::updateLoop() {
    PresenceRefresh::follow(std::static_pointer_cast<PlayState>(shared_from_this()));
}

std::string PlayState::presenceState() const {
    const double accuracy = songNotesHit / (songNotesHit + songNotesMissed) * 100;
    return "Score: " + std::to_string(songScore) + " / Accuracy: " + haxe::floatToText(accuracy) + "%";
}

void PlayState::resyncVocals() {
    if (!music()) return;
    vocals->pause();
    music()->play();
    Conductor::songPosition = music()->time;
    // On the instrumental's very sample in the mixer: it has played on since it was heard.
    vocals->follow(*music());
    vocals->play();
}

void PlayState::stepHit() {
    MusicBeatState::stepHit();
    driftCheckDue_ = true;
}

void PlayState::checkVocalDrift() {
    // After its natural end the instrumental stands at 0: that is no drift to correct.
    if (endingSong || !music()) return;
    const double heard = music()->time;
    if (heard > Conductor::songPosition + kDriftMs || heard < Conductor::songPosition - kDriftMs) {
        ++driftResyncs;
        resyncVocals();
    }
}

void PlayState::openSubState(std::shared_ptr<flixel::FlxSubState> sub) {
    if (paused) {
        if (music()) {
            music()->pause();
            vocals->pause();
        }
        // A game over in an intro comes before the countdown has a timer.
        if (startTimer && !startTimer->finished) startTimer->active = false;
    }
    MusicBeatState::openSubState(std::move(sub));
}

void PlayState::closeSubState() {
    if (paused) {
        if (music() && !startingSong) resyncVocals();
        if (startTimer && !startTimer->finished) startTimer->active = true;
        paused = false;
        showPlayingPresence(startTimer && startTimer->finished);
    }
    MusicBeatState::closeSubState();
}

void PlayState::onFocus() {
    if (health > 0 && !paused) showPlayingPresence(Conductor::songPosition > 0);
    MusicBeatState::onFocus();
}

// The status while the song plays, with the time left when it is known to be running.
void PlayState::showPlayingPresence(bool withTimeLeft) {
    if (withTimeLeft)
        Discord::DiscordClient::changePresence(detailsText, presenceState(), iconRPC, true,
                                               songLength - Conductor::songPosition);
    else
        Discord::DiscordClient::changePresence(detailsText, presenceState(), iconRPC);
}

void PlayState::onFocusLost() {
    if (health > 0 && !paused)
        Discord::DiscordClient::changePresence(detailsPausedText, presenceState(), iconRPC);
    MusicBeatState::onFocusLost();
}

void PlayState::endSong() {
    canPause = false;
    endingSong = true;
    if (music()) music()->volume = 0;
    vocals->volume = 0;
    if (SONG["validScore"].toBool())
        Highscore::saveScore(SONG["song"].toString(), songScore, storyDifficulty);

    if (!isStoryMode) {
        FlxG::switchState(std::make_shared<MainMenuState>());
        return;
    }

    campaignScore += songScore;
    if (!storyPlaylist.empty()) storyPlaylist.erase(storyPlaylist.begin());
    if (storyPlaylist.empty())
        finishStoryWeek();
    else
        loadNextStorySong();
}

// Measured as the screen is made (a menu has mostly done it already), so the song's first frame pays
// nothing for it.
void PlayState::measureInstrumental() {
    const auto instrumental = openfl::utils::Assets::getSound(Paths::inst(SONG["song"].toString()));
    playableLength = instrumental ? instrumental->playableLength() : 0;
    musicCutShort = instrumental && instrumental->lastPageMissing();
}

bool PlayState::musicBrokeOff() const {
    return !startingSong && !endingSong && playableLength < songLength - kBreakOffMs &&
           Conductor::songPosition >= playableLength;
}

// What was heard is no whole song (the file damaged or cut short): nothing is scored, and a story run stops there, neither scored nor
// unlocked.
void PlayState::endBrokenSong() {
    const std::string reason = "its music breaks off at " +
                               haxe::floatToText(std::round(std::min(playableLength, songLength) / 100) / 10) +
                               " s: " + Paths::inst(SONG["song"].toString());
    TRACE("The song ends early, unscored: " + haxe::Log::sanitize(reason));
    canPause = false;
    endingSong = true;
    if (music()) music()->volume = 0;
    vocals->volume = 0;
    if (isStoryMode)
        abandonStoryRun(reason);
    else
        FlxG::switchState(std::make_shared<MainMenuState>());
}

void PlayState::finishStoryWeek() {
    FlxG::sound.playMusic(Paths::music("freakyMenu"));
    transIn = FlxTransitionableState::defaultTransIn;
    transOut = FlxTransitionableState::defaultTransOut;
    FlxG::switchState(std::make_shared<StoryMenuState>());

    StoryMenuState::unlockWeekAfter(storyWeek);
    if (SONG["validScore"].toBool()) {
        NGio::unlockMedal(60961);
        Highscore::saveWeekScore(storyWeek, campaignScore, storyDifficulty);
    }
    haxe::Dynamic unlocked = haxe::Dynamic::array();
    for (const bool week : StoryMenuState::weekUnlocked) unlocked.push(week);
    FlxG::save.data.set("weekUnlocked", unlocked);
    FlxG::save.flush();
}

void PlayState::loadNextStorySong() {
    const std::string difficulty = storyDifficulty == 0 ? "-easy" : storyDifficulty == 2 ? "-hard" : "";
    const std::string ended = haxe::StringTools::toLowerCase(SONG["song"].toString());
    const std::string next = storyPlaylist.front();
    TRACE("[Corvanta] Loading song " + ended);
    TRACE(haxe::StringTools::toLowerCase(next) + difficulty);

    const bool lightsOff = ended == "eggnog";
    const bool thunder = ended == "south";
    if (lightsOff) coverForNextSong(0xFF000000, 3, "Lights_Shut_off");
    if (thunder) coverForNextSong(0xFFFFFFFF, 100, "thunder_2");
    FlxTransitionableState::skipNextTransIn = !(lightsOff || thunder);
    FlxTransitionableState::skipNextTransOut = !(lightsOff || thunder);

    haxe::Dynamic nextChart;
    try {
        nextChart = PlayableSong::load(haxe::StringTools::toLowerCase(next) + difficulty, next);
    } catch (const std::exception& error) {
        abandonStoryRun(error.what());
        return;
    }
    // Only a run that goes on hands its camera to the next song.
    prevCamFollow = camFollow;
    SONG = nextChart;
    if (music()) music()->stop();
    LoadingState::loadAndSwitchState(std::make_shared<PlayState>());
}

// The next song of the week cannot be played: the run ends on the story menu with the reason shown.
// What was played stays saved; the week is neither scored nor unlocked.
void PlayState::abandonStoryRun(const std::string& reason) {
    if (music()) music()->stop();
    FlxG::sound.playMusic(Paths::music("freakyMenu"));
    FlxTransitionableState::skipNextTransIn = false;
    FlxTransitionableState::skipNextTransOut = false;
    const auto menu = std::make_shared<StoryMenuState>();
    menu->reasonOnOpen = reason;
    FlxG::switchState(menu);
}

// The screen goes dark (or white) with a sound before the next song of the week.
void PlayState::coverForNextSong(std::uint32_t color, int sizeFactor, const std::string& sound) {
    const double zoom = FlxG::camera->zoom;
    const auto cover = std::make_shared<FlxSprite>(-FlxG::width * zoom, -FlxG::height * zoom);
    cover->makeGraphic(FlxG::width * sizeFactor, FlxG::height * sizeFactor, color);
    cover->scrollFactor.set(0, 0);
    add(cover);
    camHUD->visible = false;
    FlxG::sound.play(Paths::sound(sound));
}
