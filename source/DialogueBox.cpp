/*
 * Runs a typed dialogue for the songs listed in schoolBoxes: it tints the screen, opens a box,
 * types one line at a time, then fades out and calls finishThing. The constructor builds the
 * pieces; for a song not in the table it stops after the tint and a bare box, and update then
 * leaves the dialogue steps out. Otherwise update waits for the opening animation, starts the
 * first line and moves on at key presses. Delayed steps are kept in timers_ so that they can be
 * cancelled together.
 */
#include "DialogueBox.h"

#include "Paths.h"
#include "PlayState.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "haxe/StringTools.h"

namespace {

struct SchoolBox {
    const char* song;
    const char* atlas;
    const char* prefix;
    int openFrame;  // the frame of the opening that stays once open
};

constexpr SchoolBox schoolBoxes[] = {
    {"senpai", "weeb/pixelUI/dialogueBox-pixel", "Text Box Appear", 4},
    {"roses", "weeb/pixelUI/dialogueBox-senpaiMad", "SENPAI ANGRY IMPACT SPEECH", 4},
    {"thorns", "weeb/pixelUI/dialogueBox-evil", "Spirit Textbox spawn", 11},
};

constexpr const char* pixelFont = "Pixel Arial 11 Bold";
constexpr double tintAlpha = 0.7;
constexpr int fadeSteps = 5;

// Lower case matches the spelling in schoolBoxes and in the comparisons below, so a chart that
// says "Senpai" is found as "senpai".
std::string songName() {
    const auto& song = PlayState::SONG;
    if (song.isNull() || !song["song"].isString()) return "";
    return haxe::StringTools::toLowerCase(song["song"].toString());
}

const SchoolBox* schoolBoxOf(const std::string& song) {
    for (const auto& school : schoolBoxes)
        if (song == school.song) return &school;
    return nullptr;
}

void startMusic(const std::string& key) {
    // Playback starts silent so that the fade can raise the volume from 0 to 0.8 within a second.
    flixel::FlxG::sound.playMusic(Paths::music(key), 0);
    if (flixel::FlxG::sound.music) flixel::FlxG::sound.music->fadeIn(1, 0, 0.8);
}

// Enlarged like the rest of the pixel art, a little under the full zoom.
void enlarge(flixel::FlxSprite& sprite) {
    sprite.setGraphicSize(static_cast<int>(sprite.width * PlayState::daPixelZoom * 0.9));
    // setGraphicSize changes only the scale. This brings width and height into line with it, which
    // the later screenCenter calls depend on.
    sprite.updateHitbox();
}

}  // namespace

DialogueBox::DialogueBox(bool, std::vector<std::string> lines) : song_(songName()) {
    if (song_ == "senpai") startMusic("Lunchbox");
    if (song_ == "thorns") startMusic("LunchboxScary");
    fadeInTint();
    box = std::make_shared<flixel::FlxSprite>(-20, 45);
    const bool school = makeBox();
    dialogueList = std::move(lines);
    if (!school) return;
    // Sprites draw in the order they are added, so the portraits go in before the box to stand
    // behind it, and the text comes last to lie on top.
    makePortraits();
    box->animation.play("normalOpen");
    enlarge(*box);
    add(box);
    box->screenCenter(flixel::util::FlxAxes::X);
    portraitLeft->screenCenter(flixel::util::FlxAxes::X);
    handSelect = std::make_shared<flixel::FlxSprite>(flixel::FlxG::width * 0.9, flixel::FlxG::height * 0.9);
    handSelect->loadGraphic(Paths::image("weeb/pixelUI/hand_textbox"));
    add(handSelect);
    makeText();
}

DialogueBox::~DialogueBox() {
    cancelTimers();
}

void DialogueBox::destroy() {
    cancelTimers();
    FlxTypedSpriteGroup::destroy();
}

void DialogueBox::startTimer(double seconds, int loops, std::function<void()> step) {
    auto timer = std::make_shared<flixel::util::FlxTimer>();
    timer->start(
        seconds, [step = std::move(step)](flixel::util::FlxTimer&) { step(); }, loops);
    timers_.push_back(timer);
}

// The timer steps hold a bare pointer to this box, so none may run once it is gone; both destroy
// and the destructor therefore come here. A second call finds an empty list and does nothing.
void DialogueBox::cancelTimers() {
    for (const auto& timer : timers_) timer->cancel();
    timers_.clear();
}

void DialogueBox::fadeInTint() {
    bgFade = std::make_shared<flixel::FlxSprite>(-200, -200);
    bgFade->makeGraphic(static_cast<int>(flixel::FlxG::width * 1.3),
                        static_cast<int>(flixel::FlxG::height * 1.3), 0xFFB3DFD8);
    bgFade->scrollFactor.set(0, 0);
    bgFade->alpha = 0;
    add(bgFade);
    // Five steps of 0.7 / 5 = 0.14, one every 0.83 s, reach the full tint after about 4.15 s. The
    // cap catches rounding in the sum.
    startTimer(0.83, fadeSteps, [this] {
        bgFade->alpha += tintAlpha / fadeSteps;
        if (bgFade->alpha > tintAlpha) bgFade->alpha = tintAlpha;
    });
}

bool DialogueBox::makeBox() {
    const SchoolBox* school = schoolBoxOf(song_);
    if (!school) return false;
    if (song_ == "roses") flixel::FlxG::sound.play(Paths::sound("ANGRY_TEXT_BOX"));
    box->setFrames(Paths::getSparrowAtlas(school->atlas));
    box->animation.addByPrefix("normalOpen", school->prefix, 24, false);
    // A single-frame animation that holds the box open: frame 11 for thorns, frame 4 for the other
    // two.
    box->animation.addByIndices("normal", school->prefix, {school->openFrame}, "", 24);
    if (song_ == "thorns") {
        auto face = std::make_shared<flixel::FlxSprite>(320, 170);
        face->loadGraphic(Paths::image("weeb/spiritFaceForward"));
        face->setGraphicSize(static_cast<int>(6 * face->width));
        add(face);
    }
    return true;
}

std::shared_ptr<flixel::FlxSprite> DialogueBox::makePortrait(double x, const std::string& atlas,
                                                             const std::string& prefix) {
    auto portrait = std::make_shared<flixel::FlxSprite>(x, 40);
    portrait->setFrames(Paths::getSparrowAtlas(atlas));
    portrait->animation.addByPrefix("enter", prefix, 24, false);
    enlarge(*portrait);
    portrait->scrollFactor.set(0, 0);
    add(portrait);
    // Hidden until its speaker has a line. showPortrait plays the entrance only for a hidden
    // portrait, so this also makes the first appearance slide in.
    portrait->visible = false;
    return portrait;
}

void DialogueBox::makePortraits() {
    portraitLeft = makePortrait(-20, "weeb/senpaiPortrait", "Senpai Portrait Enter");
    portraitRight = makePortrait(0, "weeb/bfPortrait", "Boyfriend portrait enter");
}

void DialogueBox::makeText() {
    const int fieldWidth = static_cast<int>(flixel::FlxG::width * 0.6);
    // The shadow of the typed text: two pixels right of and below swagDialogue, and added before
    // it so that it lies behind. update copies the typed text across.
    dropText = std::make_shared<flixel::text::FlxText>(242, 502, fieldWidth, "", 32);
    dropText->setFont(pixelFont);
    dropText->color = 0xFFD89494;
    add(dropText);
    swagDialogue = std::make_shared<flixel::addons::text::FlxTypeText>(240, 500, fieldWidth, "", 32);
    swagDialogue->setFont(pixelFont);
    swagDialogue->color = 0xFF3F2021;
    swagDialogue->sounds = {flixel::FlxG::sound.load(Paths::sound("pixelText"), 0.6)};
    add(swagDialogue);
    dialogue = std::make_shared<Alphabet>(0, 80, "", false, true);
}

void DialogueBox::update(double elapsed) {
    if (swagDialogue) {
        followSongLook();
        dropText->setText(swagDialogue->text());
        openWhenReady();
        // Keys count only once the first line has started, so a press during the opening animation
        // skips nothing.
        if (flixel::FlxG::keys.justPressed.ANY() && dialogueStarted) advance();
    }
    FlxTypedSpriteGroup::update(elapsed);
}

void DialogueBox::followSongLook() {
    // The opponent's portrait never shows in the angry song.
    if (song_ == "roses") portraitLeft->visible = false;
    if (song_ == "thorns") {
        portraitLeft->color = 0xFF000000;
        swagDialogue->color = 0xFFFFFFFF;
        dropText->color = 0xFF000000;
    }
}

void DialogueBox::openWhenReady() {
    const auto* current = box->animation.current();
    // A box sheet that could not be read must not hold the song back: it counts as open.
    const bool cannotOpen = !box->animation.exists("normalOpen") && !dialogueOpened;
    // Once "normal" plays, the name no longer matches, and dialogueOpened rules out the other
    // condition, so this switch happens once. The pointer is tested first because there may be no
    // current animation.
    if (cannotOpen || (current && current->name == "normalOpen" && current->finished)) {
        box->animation.play("normal");
        dialogueOpened = true;
    }
    if (dialogueOpened && !dialogueStarted) {
        startDialogue();
        dialogueStarted = true;
        // Nothing to say: close at once rather than wait for a key.
        if (dialogueList.empty()) startEnding();
    }
}

void DialogueBox::advance() {
    flixel::FlxG::sound.play(Paths::sound("clickText"), 0.8);
    // The front entry is the line on screen, so a single entry left means that nothing follows it.
    if (dialogueList.size() <= 1) {
        startEnding();
        return;
    }
    dialogueList.erase(dialogueList.begin());
    startDialogue();
}

void DialogueBox::startEnding() {
    // Keys pressed during the fade still arrive here through advance. Without the flag each press
    // would start more timers and call finishThing again.
    if (isEnding) return;
    isEnding = true;
    if ((song_ == "senpai" || song_ == "thorns") && flixel::FlxG::sound.music)
        flixel::FlxG::sound.music->fadeOut(2.2, 0);
    // Five steps of 0.2 s finish the fade after 1 s, just before the closing timer fires at 1.2 s.
    startTimer(0.2, fadeSteps, [this] { fadeOutStep(); });
    // The weak pointer expires together with lifetime_, so after the callback the step can tell
    // whether the box still exists without touching this.
    startTimer(1.2, 1, [this, alive = std::weak_ptr<int>(lifetime_)] {
        if (finishThing) finishThing();
        // The callback may have let go of the box.
        if (!alive.expired()) kill();
    });
}

// Starting from 1, box and text lose 0.2 a step, while the tint loses 0.14 from 0.7, so all are
// near 0 after the fifth. The portraits vanish at the first step instead of fading.
void DialogueBox::fadeOutStep() {
    box->alpha -= 1.0 / fadeSteps;
    bgFade->alpha -= tintAlpha / fadeSteps;
    portraitLeft->visible = false;
    portraitRight->visible = false;
    swagDialogue->alpha -= 1.0 / fadeSteps;
    dropText->alpha = swagDialogue->alpha;
}

void DialogueBox::startDialogue() {
    if (dialogueList.empty()) return;
    // Has to run before resetText: it strips the speaker's mark from the line and sets
    // curCharacter, which picks the portrait below. A speaker other than "bf" or "dad" leaves the
    // portraits as they are.
    cleanDialog();
    swagDialogue->resetText(dialogueList.front());
    swagDialogue->start(0.04, true);
    if (curCharacter == "bf")
        showPortrait(*portraitRight, *portraitLeft);
    else if (curCharacter == "dad")
        showPortrait(*portraitLeft, *portraitRight);
}

// A portrait already shown does not slide in again.
void DialogueBox::showPortrait(flixel::FlxSprite& shown, flixel::FlxSprite& hidden) {
    hidden.visible = false;
    if (shown.visible) return;
    shown.visible = true;
    shown.animation.play("enter");
}

// Rewrites the front entry in place, so it should run once per line; a second pass would work on
// text whose speaker mark is already gone.
void DialogueBox::cleanDialog() {
    if (dialogueList.empty()) return;
    std::string& line = dialogueList.front();
    const auto first = line.find(':');
    const auto second = first == std::string::npos ? std::string::npos : line.find(':', first + 1);
    // The speaker sits between the first two colons; without a colon there is none.
    if (first == std::string::npos)
        curCharacter.clear();
    else
        curCharacter =
            line.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
    // The name and its two colons: in ":dad:Hello" the speaker is "dad", the cut is 3 + 2 = 5 and
    // "Hello" remains.
    const std::size_t cut = curCharacter.size() + 2;
    // The length test matters because substr throws when its start lies beyond the end of the
    // text.
    line = cut < line.size() ? haxe::StringTools::trim(std::string_view(line).substr(cut)) : "";
}
