/*
 * Takes the title screen through its stages: create loads the data and starts a timer, startIntro
 * builds the picture beneath a black overlay, and the music's beats drive runIntroScript until
 * skipIntro removes that overlay. ENTER or the pad's START first skips the intro, and a later
 * press confirms, which leads through a second timer to the version check and the next screen. The
 * static `initialized` outlives the screen, so a later visit goes straight to the picture and
 * leaves the transitions and music alone.
 */
#include "TitleState.h"

#include <exception>

#include "APIStuff.h"
#include "Alphabet.h"
#include "Conductor.h"
#include "Config.h"
#include "Discord/DiscordClient.h"
#include "Highscore.h"
#include "MainMenuState.h"
#include "NGio.h"
#include "OutdatedSubState.h"
#include "Paths.h"
#include "PlayerSettings.h"
#include "StoryMenuState.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/addons/transition/GraphicTransTileDiamond.h"
#include "flixel/input/gamepad/FlxGamepadInputID.h"
#include "flixel/input/keyboard/FlxKey.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/util/FlxTimer.h"
#include "haxe/Date.h"
#include "haxe/Log.h"
#include "haxe/StringTools.h"
#include "lime/utils/Assets.h"
#include "openfl/utils/Assets.h"
#include "polymod/Polymod.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::addons::transition::FlxTransitionableState;
using flixel::addons::transition::TransitionType;

namespace {

// The day the intro reads its weekend lines and the confirm logs its extra line (Friday).
constexpr int kFriday = 5;

bool isFriday() {
    return haxe::Date::now().getDay() == kFriday;
}

// Timers capture this weak pointer, so a pending one does not keep a closed screen alive. The
// screen must already be owned by a shared_ptr, which rules out a call from the constructor.
std::weak_ptr<TitleState> weakOf(TitleState& screen) {
    return std::static_pointer_cast<TitleState>(screen.shared_from_this());
}

int defaultAssetCount() {
    const auto library = lime::utils::Assets::getLibrary("default");
    return library ? library->assetCount() : 0;
}

std::shared_ptr<FlxSprite> blackRectangle() {
    auto sprite = std::make_shared<FlxSprite>();
    sprite->makeGraphic(FlxG::width, FlxG::height, 0xFF000000);
    return sprite;
}

std::shared_ptr<flixel::addons::transition::TransitionData> menuWipe(double duration, double directionY) {
    const flixel::addons::transition::TransitionTileData diamond{
        flixel::addons::transition::GraphicTransTileDiamond::graphic(), 32, 32};
    // The region reaches past the screen on every side: at 1280 by 720 it spans x -200 to 1592 and
    // y -200 to 808.
    const flixel::math::FlxRect region(-200, -200, FlxG::width * 1.4, FlxG::height * 1.4);
    return std::make_shared<flixel::addons::transition::TransitionData>(
        TransitionType::FADE, flixel::util::FlxColor(0xFF000000), duration,
        flixel::math::FlxPoint(0, directionY), diamond, region);
}

// Keeps empty parts: "a--" split at "--" gives "a" and "", and an empty text gives one empty part.
// The separator must not be empty, or start would never advance.
std::vector<std::string> splitAll(const std::string& text, const std::string& separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t found; (found = text.find(separator, start)) != std::string::npos;
         start = found + separator.size())
        parts.push_back(text.substr(start, found - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

bool TitleState::initialized = false;

void TitleState::initStatics() {
    initialized = false;
}

TitleState::TitleState(std::shared_ptr<TransitionData> transIn, std::shared_ptr<TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)),
      KRVALOGO(Config::CONFIGTitle),
      skip(Config::CONFIGSkip) {}

void TitleState::create() {
    // Mods are set up ahead of the asset reads below, so that their files can take the place of
    // the game's own.
    polymod::Polymod::init({"mods", {"introMod"}});
    TRACE("Loaded " + std::to_string(defaultAssetCount()) + " assets (DEFAULT)");
    PlayerSettings::init();
    curWacky = FlxG::random.getObject(getIntroTextShit());

    MusicBeatState::create();

    NGio::noLogin(APIStuff::API);
    // The save must be bound before fixUpWeekUnlocks, which reads its data.
    FlxG::save.bind("zembra", "velloquin42");
    Highscore::load();
    fixUpWeekUnlocks();

    const auto self = weakOf(*this);
    std::make_shared<flixel::util::FlxTimer>()->start(1, [self](flixel::util::FlxTimer&) {
        if (const auto screen = self.lock()) screen->startIntro();
    });
    Discord::DiscordClient::initialize();
}

void TitleState::fixUpWeekUnlocks() {
    // The saved entry only decides whether to go on; the list adjusted below is the one in memory.
    if (FlxG::save.data["weekUnlocked"].isNull()) return;
    auto& weeks = StoryMenuState::weekUnlocked;
    // Inserting at the front moves every entry one week later: {true, false} becomes {true, true,
    // false}. It also fills an empty list, so front() on the next line has an element to read.
    if (weeks.size() < 4) weeks.insert(weeks.begin(), true);
    if (!weeks.front()) weeks.front() = true;
}

std::vector<std::vector<std::string>> TitleState::getIntroTextShit() {
    const std::string key = isFriday() ? "funkyText" : "introText";
    try {
        return splitIntroText(openfl::utils::Assets::getText(Paths::txt(key)));
    } catch (const std::exception& error) {
        // Without its text the intro still plays, with empty lines where the pair would be.
        TRACE("no intro lines: " + std::string(error.what()));
        return {};
    }
}

std::vector<std::vector<std::string>> TitleState::splitIntroText(const std::string& text) {
    std::vector<std::vector<std::string>> lines;
    // One inner list per line: "hello--world" becomes the pair "hello" and "world", while a line
    // without "--" gives a single part.
    for (const auto& line : splitAll(text, "\n")) lines.push_back(splitAll(line, "--"));
    return lines;
}

void TitleState::startIntro() {
    if (!initialized) setUpTransitionsAndMusic();
    // At 102 beats a minute a beat lasts about 0.59 s, so the sixteen beats of the intro script
    // take about 9.4 s.
    Conductor::changeBPM(102);
    persistentUpdate = true;
    // The order of adding sets the depth: black at the back, then the title picture, then the
    // overlay that hides it until the intro ends.
    add(blackRectangle());
    buildTitlePicture();
    buildIntroOverlay();
    FlxG::mouse.visible = false;
    // Has to follow buildIntroOverlay, since skipIntro removes what that built.
    if (initialized)
        skipIntro();
    else
        initialized = true;
}

void TitleState::setUpTransitionsAndMusic() {
    FlxTransitionableState::defaultTransIn = menuWipe(1.0, -1);
    FlxTransitionableState::defaultTransOut = menuWipe(0.7, 1);
    transIn = FlxTransitionableState::defaultTransIn;
    transOut = FlxTransitionableState::defaultTransOut;
    // Starts silent; the fade below brings it to 0.7 over 4 s.
    FlxG::sound.playMusic(Paths::music("freakyMenu"), 0);
    FlxG::sound.music->fadeIn(4, 0, 0.7);
}

void TitleState::buildTitlePicture() {
    logoBl = std::make_shared<FlxSprite>(-150, -100);
    logoBl->setFrames(Paths::getSparrowAtlas("CorvantaLogoBumpin"));
    logoBl->x += 180;
    logoBl->y += 80;
    logoBl->antialiasing = true;
    logoBl->animation.addByPrefix("bump", "logo bumpin", 24);
    logoBl->animation.play("bump");
    logoBl->updateHitbox();

    gfDance = std::make_shared<FlxSprite>(FlxG::width * 0.4, FlxG::height * 0.07);
    gfDance->setFrames(Paths::getSparrowAtlas("gfDanceTitle"));
    // The two halves do not loop: beatHit starts the other one on each beat, which keeps the dance
    // in time with the music.
    gfDance->animation.addByIndices("danceLeft", "gfDance",
                                    {30, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}, "", 24, false);
    gfDance->animation.addByIndices(
        "danceRight", "gfDance", {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29}, "", 24, false);
    gfDance->antialiasing = true;
    add(gfDance);
    add(logoBl);

    titleText = std::make_shared<FlxSprite>(100, FlxG::height * 0.8);
    titleText->setFrames(Paths::getSparrowAtlas("titleEnter"));
    titleText->animation.addByPrefix("idle", "Press Enter to Begin", 24);
    titleText->animation.addByPrefix("press", "ENTER PRESSED", 24);
    titleText->antialiasing = true;
    titleText->animation.play("idle");
    titleText->updateHitbox();
    add(titleText);
}

void TitleState::buildIntroOverlay() {
    credGroup = std::make_shared<SpriteGroup>();
    add(credGroup);
    // Never added to the state: it lists just the text lines, so that deleteCoolText can clear
    // them and leave blackScreen in credGroup.
    textGroup = std::make_shared<SpriteGroup>();
    blackScreen = blackRectangle();
    credGroup->add(blackScreen);

    ngSpr = std::make_shared<FlxSprite>(0, FlxG::height * 0.52);
    ngSpr->loadGraphic(Paths::image("KRVA"));
    // Added to the state after credGroup, so it shows in front of the black. Not being part of
    // that group, it has to be removed separately in skipIntro.
    add(ngSpr);
    ngSpr->visible = false;
    ngSpr->setGraphicSize(static_cast<int>(ngSpr->width * 0.8));
    ngSpr->updateHitbox();
    ngSpr->screenCenter(flixel::util::FlxAxes::X);
    ngSpr->antialiasing = true;
}

void TitleState::addIntroLine(const std::string& text, int slot) {
    auto line = std::make_shared<Alphabet>(0, 0, text, true, false);
    line->screenCenter(flixel::util::FlxAxes::X);
    // Slot 0 is moved down by 200 and each further slot by 60 more, so slot 2 is moved by 320.
    line->y += 200 + slot * 60;
    credGroup->add(line);
    textGroup->add(line);
}

void TitleState::createCoolText(const std::vector<std::string>& textArray) {
    // Slots count from 0 whatever is already shown, so the earlier lines should be deleted first.
    for (std::size_t i = 0; i < textArray.size(); ++i) addIntroLine(textArray[i], static_cast<int>(i));
}

void TitleState::addMoreText(const std::string& text) {
    // The number of lines present is the next free slot: after the five names of beat 1, "present"
    // takes slot 5.
    addIntroLine(text, textGroup->length());
}

void TitleState::deleteCoolText() {
    // Each line sits in both groups and must leave both. The `true` splices it out, which shortens
    // the list and lets the loop end.
    while (textGroup->length() > 0) {
        const auto first = textGroup->members.front();
        credGroup->remove(first, true);
        textGroup->remove(first, true);
    }
}

void TitleState::skipIntro() {
    // Makes the call at beat 16 harmless after an earlier key press: no second flash.
    if (skippedIntro) return;
    remove(ngSpr);
    FlxG::camera->flash(0xFFFFFFFF, 4);
    remove(credGroup);
    skippedIntro = true;
}

void TitleState::update(double elapsed) {
    // Set ahead of the base update, so that it works with this frame's music time.
    if (FlxG::sound.music) Conductor::songPosition = FlxG::sound.music->time;
    if (FlxG::keys.justPressed[flixel::input::keyboard::FlxKey::F]) FlxG::fullscreen = !FlxG::fullscreen;

    const bool accepted = acceptPressed();
    // One press does one thing: the press that skips the intro does not also confirm, and once
    // `transitioning` is set further presses are ignored.
    if (accepted && !transitioning && skippedIntro)
        confirm();
    else if (accepted && !skippedIntro)
        skipIntro();

    MusicBeatState::update(elapsed);
}

bool TitleState::acceptPressed() const {
    if (FlxG::keys.justPressed[flixel::input::keyboard::FlxKey::ENTER]) return true;
    // There may be no active gamepad, hence the null test.
    const auto& pad = FlxG::gamepads.lastActive;
    return pad && pad->justPressed[flixel::input::gamepad::FlxGamepadInputID::START];
}

void TitleState::confirm() {
    // Before the title picture is built there is nothing to confirm yet.
    if (!titleText) return;
    NGio::unlockMedal(60960);
    if (isFriday()) {
        TRACE("[Corvanta] GUYS ITS QUINDEL HELL YEAH");
        NGio::unlockMedal(61034);
    }
    titleText->animation.play("press");
    FlxG::camera->flash(0xFFFFFFFF, 1);
    FlxG::sound.play(Paths::sound("confirmMenu"), 0.7);
    // Keeps another press during the two-second wait from starting a second timer.
    transitioning = true;

    const auto self = weakOf(*this);
    std::make_shared<flixel::util::FlxTimer>()->start(2, [self](flixel::util::FlxTimer&) {
        if (const auto screen = self.lock()) screen->checkVersionAndContinue();
    });
}

void TitleState::checkVersionAndContinue() {
    // The comparison is of exact text, so a version "1.2" matches "v1.2" but not "1.2". Any
    // difference counts, whichever side is newer.
    const std::string running = haxe::StringTools::trim("v" + MainMenuState::versionText());
    const std::string newest = haxe::StringTools::trim(NGio::GAME_VER_NUMS);
    if (running != newest && !OutdatedSubState::leftState && !skip) {
        FlxG::switchState(std::make_shared<OutdatedSubState>());
        TRACE("OLD VERSION!");
        TRACE("old ver");
        TRACE(running);
        TRACE("cur ver");
        TRACE(newest);
        return;
    }
    FlxG::switchState(std::make_shared<MainMenuState>());
}

void TitleState::beatHit() {
    MusicBeatState::beatHit();
    // A beat can come before the title picture exists (the music already plays on a later visit).
    if (!logoBl) return;
    logoBl->animation.play("bump");
    danceLeft = !danceLeft;
    gfDance->animation.play(danceLeft ? "danceRight" : "danceLeft");
    runIntroScript(curBeat);
}

std::string TitleState::introPart(std::size_t index) const {
    // A line with one part, or no lines at all, gives an empty text here instead of a read past
    // the end.
    return index < curWacky.size() ? curWacky[index] : std::string();
}

// Beats still come here after an early skip, but credGroup and ngSpr have left the state by then,
// so nothing of the script is drawn.
void TitleState::runIntroScript(int beat) {
    switch (beat) {
        case 1:
            createCoolText({"velloquin42", "glassOrchard", "dunmerrow", "sorrelvane", "brevik"});
            break;
        case 3:
            addMoreText("present");
            break;
        case 4:
            deleteCoolText();
            break;
        case 5:
            createCoolText({"Made", "with"});
            break;
        case 7:
            addMoreText("Corvanta");
            ngSpr->visible = true;
            break;
        case 8:
            deleteCoolText();
            ngSpr->visible = false;
            break;
        case 9:
            createCoolText({introPart(0)});
            break;
        case 11:
            addMoreText(introPart(1));
            break;
        case 12:
            deleteCoolText();
            break;
        case 13:
            // Beat 12 cleared the lines, so the three words of beats 13 to 15 take slots 0, 1 and
            // 2. They need no deleting: beat 16 removes the whole group.
            addMoreText("Quindel");
            break;
        case 14:
            addMoreText("Vashe");
            break;
        case 15:
            addMoreText("Zembra");
            break;
        case 16:
            skipIntro();
            break;
        default:
            break;
    }
}
