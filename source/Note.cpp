/*
 * Builds a note in one pass: position, graphics for the current stage, the lane's animation, then
 * the reshaping of hold pieces. The pixel and atlas loaders register the same animation names,
 * colour plus "Scroll", "hold" or "holdend", so the later steps need not know which one ran. A
 * hold takes shape across constructors, as each new piece alters the one before it. After that,
 * update only sets the judgement flags and the fading of missed notes.
 */
#include "Note.h"

#include <array>
#include <string>

#include "Conductor.h"
#include "Paths.h"
#include "PlayState.h"

namespace {

// The tables here are indexed by lane, so their order has to match the numbers from PURP_NOTE to
// RED_NOTE.
constexpr std::array<const char*, 4> kColors = {"purple", "blue", "green", "red"};
// Frame-name prefixes in the note atlas; "pruple" is how the atlas spells it.
constexpr std::array<const char*, 4> kScrollPrefixes = {"purple0", "blue0", "green0", "red0"};
constexpr std::array<const char*, 4> kHoldEndPrefixes = {"pruple end hold", "blue hold end", "green hold end",
                                                         "red hold end"};
constexpr std::array<const char*, 4> kHoldPrefixes = {"purple hold piece", "blue hold piece",
                                                      "green hold piece", "red hold piece"};

// The receptor atlas's prefixes per lane.
constexpr std::array<const char*, 4> kStaticPrefixes = {"arrowLEFT", "arrowDOWN", "arrowUP", "arrowRIGHT"};
constexpr std::array<const char*, 4> kPressPrefixes = {"left press", "down press", "up press", "right press"};
constexpr std::array<const char*, 4> kConfirmPrefixes = {"left confirm", "down confirm", "up confirm",
                                                         "right confirm"};

constexpr std::array<const char*, 4> kDirections = {"LEFT", "DOWN", "UP", "RIGHT"};

bool onPixelStage() {
    return PlayState::curStage == "school" || PlayState::curStage == "schoolEvil";
}

}  // namespace

bool Note::isLane(int lane) {
    return lane >= 0 && lane < 4;
}

const char* Note::colorOf(int lane) {
    return isLane(lane) ? kColors[static_cast<std::size_t>(lane)] : "";
}

const char* Note::directionOf(int lane) {
    return isLane(lane) ? kDirections[static_cast<std::size_t>(lane)] : "";
}

Note::Note(double strumTime, int noteData, Note* prevNote, bool sustainNote)
    : FlxSkewedSprite(0, 0),
      strumTime(strumTime),
      noteData(noteData),
      prevNote(prevNote ? prevNote : this),
      isSustainNote(sustainNote) {
    // Far above the screen until song play places it.
    x += 50;
    y -= 2000;

    const bool pixel = onPixelStage();
    if (pixel)
        loadPixelGraphics();
    else
        loadAtlasGraphics();

    // Lane 2 lands at 50 + 2 * 112 = 274. A note outside the lanes keeps x at 50 and plays no
    // animation.
    if (isLane(noteData)) {
        x += swagWidth * noteData;
        animation.play(std::string(colorOf(noteData)) + "Scroll");
    }
    // Needs the graphics loaded above, since it works from their width and animations.
    if (isSustainNote) becomeHoldPiece();
}

void Note::loadReceptorGraphics(flixel::FlxSprite& receptor, int lane,
                                const std::optional<std::string>& library) {
    receptor.setFrames(Paths::getSparrowAtlas("NOTE_assets", library));
    receptor.animation.addByPrefix("green", "arrowUP");
    receptor.animation.addByPrefix("blue", "arrowDOWN");
    receptor.animation.addByPrefix("purple", "arrowLEFT");
    receptor.animation.addByPrefix("red", "arrowRIGHT");
    receptor.antialiasing = true;
    receptor.setGraphicSize(static_cast<int>(receptor.width * 0.7));
    // A receptor outside the lanes still gets the atlas, the colour poses and the size, but none
    // of the three lane poses.
    if (!isLane(lane)) return;
    const auto i = static_cast<std::size_t>(lane);
    receptor.animation.addByPrefix("static", kStaticPrefixes[i]);
    // Not looped, so the press and confirm poses play once and hold their last frame.
    receptor.animation.addByPrefix("pressed", kPressPrefixes[i], 24, false);
    receptor.animation.addByPrefix("confirm", kConfirmPrefixes[i], 24, false);
}

void Note::loadPixelGraphics() {
    loadGraphic(Paths::image("weeb/pixelUI/arrows-pixels"), true, 17, 17);
    for (int lane = 0; lane < 4; ++lane) animation.add(std::string(colorOf(lane)) + "Scroll", {lane + 4});
    if (isSustainNote) {
        loadGraphic(Paths::image("weeb/pixelUI/arrowEnds"), true, 7, 6);
        for (int lane = 0; lane < 4; ++lane) {
            animation.add(std::string(colorOf(lane)) + "holdend", {lane + 4});
            animation.add(std::string(colorOf(lane)) + "hold", {lane});
        }
    }
    // Has to follow the last loadGraphic, because the width is that of the sheet now in use.
    setGraphicSize(static_cast<int>(width * PlayState::daPixelZoom));
    updateHitbox();
}

void Note::loadAtlasGraphics() {
    setFrames(Paths::getSparrowAtlas("NOTE_assets"));
    for (std::size_t lane = 0; lane < 4; ++lane) {
        const std::string color = kColors[lane];
        animation.addByPrefix(color + "Scroll", kScrollPrefixes[lane]);
        animation.addByPrefix(color + "holdend", kHoldEndPrefixes[lane]);
        animation.addByPrefix(color + "hold", kHoldPrefixes[lane]);
    }
    setGraphicSize(static_cast<int>(width * 0.7));
    updateHitbox();
    antialiasing = true;
}

void Note::becomeHoldPiece() {
    alpha = 0.6;
    // Moves to the centre of the arrow, switches to the narrower tail, then steps back by half the
    // new width. With an arrow 112 wide and a tail 36 wide, x shifts by 56 - 18 = 38. The
    // updateHitbox between the two moves is what brings in the new width.
    x += width / 2;
    if (isLane(noteData)) animation.play(std::string(colorOf(noteData)) + "holdend");
    updateHitbox();
    x -= width / 2;
    if (PlayState::curStage.starts_with("school")) x += 30;

    // Each piece starts as the tail's end, and the next piece turns it into a body, so only the
    // last one keeps the end cap. This relies on pieces being built in order. A head before the
    // first piece is left alone.
    if (prevNote->isSustainNote) {
        if (isLane(prevNote->noteData))
            prevNote->animation.play(std::string(colorOf(prevNote->noteData)) + "hold");
        // With a stepCrochet of 150 and a speed of 2 the factor is 1.5 * 1.5 * 2 = 4.5. It
        // multiplies the scale set by the loader, and the hitbox must be refreshed afterwards.
        prevNote->scale.y *= Conductor::stepCrochet / 100 * 1.5 * PlayState::SONG["speed"].toFloat();
        prevNote->updateHitbox();
    }
}

void Note::update(double elapsed) {
    FlxSkewedSprite::update(elapsed);
    const double position = Conductor::songPosition;
    const double window = Conductor::safeZoneOffset;
    if (mustPress) {
        // The window is lopsided: with an offset of 160 and the song at 1000, notes from 840 to
        // 1080 can be hit. Below 840 an unhit note becomes too late, and nothing here clears that
        // flag.
        canBeHit = strumTime >= position - window && strumTime <= position + window * 0.5;
        if (strumTime < position - window && !wasGoodHit) tooLate = true;
    } else {
        canBeHit = false;
        // The opponent's notes count as hit once their time has come.
        if (strumTime <= position) wasGoodHit = true;
    }
    // Only ever lowers alpha, so a note already fainter than 0.3 is not brightened.
    if (tooLate && alpha > 0.3) alpha = 0.3;
}
