// Song play's frame: debug and menu keys, the info line, the icons, the song clock, the camera, the
// per-song beat reactions, the cheat and game-over checks, the notes, then the player's input.
#include <cmath>
#include <string>
#include <utility>

#include "Boyfriend.h"
#include "Character.h"
#include "ChartingState.h"
#include "Conductor.h"
#include "Controls.h"
#include "Discord/DiscordClient.h"
#include "GameOverSubstate.h"
#include "GitarooPause.h"
#include "HealthIcon.h"
#include "ModCharts.h"
#include "Note.h"
#include "PauseSubState.h"
#include "PlayState.h"
#include "TweenSettings.h"
#include "dynamic/Dynamic.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxGame.h"
#include "flixel/FlxSubState.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/math/FlxMath.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/ui/FlxBar.h"
#include "haxe/Log.h"
#include "haxe/Std.h"
#include "haxe/StringTools.h"

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;

void PlayState::update(double elapsed) {
    // The key switches the player's icon back and forth between "bf-old" and the one named by the
    // chart.
    if (FlxG::keys.justPressed[FlxKey::NINE]) {
        const std::string shown = iconP1->animation.name();
        iconP1->animation.play(shown == "bf-old" ? SONG["player1"].toString() : "bf-old");
    }

    if (curStage == "philly" && trainMoving) {
        trainFrameTiming += elapsed;
        // The train moves at most once a frame, and the time left over is dropped. At 60 frames a
        // second the sum passes 1/24 on every third frame, which makes 20 moves a second.
        if (trainFrameTiming >= 1.0 / 24) {
            updateTrainPos();
            trainFrameTiming = 0;
        }
    }

    // This runs ahead of advanceSongClock, so the base class works from the song position as the
    // previous frame left it.
    MusicBeatState::update(elapsed);
    updateInfoLine();

    // The rest of this frame still runs after pauseGame, so the steps below can meet paused
    // already set; advanceSongClock checks it itself.
    if (FlxG::keys.justPressed[FlxKey::ENTER] && startedCountdown && canPause) pauseGame();

    if (FlxG::keys.justPressed[FlxKey::SEVEN]) {
        FlxG::switchState(std::make_shared<ChartingState>());
        Discord::DiscordClient::changePresence("Chart Editor", std::nullopt, std::nullopt, true);
    }

    updateIcons();
    advanceSongClock();
    followSinger();
    decayZoom();
    songBeatReactions();

    if (controls().RESET()) TRACE("[Corvanta] Reset player");
    if (controls().CHEAT()) {
        // The cap of 2 is applied in updateIcons, which has already run, so 1.8 becomes 2.8 here
        // and is cut to 2 on the next frame.
        health += 1;
        TRACE("User is cheating!");
    }
    // Once the song has ended (its score stored, the wipe to the menu running) nothing is judged.
    if (health <= 0 && !endingSong) gameOver();
    if (musicBrokeOff()) endBrokenSong();

    spawnNextNote();
    if (generatedMusic) {
        moveStrumLine();
        updateNotes();
    }
    if (!inCutscene && !endingSong) keyShit();
}

PlayState::AccuracyRating PlayState::accuracyRating(double accuracy) {
    // NaN stands for no notes counted yet and rates as a full clear. The bounds below are strict:
    // 99.99 is an S, exactly 90 an A and exactly 30 an F.
    if (std::isnan(accuracy) || accuracy == 100) return {"!FC!", '!'};
    if (accuracy > 90) return {"-S-", '-'};
    if (accuracy > 80) return {"@A@", '@'};
    if (accuracy > 70) return {"#B#", '#'};
    if (accuracy > 60) return {"$C$", '$'};
    if (accuracy > 50) return {"*D*", '*'};
    if (accuracy > 30) return {"^E^", '^'};
    return {"&F&", '&'};
}

// The rating's markers are taken off and its word coloured; the rest of the line is shown as it is,
// so a negative score keeps its minus sign.
std::string PlayState::infoLine(std::size_t& ratingStart, std::size_t& ratingEnd, char& ratingMarker) const {
    // 47 hits and 3 misses give 94. Before any note is counted this is 0 divided by 0, so the
    // rating is chosen from the NaN first and the figure is set to 100 for display afterwards.
    double accuracy =
        flixel::math::FlxMath::roundDecimal(songNotesHit / (songNotesHit + songNotesMissed) * 100, 2);
    const AccuracyRating rating = accuracyRating(accuracy);
    ratingMarker = rating.marker;
    if (std::isnan(accuracy)) accuracy = 100;

    // For "-S-" the word is "S", with start 8 and end 9: the end is one past the last coloured
    // character. The marker goes back separately to pick the format.
    const std::string word = rating.text.substr(1, rating.text.size() - 2);
    std::string line = "Rating: ";
    ratingStart = line.size();
    line += word;
    ratingEnd = line.size();
    line += " // Misses: " + haxe::floatToText(songNotesMissed) +
            " // Health: " + std::to_string(healthBar ? healthBar->percent() : 0) +
            "% // Score: " + std::to_string(songScore) + " // Accuracy: " + haxe::floatToText(accuracy) + "%";
    return line;
}

void PlayState::updateInfoLine() {
    std::size_t start = 0;
    std::size_t end = 0;
    char marker = 0;
    const std::string line = infoLine(start, end, marker);
    const std::pair<char, const flixel::text::FlxTextFormat*> formats[] = {
        {'!', &fullClearFormat}, {'-', &sFormat}, {'@', &aFormat}, {'#', &bFormat},
        {'$', &cFormat},         {'*', &dFormat}, {'^', &eFormat}, {'&', &fFormat}};
    // The marker follows from the rating word, so an equal line also means equal colours, and the
    // text need not be laid out again.
    if (line == infoTxt->text()) return;
    std::vector<flixel::text::FlxText::FormatRange> ranges;
    for (const auto& [key, format] : formats)
        if (key == marker) ranges.push_back({*format, static_cast<int>(start), static_cast<int>(end)});
    infoTxt->setTextWithFormats(line, ranges);
}

void PlayState::pauseGame() {
    // The state stops updating under the substate but is still drawn behind it.
    persistentUpdate = false;
    persistentDraw = true;
    paused = true;
    // About one pause in a thousand leaves song play for another state and opens no pause menu.
    if (FlxG::random.float_(0, 100) < 0.1) {
        FlxG::switchState(std::make_shared<GitarooPause>());
    } else {
        const auto position = boyfriend->getScreenPosition();
        openSubState(std::make_shared<PauseSubState>(position.x, position.y));
    }
    Discord::DiscordClient::changePresence(detailsPausedText, "Score: " + std::to_string(songScore), iconRPC);
}

void PlayState::updateIcons() {
    for (const auto& icon : {iconP1, iconP2}) {
        // Half of the distance to 150 goes each frame: 190 becomes 170, then 160. updateHitbox
        // must follow, because the next frame reads the width it stores.
        icon->setGraphicSize(static_cast<int>(150 + (icon->width - 150) * 0.5));
        icon->updateHitbox();
    }
    const int percent = healthBar->percent();
    // The share is measured from the bar's left end, so the meeting point moves left as health
    // rises. The player's icon starts 26 before that point and the other ends 26 after it, an
    // overlap of 52.
    const double share = (100 - percent) * 0.01;
    iconP1->x = healthBar->x + healthBar->width * share - 26;
    iconP2->x = healthBar->x + healthBar->width * share - (iconP2->width - 26);

    if (health > 2) health = 2;

    // Below 20 percent the player shows frame 1 and the opponent 3; above 80 it is the reverse,
    // replacing the frame set here. From 20 to 80 both show 0.
    iconP1->animation.setCurFrame(percent < 20 ? 1 : 0);
    if (percent > 80) {
        iconP2->animation.setCurFrame(1);
        iconP1->animation.setCurFrame(3);
    } else {
        iconP2->animation.setCurFrame(percent < 20 ? 3 : 0);
    }
}

void PlayState::advanceSongClock() {
    // Positions are in milliseconds. During the countdown the clock climbs from below zero, and
    // the song starts on the frame that reaches 0; until the countdown begins it stands still.
    if (startingSong) {
        if (!startedCountdown) return;
        Conductor::songPosition += FlxG::elapsed * 1000;
        if (Conductor::songPosition >= 0) startSong();
        return;
    }
    Conductor::songPosition += FlxG::elapsed * 1000;
    // The countdown ran on the frames' time, so the clock is ahead of the instrumental by the wait for
    // the device and the sound server: the first frame that hears it puts the clock on it.
    const auto& music = FlxG::sound.music;
    if (!instrumentalHeard_ && music && music->playing() && music->time > 0) {
        instrumentalHeard_ = true;
        resyncVocals();
    }
    // Reading the flag also clears it, so one request leads to one check.
    if (std::exchange(driftCheckDue_, false)) checkVocalDrift();
    if (paused) return;
    const int ticks = FlxG::game ? FlxG::game->ticks() : 0;
    // songTime runs on the game's ticks and is averaged with the song position whenever that has
    // changed: 1016 against 1000 becomes 1008, so the two stay close without a jump.
    songTime += ticks - previousFrameTime;
    previousFrameTime = ticks;
    if (Conductor::lastSongPos != Conductor::songPosition) {
        songTime = (songTime + Conductor::songPosition) / 2;
        Conductor::lastSongPos = Conductor::songPosition;
    }
}

// The camera turns to whoever sings this section.
void PlayState::followSinger() {
    if (!generatedMusic) return;
    // A section is 16 steps long, so step 35 falls in section 2. A null section leaves the camera
    // where it is.
    const haxe::Dynamic section = SONG["notes"][curStep / 16];
    if (section.isNull()) return;
    const bool playerSings = section["mustHitSection"].toBool();
    const bool tutorial = haxe::StringTools::toLowerCase(SONG["song"].toString()) == "tutorial";

    const auto dadMid = dad->getMidpoint();
    // The x test stands for "not there yet". For senpai the final x differs from the tested one,
    // so this block runs again on later frames; whatever is added here must bear repeating.
    if (camFollow->x != dadMid.x + 150 && !playerSings) {
        camFollow->setPosition(dadMid.x + 150, dadMid.y - 100);
        if (dad->curCharacter == "mom") camFollow->y = dadMid.y;
        if (dad->curCharacter == "senpai" || dad->curCharacter == "senpai-angry") {
            camFollow->y = dadMid.y - 430;
            camFollow->x = dadMid.x - 100;
        }
        if (dad->curCharacter == "mom") vocals->volume = 1;
        if (tutorial) tweenCamIn();
    }

    const auto bfMid = boyfriend->getMidpoint();
    if (playerSings && camFollow->x != bfMid.x - 100) {
        camFollow->setPosition(bfMid.x - 100, bfMid.y - 100);
        if (curStage == "limo") camFollow->x = bfMid.x - 300;
        if (curStage == "mall") camFollow->y = bfMid.y - 200;
        if (curStage == "school" || curStage == "schoolEvil") {
            camFollow->x = bfMid.x - 200;
            camFollow->y = bfMid.y - 200;
        }
        // Four steps make one beat, turned from milliseconds into seconds: a stepCrochet of 150
        // gives 0.6.
        if (tutorial)
            FlxTween::tween(FlxG::camera, {{"zoom", 1}}, Conductor::stepCrochet * 4 / 1000,
                            TweenSettings::of(FlxEase::elasticInOut));
    }
}

void PlayState::decayZoom() {
    if (!camZooming) return;
    // Each frame keeps 95 percent of the distance: with a resting zoom of 0.9, 1.05 becomes
    // 1.0425. The HUD returns to 1 on every stage.
    FlxG::camera->zoom = defaultCamZoom + (FlxG::camera->zoom - defaultCamZoom) * 0.95;
    camHUD->zoom = 1 + (camHUD->zoom - 1) * 0.95;
}

void PlayState::songBeatReactions() {
    // These tests hold on every frame of the beat, so the branches only assign values and can
    // repeat without adding up.
    if (curSong == "Fresh") {
        if (curBeat == 16) {
            camZooming = true;
            gfSpeed = 2;
        } else if (curBeat == 48 || curBeat == 112) {
            gfSpeed = 1;
        } else if (curBeat == 80) {
            gfSpeed = 2;
        }
    }
    // This comes after followSinger, so the mute wins over the volume set there.
    if (curSong == "Razozor" && curBeat >= 128 && curBeat <= 130) vocals->volume = 0;
}

void PlayState::gameOver() {
    // Unlike a pause, this also stops drawing the state. The vocals and instrumental are stopped
    // by hand, because halting a state's updates does not silence its sounds.
    boyfriend->stunned = true;
    persistentUpdate = false;
    persistentDraw = false;
    paused = true;
    vocals->stop();
    if (FlxG::sound.music) FlxG::sound.music->stop();
    FlxG::camera->shake(0.08, 0.1, nullptr, true, flixel::util::FlxAxes::XY);
    if (haxe::StringTools::toLowerCase(SONG["song"].toString()) == "tutorial")
        TRACE("[Corvanta] how tf did you die on tutorial");
    const auto position = boyfriend->getScreenPosition();
    openSubState(std::make_shared<GameOverSubstate>(position.x, position.y));
    Discord::DiscordClient::changePresence("Game Over - " + detailsText,
                                           "Score: " + std::to_string(songScore), iconRPC);
}

void PlayState::moveStrumLine() {
    if (ModCharts::autoStrum && startedCountdown && !inCutscene) {
        // An index out of range or an empty slot leaves the strum line where it was.
        const int index = haxe::Std::toInt(ModCharts::autoStrumNum);
        if (index >= 0 && index < strumLineNotes->length() && strumLineNotes->members[index])
            strumLine->y = strumLineNotes->members[static_cast<std::size_t>(index)]->y;
    }
    // Receptors 0 to 3 follow the opponent's switch and those from 4 on the player's; with the
    // flag off their visibility is left alone.
    if (ModCharts::updateNoteVisibilty)
        for (int i = 0; i < strumLineNotes->length(); ++i)
            if (const auto& receptor = strumLineNotes->members[static_cast<std::size_t>(i)])
                receptor->visible = i >= 4 ? ModCharts::bfNotesVisible : ModCharts::dadNotesVisible;
}
