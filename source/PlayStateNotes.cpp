// Song play's notes: the note list from the chart, the receptor rows, spawning, scrolling, the
// opponent's own notes and the notes that leave the screen unhit.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "Config.h"
#include "ModCharts.h"
#include "Note.h"
#include "Paths.h"
#include "PlayState.h"
#include "TweenSettings.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/math/FlxMath.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxTimer.h"
#include "haxe/Std.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;
using flixel::util::FlxTimer;

namespace {

// Songs that open a story week; their receptors appear without the fly-in.
constexpr std::array<const char*, 7> kWeekOpeners = {"razozor",       "tutorial", "spookeez", "pico",
                                                     "satin-panties", "cocoa",    "senpai"};
// A note enters the screen this long before its time.
constexpr double kSpawnLead = 1500;
// A hold is built piece by piece, one a step: at a tempo near the largest a chart can name a step is
// nanoseconds long, and an unbounded hold would build pieces without end. 4096 steps is over five
// minutes at 200 beats a minute.
constexpr double kMostHoldPieces = 4096;

bool pixelStage() {
    return PlayState::curStage == "school" || PlayState::curStage == "schoolEvil";
}

// The singing animation of a lane, "" outside lanes 0 to 3.
std::string singAnimation(int lane, const std::string& suffix = "") {
    return Note::isLane(lane) ? std::string("sing") + Note::directionOf(lane) + suffix : "";
}

}  // namespace

// Builds every note of the chart up front into unspawnNotes, sorted by time, for spawnNextNote to
// hand out during play. The tempo is set first because addChartNote cuts holds into pieces of one
// Conductor step.
void PlayState::generateSong(const std::string&) {
    const haxe::Dynamic songData = SONG;
    Conductor::changeBPM(songData["bpm"].toInt());
    curSong = songData["song"].toString();

    // The sound object is made even when the chart has no voices, so code that pauses it or sets
    // its volume always has one to work on.
    vocals = std::make_shared<flixel::sound::FlxSound>();
    if (songData["needsVoices"].toBool()) vocals->loadEmbedded(Paths::voices(curSong));
    FlxG::sound.list.add(vocals);

    notes = std::make_shared<flixel::FlxTypedGroup<Note>>();
    add(notes);

    const double lastAllowedTime = songEndTime();
    const haxe::Dynamic sections = songData["notes"];
    for (int s = 0; s < sections.length(); ++s) {
        const haxe::Dynamic section = sections[s];
        const haxe::Dynamic entries = section["sectionNotes"];
        for (int n = 0; n < entries.length(); ++n) addChartNote(section, entries[n], lastAllowedTime);
    }

    // Sorting waits until all notes are built, because buildNote takes the last entry of the list
    // as the previous note. Being stable, it keeps notes of equal time in the order they were
    // built.
    std::stable_sort(unspawnNotes.begin(), unspawnNotes.end(),
                     [](const auto& a, const auto& b) { return sortByShit(a, b) < 0; });
    generatedMusic = true;
}

// A hold cannot outlast the instrumental; a chart without one counts the length of its sections.
double PlayState::songEndTime() const {
    const auto inst = openfl::utils::Assets::getSound(Paths::inst(SONG["song"].toString()));
    if (inst && inst->length() > 0) return inst->length();
    double tempo = SONG["bpm"].toFloat();
    double time = 0;
    const haxe::Dynamic sections = SONG["notes"];
    for (int s = 0; s < sections.length(); ++s) {
        const haxe::Dynamic section = sections[s];
        if (section["changeBPM"].toBool() && section["bpm"].toFloat() > 0) tempo = section["bpm"].toFloat();
        // A tempo change stays in force for the sections after it. At 120 beats a minute a step is
        // 60000 / 120 / 4 = 125 ms, so a section of 16 steps adds 2000 ms. A negative step count
        // adds nothing.
        if (tempo > 0) time += std::max(0, section["lengthInSteps"].toInt()) * (60000 / tempo / 4);
    }
    return time;
}

// Turns one chart entry (time, lane, length) into a head note and its hold pieces. Lanes 0 to 3
// belong to the side the section names and higher ones to the other side: lane 6 in a
// mustHitSection becomes direction 2 for the opponent.
void PlayState::addChartNote(const haxe::Dynamic& section, const haxe::Dynamic& entry,
                             double lastAllowedTime) {
    const double time = entry[0].toFloat();
    const double lane = entry[1].toFloat();
    const double length = entry[2].toFloat();
    const int direction = haxe::Std::toInt(std::fmod(lane, 4));
    bool playerSide = section["mustHitSection"].toBool();
    if (lane > 3) playerSide = !playerSide;

    const auto head = buildNote(time, direction, false);
    head->sustainLength = length;

    const double step = Conductor::stepCrochet;
    const double fitting = std::floor((lastAllowedTime - time) / step);
    // The smallest of three limits wins: the steps in the hold, the steps left before the song
    // ends, and the cap. With a step of 100 ms, a 450 ms hold at 1000 gets 4 pieces, at 1100,
    // 1200, 1300 and 1400. A head past the end gets none.
    const double pieces = std::min({std::floor(length / step), std::max(0.0, fitting), kMostHoldPieces});
    for (int k = 0; k < pieces; ++k) {
        const auto piece = buildNote(time + step * k + step, direction, true);
        piece->mustPress = playerSide;
        // The player's notes move half a screen to the right, the same shift buildReceptor gives
        // the player's receptors.
        if (piece->mustPress) piece->x += FlxG::width / 2.0;
    }

    head->mustPress = playerSide;
    if (head->mustPress) head->x += FlxG::width / 2.0;
}

// Each note is linked to the one built just before it, so a hold's pieces must be built right
// after their head, in order. The link is passed as a raw pointer; builtNotes_ keeps its own
// reference to the note, which therefore outlives its place in unspawnNotes.
std::shared_ptr<Note> PlayState::buildNote(double time, int lane, bool sustain) {
    Note* previous = unspawnNotes.empty() ? nullptr : unspawnNotes.back().get();
    auto note = std::make_shared<Note>(time, lane, previous, sustain);
    note->scrollFactor.set(0, 0);
    builtNotes_.push_back(note);
    unspawnNotes.push_back(note);
    return note;
}

// By time; a note whose time is no number sorts last, so it never holds up the ones after it.
int PlayState::sortByShit(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
    const bool aLost = std::isnan(a->strumTime);
    const bool bLost = std::isnan(b->strumTime);
    if (aLost || bLost) return aLost == bLost ? 0 : (aLost ? 1 : -1);
    if (a->strumTime < b->strumTime) return -1;
    if (a->strumTime > b->strumTime) return 1;
    return 0;
}

// Must run for player 0 first and then for player 1: strumLineNotes then holds the opponent's
// lanes at 0 to 3 and the player's at 4 to 7, the order stickToReceptor counts on.
void PlayState::generateStaticArrows(int player) {
    for (int i = 0; i < 4; ++i) {
        const auto receptor = buildReceptor(i, player);
        strumLineNotes->add(receptor);
        ModCharts::quickSpin(receptor);
    }
    // Goes over the whole list each time, so the second call checks the opponent's row again too.
    // It only hides receptors and never shows one.
    for (int j = 0; j < strumLineNotes->length(); ++j) {
        const auto& member = strumLineNotes->members[static_cast<std::size_t>(j)];
        if (!member) continue;
        const bool hidden = player == 1 && j >= 4 ? !ModCharts::bfNotesVisible : !ModCharts::dadNotesVisible;
        if (hidden) member->visible = false;
    }
}

std::shared_ptr<FlxSprite> PlayState::buildReceptor(int lane, int player) {
    const auto receptor = std::make_shared<FlxSprite>(0, strumLine->y);
    if (pixelStage()) {
        receptor->loadGraphic(Paths::image("weeb/pixelUI/arrows-pixels"), true, 17, 17);
        receptor->animation.add("green", {6});
        receptor->animation.add("red", {7});
        receptor->animation.add("blue", {5});
        receptor->animation.add("purplel", {4});
        receptor->setGraphicSize(static_cast<int>(receptor->width * daPixelZoom));
        receptor->updateHitbox();
        receptor->antialiasing = false;
        receptor->animation.add("static", {lane});
        // Frames are picked by lane: lane 2 stands on frame 2, is pressed with 6 and 10, and
        // lights up with 14 and 18.
        receptor->animation.add("pressed", {4 + lane, 8 + lane}, 12, false);
        receptor->animation.add("confirm", {12 + lane, 16 + lane}, 24, false);
    } else {
        Note::loadReceptorGraphics(*receptor, lane);
    }
    receptor->x += Note::swagWidth * lane;
    receptor->updateHitbox();
    receptor->scrollFactor.set(0, 0);

    const bool weekOpener =
        std::find(kWeekOpeners.begin(), kWeekOpeners.end(), curSong) != kWeekOpeners.end();
    if (!(isStoryMode && !weekOpener)) {
        receptor->y -= 20;
        receptor->alpha = 0;
        // The receptor starts 20 px higher and transparent, then settles at its own height. The
        // lanes follow one another, with delays of 0.5, 0.7, 0.9 and 1.1 seconds. Only y and alpha
        // are tweened, so the x changes below do not disturb it.
        FlxTween::tween(receptor, {{"y", receptor->y + 20}, {"alpha", 1}}, 1,
                        TweenSettings::of(FlxEase::smoothStepInOut, 0.5 + 0.2 * lane));
    }

    // The ID is how opponentPlays and refreshOpponentReceptors find the receptor of a lane.
    receptor->ID = lane;
    (player == 1 ? playerStrums : player2Strums)->add(receptor);
    receptor->animation.play("static");
    receptor->x += 50;
    receptor->x += FlxG::width / 2.0 * player;
    return receptor;
}

// Keeps an opponent's receptor lit for as long as its note lasts. strumming2 marks the lanes with
// a running hold, and refreshOpponentReceptors lights those again each frame. Hold pieces start no
// timer of their own, as the head's timer covers the whole length.
void PlayState::sustain2(int strum, const std::shared_ptr<FlxSprite>& spr,
                         const std::shared_ptr<Note>& note) {
    if (!Note::isLane(strum)) return;
    const auto lane = static_cast<std::size_t>(strum);
    if (note->sustainLength > 0) strumming2[lane] = true;
    if (note->isSustainNote) return;

    // Beats in the hold times seconds per beat, plus a small margin: at 120 beats a minute, 1000
    // ms is 2 beats of 0.5 s, so 1.1 seconds. A plain note gets 0.2.
    const double seconds =
        note->sustainLength == 0
            ? 0.2
            : note->sustainLength / Conductor::crochet * (1 / (Conductor::bpm / 60.0)) + 0.1;
    const double length = note->sustainLength;
    const auto screen = weakSelf();
    const std::weak_ptr<FlxSprite> receptor = spr;
    std::make_shared<FlxTimer>()->start(seconds, [screen, receptor, lane, length](FlxTimer&) {
        const auto self = screen.lock();
        const auto arrow = receptor.lock();
        if (!self || !arrow) return;
        // A plain note's timer puts the light out only if no hold is running in the lane. A hold's
        // timer ends the hold as well.
        if (!self->strumming2[lane]) {
            arrow->animation.play("static", true);
        } else if (length > 0) {
            self->strumming2[lane] = false;
            arrow->animation.play("static", true);
        }
    });
}

// Looks only at the front of the list, so it depends on the sorting in generateSong, and it
// releases at most one note a call. A note at 5000 ms enters once the song is past 3500.
void PlayState::spawnNextNote() {
    if (unspawnNotes.empty()) return;
    if (unspawnNotes.front()->strumTime - Conductor::songPosition < kSpawnLead) {
        notes->add(unspawnNotes.front());
        unspawnNotes.pop_front();
    }
}

void PlayState::updateNotes() {
    bool anyNote = false;
    notes->forEachAlive([this, &anyNote](const std::shared_ptr<Note>& note) {
        anyNote = true;
        if (ModCharts::stickNotes) stickToReceptor(*note);

        if (note->y > FlxG::height) {
            note->active = false;
            note->visible = false;
        } else {
            note->visible = note->mustPress ? ModCharts::bfNotesVisible : ModCharts::dadNotesVisible;
            note->active = true;
        }

        const double speed = flixel::math::FlxMath::roundDecimal(SONG["speed"].toFloat(), 2);
        // The height is worked out afresh from the song's position, so no error builds up from
        // frame to frame. At speed 2, a note 1000 ms ahead stands 0.45 x 2 x 1000 = 900 px below
        // the strum line and meets it exactly on time.
        note->y = strumLine->y - (Conductor::songPosition - note->strumTime) * (0.45 * speed);
        clipHold(*note);

        if (!note->mustPress && note->wasGoodHit) opponentPlays(note);
        if (note->y < -note->height) noteLeftScreen(note);
    });
    // Once a frame, after every note has played: refreshing after each one changed nothing more.
    if (anyNote) refreshOpponentReceptors();
}

void PlayState::stickToReceptor(Note& note) {
    if (curBeat > 128 && curBeat < 158) {
        // isFading lets the endless fade start once per note instead of once per frame. It covers
        // beats 129 to 157 and is cleared outside them.
        if (!note.isFading) {
            ModCharts::fadeInOutLoop(std::static_pointer_cast<FlxSprite>(note.shared_from_this()));
            note.isFading = true;
        }
    } else {
        note.isFading = false;
    }
    if ((!ModCharts::dadNotesVisible && !note.mustPress) || (!ModCharts::bfNotesVisible && note.mustPress))
        note.visible = false;
    // Player notes look 4 places further on: lane 2 follows receptor 6. A note without a receptor
    // in the list keeps its own x.
    const int index = note.noteData + (note.mustPress ? 4 : 0);
    if (note.noteData >= 0 && index < strumLineNotes->length()) {
        const auto& receptor = strumLineNotes->members[static_cast<std::size_t>(index)];
        if (receptor) note.x = receptor->x;
    }
}

// The part of a hold piece above the receptors' centre is cut away once it is being played.
void PlayState::clipHold(Note& note) const {
    const double centre = strumLine->y + Note::swagWidth / 2;
    if (!note.isSustainNote || note.y + note.offset.y > centre) return;
    // Opponent pieces are always cut. A player's piece is cut once it is hit, or when the note
    // before it was hit and this one can no longer be. addChartNote builds the head first, so
    // there is a previous note to ask.
    if (!(!note.mustPress || note.wasGoodHit || (note.prevNote->wasGoodHit && !note.canBeHit))) return;
    // The clip rectangle is in unscaled frame pixels, hence the division: with the centre at 100,
    // the piece at 40 and a scale of 1.5, the top 60 / 1.5 = 40 pixels go.
    const double cut = (centre - note.y) / note.scale.y;
    note.clipRect = flixel::math::FlxRect(0, cut, note.width * 2, note.height * 2 - cut);
}

void PlayState::opponentPlays(const std::shared_ptr<Note>& note) {
    if (SONG["song"].toString() != "Tutorial") camZooming = true;

    // Sixteen steps are taken as one section, so step 35 reads section 2.
    const haxe::Dynamic section = SONG["notes"][static_cast<int>(std::floor(curStep / 16.0))];
    const std::string suffix = section["altAnim"].toBool() ? "-alt" : "";
    const int lane = std::abs(note->noteData);
    if (Note::isLane(lane)) dad->playAnim(singAnimation(lane, suffix), true);

    player2Strums->forEach([&](const std::shared_ptr<FlxSprite>& spr) {
        if (spr->ID != lane) return;
        spr->animation.play("confirm");
        sustain2(spr->ID, spr, note);
    });

    dad->holdTimer = 0;
    // A miss mutes the vocals in noteLeftScreen; the opponent's next note makes them heard again.
    if (SONG["needsVoices"].toBool()) vocals->volume = 1;
    removeNote(note);
}

void PlayState::refreshOpponentReceptors() {
    player2Strums->forEach([&](const std::shared_ptr<FlxSprite>& spr) {
        if (Note::isLane(spr->ID) && strumming2[static_cast<std::size_t>(spr->ID)])
            spr->animation.play("confirm");
        centerReceptorOffsets(*spr);
    });
}

// A lit receptor's bigger frame sits 13 px up and left, so its arrow stays in place.
void PlayState::centerReceptorOffsets(FlxSprite& receptor) {
    // centerOffsets sets the offsets anew from the current frame, so the 13 px below are taken off
    // once and do not add up over the frames.
    receptor.centerOffsets();
    if (receptor.animation.name() == "confirm" && !curStage.starts_with("school")) {
        receptor.offset.x -= 13;
        receptor.offset.y -= 13;
    }
}

void PlayState::noteLeftScreen(const std::shared_ptr<Note>& note) {
    // A note that was hit in time is just removed here. After the song has ended, leftover notes
    // cost neither health nor accuracy.
    if ((note->tooLate || !note->wasGoodHit) && !endingSong) {
        health -= 0.0475;
        vocals->volume = 0;
        missEffects(note->noteData);
        // Feeds the accuracy in presenceState: 90 hit and 10 missed give 90%.
        songNotesMissed += 1;
    }
    note->active = false;
    note->visible = false;
    removeNote(note);
}

// The sound, the stun, the miss pose and the shake of a miss.
void PlayState::missEffects(int direction) {
    const std::string sound = Paths::soundRandom("missnote", 1, 3);
    FlxG::sound.play(sound, FlxG::random.float_(0.1, 0.2));
    boyfriend->stunned = true;
    const std::weak_ptr<Boyfriend> player = boyfriend;
    // The stun lasts 5 / 60, about 0.083 seconds. The timer holds the player weakly, as the screen
    // may be gone by then.
    std::make_shared<FlxTimer>()->start(5.0 / 60, [player](FlxTimer&) {
        if (const auto bf = player.lock()) bf->stunned = false;
    });
    // The sound and the stun come with any miss; the pose and the shake need a real lane.
    if (!Note::isLane(direction)) return;
    boyfriend->playAnim(singAnimation(direction, "miss"), true);
    if (Config::MISSFX) {
        // The two outer lanes shake the camera sideways, the two middle ones up and down.
        const bool sideways = direction == 0 || direction == 3;
        FlxG::camera->shake(Config::MISSINTENSITY, 0.1, nullptr, true,
                            sideways ? flixel::util::FlxAxes::X : flixel::util::FlxAxes::Y);
    }
}

// Passing true closes the gap in the group, which would otherwise keep an empty slot for each note
// played. The object itself stays in builtNotes_, so the next hold piece can still ask whether
// this one was hit.
void PlayState::removeNote(const std::shared_ptr<Note>& note) {
    note->kill();
    notes->remove(note, true);
    note->destroy();
}
