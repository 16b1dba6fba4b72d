// The story menu: the weeks as a list of title images, the chosen week's characters on a coloured band,
// its songs, its best score and a difficulty choice; accepting a week starts a story run through its
// songs. It also holds the list of story weeks the player has unlocked.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "MenuCharacter.h"
#include "MenuItem.h"
#include "MusicBeatState.h"
#include "SongLoadErrorText.h"
#include "flixel/FlxSprite.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/text/FlxText.h"

class StoryMenuState : public MusicBeatState {
public:
    // One entry per story week; all seven unlocked at start. A week past the end counts as locked.
    static std::vector<bool> weekUnlocked;

    static void initStatics();

    // The week after `playedWeek` becomes unlocked; past the end of the list it is the last week.
    static void unlockWeekAfter(int playedWeek);

    explicit StoryMenuState(std::shared_ptr<TransitionData> transIn = nullptr,
                            std::shared_ptr<TransitionData> transOut = nullptr);

    std::shared_ptr<flixel::text::FlxText> scoreText;
    // Per week: its songs in play order.
    std::vector<std::vector<std::string>> weekData;
    std::vector<std::uint32_t> weekColors;
    // 0 easy, 1 normal, 2 hard.
    int curDifficulty = 1;
    // Per week: the opponent, the player and the companion, as portrait animation names.
    std::vector<std::vector<std::string>> weekCharacters;
    std::vector<std::string> weekNames;
    std::shared_ptr<flixel::text::FlxText> txtWeekTitle;
    int curWeek = 0;
    std::shared_ptr<flixel::text::FlxText> txtTracklist;
    // Member index = week number.
    std::shared_ptr<flixel::group::FlxTypedGroup<MenuItem>> grpWeekText;
    // The opponent, the player, the companion.
    std::shared_ptr<flixel::group::FlxTypedGroup<MenuCharacter>> grpWeekCharacters;
    // One per locked week; its ID is the week.
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> grpLocks;
    std::shared_ptr<flixel::group::FlxGroup> difficultySelectors;
    std::shared_ptr<flixel::FlxSprite> sprDifficulty;
    std::shared_ptr<flixel::FlxSprite> leftArrow;
    std::shared_ptr<flixel::FlxSprite> rightArrow;
    // The band behind the characters, tinted by the week's colour.
    std::shared_ptr<flixel::FlxSprite> yellowBG;
    // BACK was taken: no more input.
    bool movedBack = false;
    // A week was accepted: only ACCEPT is still read.
    bool selectedWeek = false;
    // The confirm effects have played.
    bool stopspamming = false;
    int lerpScore = 0;
    int intendedScore = 0;
    // Why the last week chosen could not be started; hidden until then.
    std::shared_ptr<SongLoadErrorText> errorText;
    // Shown on the band as the menu opens: why the story run that led back here was cut short.
    std::string reasonOnOpen;

    void create() override;
    void update(double elapsed) override;
    void changeWeek(int change = 0);
    void changeDifficulty(int change = 0);
    void updateText();
    void selectWeek();

    static bool isWeekUnlocked(int week);

private:
    using Atlas = std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames>;

    void addWeekItems(const Atlas& ui);
    void addWeekCharacters();
    void addDifficultySelector(const Atlas& ui);
    void addTrackList();
    void takeInput();
    void sizeOpponentPortrait();
};
