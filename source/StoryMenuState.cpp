/*
 * Runs the week menu: create builds the sprites in drawing order, then each update moves the shown
 * score, ties the locks to their titles and reads the input. changeWeek and changeDifficulty wrap
 * their index and refresh what depends on it. selectWeek loads the first song's chart and hands
 * the run over through PlayState's statics before a timer switches the state. weekData,
 * weekColors, weekCharacters and weekNames are parallel lists indexed by curWeek, so a new week
 * needs an entry in each of them and in weekUnlocked.
 */
#include "StoryMenuState.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <exception>

#include "Discord/DiscordClient.h"
#include "Highscore.h"
#include "LoadingState.h"
#include "MainMenuState.h"
#include "Paths.h"
#include "PlayState.h"
#include "ScoreCountUp.h"
#include "flixel/FlxG.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/util/FlxAxes.h"
#include "flixel/util/FlxTimer.h"
#include "haxe/Log.h"
#include "haxe/StringTools.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::addons::transition::FlxTransitionableState;
using flixel::group::FlxTypedGroup;
using flixel::text::FlxText;
using flixel::tweens::FlxTween;

std::vector<bool> StoryMenuState::weekUnlocked;

void StoryMenuState::initStatics() {
    weekUnlocked.assign(7, true);
}

void StoryMenuState::unlockWeekAfter(int playedWeek) {
    // On an empty list `last` would be -1, and std::clamp requires its lower bound not to exceed
    // the upper.
    if (weekUnlocked.empty()) return;
    const long long last = static_cast<long long>(weekUnlocked.size()) - 1;
    // Worked in long long so that adding 1 to the largest int cannot overflow. With seven weeks,
    // playing week 2 unlocks week 3, week 6 gives 6 again, and -5 gives week 0.
    const long long next = std::clamp(static_cast<long long>(playedWeek) + 1, 0LL, last);
    weekUnlocked[static_cast<std::size_t>(next)] = true;
}

bool StoryMenuState::isWeekUnlocked(int week) {
    // The range tests come first, so short-circuiting keeps an index outside the list from being
    // read.
    return week >= 0 && static_cast<std::size_t>(week) < weekUnlocked.size() &&
           weekUnlocked[static_cast<std::size_t>(week)];
}

namespace {

// Changes only the letters a to z; other bytes, including those of multi-byte UTF-8 characters,
// stay as they are.
std::string toUpperCase(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

struct PortraitFit {
    const char* animation;
    double offsetX;
    double offsetY;
    double factor;
};

// The opponent slot's offset and size by portrait; any other portrait takes the last row.
constexpr PortraitFit kOpponentFits[] = {
    {"dad", 120, 200, 1},    {"mom", 100, 200, 1}, {"parents-christmas", 200, 200, 0.99},
    {"senpai", 130, 0, 1.4}, {"", 100, 100, 1},
};

// The fallback is found by position, so the row with the empty name must stay last: "spooky"
// matches no row and gets offsets 100 and 100 with factor 1.
const PortraitFit& opponentFit(const std::string& animation) {
    for (const auto& fit : kOpponentFits)
        if (animation == fit.animation) return fit;
    return kOpponentFits[std::size(kOpponentFits) - 1];
}

}  // namespace

StoryMenuState::StoryMenuState(std::shared_ptr<TransitionData> transIn,
                               std::shared_ptr<TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)),
      weekData{{"Tutorial"},
               {"Razozor", "Fresh", "Dadbattle"},
               {"Spookeez", "South", "Monster"},
               {"Pico", "Philly", "Blammed"},
               {"Satin-Panties", "High", "Milf"},
               {"Cocoa", "Eggnog", "Winter-Horrorland"},
               {"Senpai", "Roses", "Thorns"}},
      weekColors{0xFFCA1F6F, 0xFFC885E5, 0xFFF9A326, 0xFFCEEC75, 0xFFEC7AAC, 0xFFFFFFFF, 0xFFFFAA6F},
      weekCharacters{{"dad", "bf", "gf"},   {"dad", "bf", "gf"}, {"spooky", "bf", "gf"},
                     {"pico", "bf", "gf"},  {"mom", "bf", "gf"}, {"parents-christmas", "bf", "gf"},
                     {"senpai", "bf", "gf"}},
      weekNames{"",
                "Daddy Dearest",
                "Spooky Month",
                "PICO",
                "MOMMY MUST MURDER",
                "RED SNOW",
                "hating simulator ft. tavercle"} {
    // The band spans y 56 to 456; addWeekItems reads its y and height to start the titles 10 below
    // it, so it has to exist before create runs.
    yellowBG = std::make_shared<FlxSprite>(0, 56);
    yellowBG->makeGraphic(FlxG::width, 400, 0xFFFFFFFF);
}

void StoryMenuState::create() {
    transIn = FlxTransitionableState::defaultTransIn;
    transOut = FlxTransitionableState::defaultTransOut;
    if (FlxG::sound.music && !FlxG::sound.music->playing()) FlxG::sound.playMusic(Paths::music("freakyMenu"));
    persistentUpdate = persistentDraw = true;

    scoreText = std::make_shared<FlxText>(10, 10, 0, "SCORE: 49324858", 36);
    scoreText->setFormat("VCR OSD Mono", 32);
    txtWeekTitle = std::make_shared<FlxText>(FlxG::width * 0.7, 10, 0, "", 32);
    txtWeekTitle->setFormat("VCR OSD Mono", 32, 0xFFFFFFFF, "right");
    txtWeekTitle->alpha = 0.7;

    const Atlas ui = Paths::getSparrowAtlas("campaign_menu_UI_assets");
    grpWeekText = std::make_shared<FlxTypedGroup<MenuItem>>();
    add(grpWeekText);
    auto blackBar = std::make_shared<FlxSprite>(0, 0);
    blackBar->makeGraphic(FlxG::width, 56, 0xFF000000);
    add(blackBar);
    grpWeekCharacters = std::make_shared<FlxTypedGroup<MenuCharacter>>();
    grpLocks = std::make_shared<FlxTypedGroup<FlxSprite>>();
    add(grpLocks);

    TRACE("Line 70");
    Discord::DiscordClient::changePresence("Selecting a Week", std::nullopt);
    addWeekItems(ui);
    TRACE("Line 96");
    addWeekCharacters();
    difficultySelectors = std::make_shared<flixel::group::FlxGroup>();
    add(difficultySelectors);
    TRACE("Line 124");
    addDifficultySelector(ui);
    TRACE("Line 150");
    // Members draw in the order they are added: the week titles went in first, so this band covers
    // them where they overlap, and the portraits added next stand in front of it.
    add(yellowBG);
    add(grpWeekCharacters);
    addTrackList();
    // At y 420 the error band, 36 high for a short reason, ends at 456, flush with the lower edge
    // of the coloured band. It is added last so that it draws over everything above.
    errorText = std::make_shared<SongLoadErrorText>(420);
    add(errorText);
    if (!reasonOnOpen.empty()) errorText->report(reasonOnOpen);

    // Comes after all the builders, since it writes to the portraits and the track list; it also
    // sets the score to count towards.
    updateText();
    TRACE("Line 165");
    MusicBeatState::create();
}

void StoryMenuState::addWeekItems(const Atlas& ui) {
    for (int i = 0; i < static_cast<int>(weekData.size()); ++i) {
        auto weekTitle = std::make_shared<MenuItem>(0, yellowBG->y + yellowBG->height + 10, i);
        // Each title is moved down by its own height plus 20 for every week before it: a title 100
        // high for week 2 moves by 240.
        weekTitle->y = weekTitle->y + (weekTitle->height + 20) * i;
        weekTitle->targetY = i;
        grpWeekText->add(weekTitle);
        weekTitle->screenCenter(flixel::util::FlxAxes::X);
        weekTitle->antialiasing = true;
        if (isWeekUnlocked(i)) continue;

        // Made after the title is centred, because it stands 10 to the right of the title's final
        // edge. It gets no y here: update copies that from the title each frame.
        auto lock = std::make_shared<FlxSprite>(weekTitle->width + 10 + weekTitle->x);
        lock->setFrames(ui);
        lock->animation.addByPrefix("lock", "lock");
        lock->animation.play("lock");
        lock->ID = i;
        lock->antialiasing = true;
        grpLocks->add(lock);
    }
}

void StoryMenuState::addWeekCharacters() {
    for (int slot = 0; slot < 3; ++slot) {
        // On a screen 1280 wide the three slots start at x 170, 490 and 810.
        auto portrait = std::make_shared<MenuCharacter>(FlxG::width * 0.25 * (slot + 1) - 150,
                                                        weekCharacters[curWeek][slot]);
        portrait->y += 70;
        portrait->antialiasing = true;
        // These sizes are set once, from the characters of the week current at creation.
        // updateText later changes only the animation, and only slot 0 is resized after that.
        if (portrait->character == "bf") {
            portrait->setGraphicSize(static_cast<int>(portrait->width * 0.9));
            portrait->updateHitbox();
            portrait->x -= 80;
        } else if (portrait->character == "dad" || portrait->character == "gf") {
            portrait->setGraphicSize(static_cast<int>(portrait->width * 0.5));
            portrait->updateHitbox();
        }
        grpWeekCharacters->add(portrait);
    }
}

void StoryMenuState::addDifficultySelector(const Atlas& ui) {
    // Needs at least one title, so addWeekItems must have run before.
    const auto& firstWeek = grpWeekText->members.front();
    leftArrow = std::make_shared<FlxSprite>(firstWeek->x + firstWeek->width + 10, firstWeek->y + 10);
    leftArrow->setFrames(ui);
    leftArrow->animation.addByPrefix("idle", "arrow left");
    leftArrow->animation.addByPrefix("press", "arrow push left");
    leftArrow->animation.play("idle");
    difficultySelectors->add(leftArrow);

    sprDifficulty = std::make_shared<FlxSprite>(leftArrow->x + 130, leftArrow->y);
    sprDifficulty->setFrames(ui);
    sprDifficulty->animation.addByPrefix("easy", "EASY");
    sprDifficulty->animation.addByPrefix("normal", "NORMAL");
    sprDifficulty->animation.addByPrefix("hard", "HARD");
    sprDifficulty->animation.play("easy");
    // A change of 0 keeps the difficulty but applies its label, offset and score, replacing the
    // "easy" animation started above. It reads leftArrow and sprDifficulty, so both must exist by
    // now.
    changeDifficulty();
    difficultySelectors->add(sprDifficulty);

    rightArrow = std::make_shared<FlxSprite>(sprDifficulty->x + sprDifficulty->width + 50, leftArrow->y);
    rightArrow->setFrames(ui);
    rightArrow->animation.addByPrefix("idle", "arrow right");
    rightArrow->animation.addByPrefix("press", "arrow push right", 24, false);
    rightArrow->animation.play("idle");
    difficultySelectors->add(rightArrow);
}

void StoryMenuState::addTrackList() {
    // The list's height is taken from the band's x, as it always was: 500.
    txtTracklist =
        std::make_shared<FlxText>(FlxG::width * 0.05, yellowBG->x + yellowBG->height + 100, 0, "Tracks", 32);
    txtTracklist->setAlignment("center");
    txtTracklist->setFont(Paths::font("vcr.ttf"));
    txtTracklist->color = 0x0FFFFFFF;
    add(txtTracklist);
    // Both texts were made at the start of create but join the state only here, so that they draw
    // over the black bar.
    add(scoreText);
    add(txtWeekTitle);
}

void StoryMenuState::update(double elapsed) {
    // Half the gap closes per frame: from 0 towards 1000 it shows 500, 750, 875, 937, 968 and 984,
    // and the next step, 992, is near enough to show 1000.
    lerpScore = ScoreCountUp::next(lerpScore, intendedScore, 0.5);
    scoreText->setText("WEEK SCORE:" + std::to_string(lerpScore));

    txtWeekTitle->setText(toUpperCase(weekNames[curWeek]));
    // The width changes with the week's name, so x is worked out again to keep the right edge 10
    // from the screen's edge.
    txtWeekTitle->x = FlxG::width - (txtWeekTitle->width + 10);
    difficultySelectors->visible = isWeekUnlocked(curWeek);
    // The lock's ID is the index of its title in grpWeekText, so the titles must keep their week
    // order.
    for (const auto& lock : grpLocks->members)
        if (lock) lock->y = grpWeekText->members[static_cast<std::size_t>(lock->ID)]->y;

    takeInput();
    MusicBeatState::update(elapsed);
}

void StoryMenuState::takeInput() {
    Controls& input = controls();
    if (!movedBack) {
        if (!selectedWeek) {
            if (input.UP_P()) changeWeek(-1);
            if (input.DOWN_P()) changeWeek(1);
            rightArrow->animation.play(input.RIGHT() ? "press" : "idle");
            leftArrow->animation.play(input.LEFT() ? "press" : "idle");
            if (input.RIGHT_P()) changeDifficulty(1);
            if (input.LEFT_P()) changeDifficulty(-1);
        }
        if (input.ACCEPT()) selectWeek();
    }
    // Tested after ACCEPT: when both arrive in one frame, an accepted week has already set
    // selectedWeek and BACK does nothing.
    if (input.BACK() && !movedBack && !selectedWeek) {
        FlxG::sound.play(Paths::sound("cancelMenu"));
        movedBack = true;
        FlxG::switchState(std::make_shared<MainMenuState>());
    }
}

void StoryMenuState::changeWeek(int change) {
    const int count = static_cast<int>(weekData.size());
    curWeek += change;
    // Wraps at both ends: from week 6 a step down gives 7 and so 0, from week 0 a step up gives -1
    // and so 6. A bigger jump past an end also lands on the opposite end, not on a remainder.
    if (curWeek >= count) curWeek = 0;
    if (curWeek < 0) curWeek = count - 1;

    int k = 0;
    for (const auto& item : grpWeekText->members) {
        if (!item) continue;
        // The row's distance from the chosen week: with week 2 chosen, week 0 gets -2, week 2 gets
        // 0 and week 4 gets 2.
        item->targetY = k - curWeek;
        // A locked week stays dim even while it is the chosen one.
        item->alpha = item->targetY == 0 && isWeekUnlocked(curWeek) ? 1.0 : 0.6;
        ++k;
    }
    const std::uint32_t colour = weekColors[static_cast<std::size_t>(curWeek)];
    // Starts from the colour shown now, which may be partway through an earlier change.
    FlxTween::color(txtTracklist, 0.1, txtTracklist->color.value(), colour);
    FlxTween::color(yellowBG, 0.1, yellowBG->color.value(), colour);
    FlxG::sound.play(Paths::sound("scrollMenu"));
    updateText();
}

void StoryMenuState::changeDifficulty(int change) {
    curDifficulty += change;
    if (curDifficulty < 0) curDifficulty = 2;
    if (curDifficulty > 2) curDifficulty = 0;

    // The rows follow curDifficulty's order, 0 to 2, as kSuffixes in selectWeek does; the two must
    // be changed together.
    static constexpr struct {
        const char* animation;
        double offsetX;
    } kLabels[] = {{"easy", 20}, {"normal", 70}, {"hard", 20}};
    sprDifficulty->offset.x = 0;
    sprDifficulty->animation.play(kLabels[curDifficulty].animation);
    sprDifficulty->offset.x = kLabels[curDifficulty].offsetX;

    // The label drops in: it starts invisible 15 above the arrow's y and ends opaque 15 below it,
    // 0.07 s later.
    sprDifficulty->alpha = 0;
    sprDifficulty->y = leftArrow->y - 15;
    intendedScore = Highscore::getWeekScore(curWeek, curDifficulty);
    FlxTween::tween(sprDifficulty, {{"y", leftArrow->y + 15}, {"alpha", 1}}, 0.07);
}

void StoryMenuState::updateText() {
    const auto& names = weekCharacters[static_cast<std::size_t>(curWeek)];
    for (std::size_t slot = 0; slot < 3; ++slot)
        grpWeekCharacters->members[slot]->animation.play(names[slot]);
    // Must follow the loop above, because the fit is looked up by the name of the animation now
    // playing.
    sizeOpponentPortrait();

    std::string tracks = "Tracks\n";
    for (const auto& song : weekData[static_cast<std::size_t>(curWeek)]) tracks += song + "\n";
    txtTracklist->setText(toUpperCase(tracks));
    // Centred anew for each text, as its width varies, then shifted: the middle ends at 0.15 of
    // the screen's width, or 192 on a screen 1280 wide.
    txtTracklist->screenCenter(flixel::util::FlxAxes::X);
    txtTracklist->x -= FlxG::width * 0.35;

    intendedScore = Highscore::getWeekScore(curWeek, curDifficulty);
}

// The hitbox width set at create is the base, so repeated calls never compound the size.
void StoryMenuState::sizeOpponentPortrait() {
    const auto& opponent = grpWeekCharacters->members[0];
    const PortraitFit& fit = opponentFit(opponent->animation.name());
    opponent->offset.set(fit.offsetX, fit.offsetY);
    opponent->setGraphicSize(static_cast<int>(opponent->width * fit.factor));
}

void StoryMenuState::selectWeek() {
    if (!isWeekUnlocked(curWeek)) return;
    const auto& songsOfWeek = weekData[static_cast<std::size_t>(curWeek)];
    // Indexed by curDifficulty. Week 1 on hard asks for the chart "razozor-hard" of the song
    // "razozor"; normal adds no suffix.
    static constexpr const char* kSuffixes[] = {"-easy", "", "-hard"};
    const std::string firstSong = haxe::StringTools::toLowerCase(songsOfWeek.front());

    // A song that cannot be played leaves the menu as it was, with the reason shown.
    const auto chart = errorText->playableChart(firstSong + kSuffixes[curDifficulty], firstSong);
    if (!chart) return;

    if (!stopspamming) {
        FlxG::sound.play(Paths::sound("confirmMenu"));
        grpWeekText->members[static_cast<std::size_t>(curWeek)]->startFlashing();
        grpWeekCharacters->members[1]->animation.play("bfConfirm");
        stopspamming = true;
    }
    // The playlist still includes its first song, the one whose chart goes into SONG below.
    PlayState::storyPlaylist = songsOfWeek;
    PlayState::isStoryMode = true;
    selectedWeek = true;
    PlayState::storyDifficulty = curDifficulty;
    PlayState::SONG = *chart;
    PlayState::storyWeek = curWeek;
    PlayState::campaignScore = 0;
    // The callback captures nothing from the menu: what the run needs already sits in PlayState's
    // statics. The second's wait leaves time for the confirm effects.
    std::make_shared<flixel::util::FlxTimer>()->start(1, [](flixel::util::FlxTimer&) {
        LoadingState::loadAndSwitchState(std::make_shared<PlayState>(), true);
    });
}
