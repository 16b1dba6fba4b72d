// Song play's judging: the player's presses and holds against the notes in their window, the rating and
// score of a hit, misses and the stun, health and combo.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "Controls.h"
#include "Note.h"
#include "Paths.h"
#include "PlayState.h"
#include "TweenSettings.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/tweens/FlxTween.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::tweens::FlxTween;

namespace {

using Lanes = std::array<bool, 4>;

// goodNoteHit looks for the exact combo here. That is enough because a hit raises combo by one and
// a miss sets it back to 0, so a streak cannot jump over an entry.
constexpr std::array<int, 5> kCheerCombos = {10, 50, 100, 200, 300};

// A lane outside 0 to 3 is never pressed.
bool inLane(const Lanes& lanes, int lane) {
    // The isLane test has to come first: it stops a negative or too large lane from becoming an
    // array index.
    return Note::isLane(lane) && lanes[static_cast<std::size_t>(lane)];
}

bool any(const Lanes& lanes) {
    return std::find(lanes.begin(), lanes.end(), true) != lanes.end();
}

// Earlier notes first; notes less than a whole millisecond apart count as one time, in the order found.
void sortByTime(std::vector<std::shared_ptr<Note>>& candidates) {
    // An insertion sort that swaps neighbours only while the later one is earlier in time, so
    // notes counted as simultaneous keep the order they had in the group.
    for (std::size_t i = 1; i < candidates.size(); ++i)
        for (std::size_t j = i; j > 0; --j) {
            // The cast cuts toward zero. For 1000.0 followed by 999.4 the difference -0.6 becomes
            // 0 and the pair stays; for 1000.0 followed by 998.5 it becomes -1 and the pair is
            // swapped.
            if (static_cast<long long>(candidates[j]->strumTime - candidates[j - 1]->strumTime) >= 0) break;
            std::swap(candidates[j], candidates[j - 1]);
        }
}

}  // namespace

// The limits are tested from the widest down, and a distance exactly on a limit gets the better
// rating. With a window of 100 ms, 91 gives "shit", 90 gives "bad", 75 gives "good" and 20 gives
// "sick".
PlayState::Rating PlayState::rateHit(double distance) {
    const double window = Conductor::safeZoneOffset;
    if (distance > window * 0.9) return {"shit", 50};
    if (distance > window * 0.75) return {"bad", 100};
    if (distance > window * 0.2) return {"good", 200};
    return {"sick", 500};
}

void PlayState::keyShit() {
    Controls& input = controls();
    const Lanes held = {input.LEFT(), input.DOWN(), input.UP(), input.RIGHT()};
    const Lanes pressed = {input.LEFT_P(), input.DOWN_P(), input.UP_P(), input.RIGHT_P()};
    const Lanes released = {input.LEFT_R(), input.DOWN_R(), input.UP_R(), input.RIGHT_R()};

    if (any(pressed) && !boyfriend->stunned && generatedMusic) judgePresses(pressed);
    if (any(held) && !boyfriend->stunned && generatedMusic) judgeHolds(held);

    // stepCrochet is in milliseconds and the factor 0.001 turns it into seconds: at 150 ms a step,
    // a sing pose must have lasted more than 0.6 s before the idle pose may replace it. Miss poses
    // are left alone by the test below.
    const bool restedLongEnough = boyfriend->holdTimer > Conductor::stepCrochet * 4 * 0.001;
    const std::string pose = boyfriend->animation.name();
    if (restedLongEnough && !any(held) && pose.starts_with("sing") && !pose.ends_with("miss"))
        boyfriend->playAnim("idle");

    // This comes after the judging, so a receptor that goodNoteHit has just set to "confirm" is
    // not overwritten with "pressed".
    showReceptorFeedback(pressed, released);
}

// Expects at least one pressed lane. The notes within reach are sorted by time, and the first two
// decide the case: a lone note, a chord, two notes in one lane, or notes at different times in
// different lanes.
void PlayState::judgePresses(const Lanes& pressed) {
    boyfriend->holdTimer = 0;

    // The candidates are gathered before any is judged, because goodNoteHit passes a hit note to
    // removeNote, which should not happen while the group is being walked. The shared pointers
    // also keep each note alive until the loop ends.
    std::vector<std::shared_ptr<Note>> possibleNotes;
    std::vector<int> ignoreList;
    notes->forEachAlive([&](const std::shared_ptr<Note>& note) {
        if (note->canBeHit && note->mustPress && !note->tooLate && !note->wasGoodHit) {
            possibleNotes.push_back(note);
            ignoreList.push_back(note->noteData);
        }
    });
    sortByTime(possibleNotes);

    // With no note in reach, each pressed lane costs a miss.
    if (possibleNotes.empty()) {
        badNoteCheck();
        return;
    }
    const auto& first = possibleNotes[0];
    if (possibleNotes.size() == 1) {
        noteCheck(inLane(pressed, first->noteData), first);
    } else if (first->strumTime == possibleNotes[1]->strumTime) {
        // A chord: every pressed lane of it is hit; a wrong press counts only when no lane of it was pressed.
        for (const auto& candidate : possibleNotes) {
            if (inLane(pressed, candidate->noteData)) {
                goodNoteHit(candidate);
                continue;
            }
            // With a chord on lanes 0 and 2 and only lane 0 pressed, lane 0 is hit, and lane 2
            // stays unhit without a penalty for this press.
            const bool chordPressed = std::any_of(ignoreList.begin(), ignoreList.end(),
                                                  [&](int lane) { return inLane(pressed, lane); });
            if (!chordPressed) badNoteCheck();
        }
    } else if (first->noteData == possibleNotes[1]->noteData) {
        // Only the earlier of two notes in one lane is judged, so a single press cannot use up
        // both.
        noteCheck(inLane(pressed, first->noteData), first);
    } else {
        for (const auto& candidate : possibleNotes) noteCheck(inLane(pressed, candidate->noteData), candidate);
    }
}

// Runs on every frame a key is down. Calling goodNoteHit inside the walk works because it does not
// remove hold pieces, the only notes passed to it here.
void PlayState::judgeHolds(const Lanes& held) {
    notes->forEachAlive([&](const std::shared_ptr<Note>& note) {
        if (note->canBeHit && note->mustPress && note->isSustainNote && inLane(held, note->noteData))
            goodNoteHit(note);
    });
}

void PlayState::showReceptorFeedback(const Lanes& pressed, const Lanes& released) {
    playerStrums->forEach([&](const std::shared_ptr<FlxSprite>& spr) {
        if (inLane(pressed, spr->ID) && spr->animation.name() != "confirm") spr->animation.play("pressed");
        if (inLane(released, spr->ID)) spr->animation.play("static");
        // Repeated for every receptor on each call, whether or not its animation has just changed.
        centerReceptorOffsets(*spr);
    });
}

void PlayState::noteCheck(bool keyP, const std::shared_ptr<Note>& note) {
    songNotesHit += 1;
    if (keyP)
        goodNoteHit(note);
    else
        badNoteCheck();
}

// Reads the presses afresh instead of taking them as an argument. Two lanes pressed in this frame
// give two misses, and none pressed gives none.
void PlayState::badNoteCheck() {
    Controls& input = controls();
    const Lanes pressed = {input.LEFT_P(), input.DOWN_P(), input.UP_P(), input.RIGHT_P()};
    for (int lane = 0; lane < 4; ++lane)
        if (pressed[static_cast<std::size_t>(lane)]) noteMiss(lane);
}

void PlayState::noteMiss(int direction) {
    songNotesMissed += 1;
    // While stunned, a miss is still counted above but costs no health, score or combo.
    if (boyfriend->stunned) return;
    health -= 0.04;
    // Must be tested before combo is reset below, since it asks how long the broken streak was.
    if (combo > 5 && gf->animOffsets.count("sad") != 0) gf->playAnim("sad");
    songScore -= 10;
    combo = 0;
    missEffects(direction);
}

void PlayState::goodNoteHit(const std::shared_ptr<Note>& note) {
    // Hold pieces stay in the group after being hit and judgeHolds meets them again, so this guard
    // lets each one count once.
    if (note->wasGoodHit) return;
    if (!note->isSustainNote) {
        // Called before combo grows, so the digits show the streak before this hit: the first hit
        // after a miss shows 000. Hold pieces skip both the rating and the combo but still give
        // health.
        popUpScore(note->strumTime);
        combo += 1;
    }
    health += note->noteData < 0 ? 0.004 : 0.023;
    if (std::find(kCheerCombos.begin(), kCheerCombos.end(), combo) != kCheerCombos.end())
        gf->playAnim("cheer", true);
    if (Note::isLane(note->noteData))
        boyfriend->playAnim(std::string("sing") + Note::directionOf(note->noteData), true);

    const int lane = std::abs(note->noteData);
    playerStrums->forEach([&](const std::shared_ptr<FlxSprite>& spr) {
        if (spr->ID == lane) spr->animation.play("confirm", true);
    });

    note->wasGoodHit = true;
    vocals->volume = 1;
    if (!note->isSustainNote) removeNote(note);
}

void PlayState::popUpScore(double strumtime) {
    // The absolute value rates early and late hits alike: a note at 1000 ms hit at 970 or 1030 has
    // a distance of 30.
    const double noteDiff = std::abs(strumtime - Conductor::songPosition);
    vocals->volume = 1;
    const Rating rating = rateHit(noteDiff);
    songScore += rating.points;
    showRatingSprites(rating);
    curSection += 1;
}

std::string PlayState::ratingPicture(const std::string& name) const {
    // On any stage whose name begins with "school", "sick" becomes "weeb/pixelUI/sick-pixel".
    return curStage.starts_with("school") ? "weeb/pixelUI/" + name + "-pixel" : name;
}

// The rating word falling away, with the combo's three digits when the combo is worth showing.
void PlayState::showRatingSprites(const Rating& rating) {
    const bool pixel = curStage.starts_with("school");
    const double anchor = FlxG::width * 0.55;

    const auto ratingSprite = std::make_shared<FlxSprite>();
    ratingSprite->loadGraphic(Paths::image(ratingPicture(rating.name)));
    // Centring matters for the height only, as x is replaced on the next line.
    ratingSprite->screenCenter();
    ratingSprite->x = anchor - 40;
    ratingSprite->y -= 60;
    ratingSprite->acceleration.y = 550;
    ratingSprite->velocity.y -= FlxG::random.int_(140, 175);
    ratingSprite->velocity.x -= FlxG::random.int_(0, 10);
    add(ratingSprite);
    if (pixel) {
        ratingSprite->setGraphicSize(static_cast<int>(ratingSprite->width * daPixelZoom * 0.7));
    } else {
        ratingSprite->setGraphicSize(static_cast<int>(ratingSprite->width * 0.7));
        ratingSprite->antialiasing = true;
    }
    // Follows the resize so that the hitbox matches the new size.
    ratingSprite->updateHitbox();

    // There are pictures for 0 to 9 only: a combo of a thousand or more shows its last three digits.
    const int digits[3] = {(combo / 100) % 10, (combo % 100) / 10, combo % 10};
    for (int k = 0; k < 3; ++k) {
        const auto digitSprite = std::make_shared<FlxSprite>();
        digitSprite->loadGraphic(Paths::image(ratingPicture("num" + std::to_string(digits[k]))));
        digitSprite->screenCenter();
        digitSprite->x = anchor + 43 * k - 90;
        digitSprite->y += 80;
        if (pixel) {
            digitSprite->setGraphicSize(static_cast<int>(digitSprite->width * daPixelZoom));
        } else {
            digitSprite->antialiasing = true;
            digitSprite->setGraphicSize(static_cast<int>(digitSprite->width * 0.5));
        }
        digitSprite->updateHitbox();
        digitSprite->acceleration.y = FlxG::random.int_(200, 300);
        digitSprite->velocity.y -= FlxG::random.int_(140, 160);
        digitSprite->velocity.x = FlxG::random.float_(-5, 5);
        // A combo of 1 to 9 gets no digits on screen, though the sprites are still built and
        // tweened.
        if (combo >= 10 || combo == 0) add(digitSprite);
        // The callback's copy of the pointer keeps the digit alive until it is destroyed, even
        // when it was never added. At a crochet of 500 ms the digits' settings get 1.0, twice the
        // 0.5 given to the rating word.
        FlxTween::tween(digitSprite, {{"alpha", 0}}, 0.2,
                        TweenSettings::of(nullptr, Conductor::crochet * 0.002,
                                          [digitSprite](flixel::tweens::FlxTween&) { digitSprite->destroy(); }));
    }

    FlxTween::tween(
        ratingSprite, {{"alpha", 0}}, 0.2,
        TweenSettings::of(nullptr, Conductor::crochet * 0.001,
                          [ratingSprite](flixel::tweens::FlxTween&) { ratingSprite->destroy(); }));
}
