/*
 * Checks the options in two layers: single Option objects pressed directly, and the OptionsMenu
 * that lists them. Toggles read and write FlxG::save.data, so both fixtures bind a save slot
 * before anything is made. The value press returns tells whether the label changed: toggles give
 * true, while entries that do nothing or open another screen give false. Options that open a
 * screen also need a running host, since the new state appears only after some frames. The menu
 * tests call changeSelection directly or set the menu's public members to reach cases that its
 * single category does not offer.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "Controls.h"
#include "GameplayCustomizeState.h"
#include "LoadingState.h"
#include "MainMenuState.h"
#include "MenusFixture.h"
#include "Options/AccuracyOption.h"
#include "Options/CustomizeGameplay.h"
#include "Options/DFJKOption.h"
#include "Options/DownscrollOption.h"
#include "Options/EtternaModeOption.h"
#include "Options/FPSCapOption.h"
#include "Options/FPSOption.h"
#include "Options/NPSDisplayOption.h"
#include "Options/OffsetMenu.h"
#include "Options/OptionCatagory.h"
#include "Options/RainbowFPSOption.h"
#include "Options/ReplayOption.h"
#include "Options/ScrollSpeedOption.h"
#include "Options/SongPositionOption.h"
#include "OptionsMenu.h"
#include "Paths.h"
#include "PlayState.h"
#include "flixel/FlxG.h"

namespace {

using flixel::FlxG;

// Has no host by default; a test that expects a screen change starts one itself.
class OptionsTest : public MenusFixture {
protected:
    OptionsTest() { FlxG::save.bind("zembra", "velloquin42"); }
};

bool savedFlag(const std::string& field) {
    return FlxG::save.data[field].toBool();
}

// Every toggle goes through one full cycle from an empty slot: off, on, off. Label and saved field
// are checked at each step, so a toggle that wrote another option's field would fail.
TEST_F(OptionsTest, TogglesLabelTheirSettingAndSwitchItWithoutFlushing) {
    struct Case {
        std::function<std::shared_ptr<Option>()> make;
        std::string field, offLabel, onLabel;
    };
    const Case cases[] = {
        {[] { return Option::create<AccuracyOption>("a"); }, "accuracyDisplay", "Accuracy off",
         "Accuracy on"},
        {[] { return Option::create<EtternaModeOption>("e"); }, "etternaMode", "Etterna Mode off",
         "Etterna Mode on"},
        {[] { return Option::create<SongPositionOption>("s"); }, "songPosition", "Song Position off",
         "Song Position on"},
        {[] { return Option::create<NPSDisplayOption>("n"); }, "npsDisplay", "NPS Display off",
         "NPS Display on"},
        {[] { return Option::create<DownscrollOption>("d"); }, "downscroll", "Upscroll", "Downscroll"},
        {[] { return Option::create<FPSOption>("f"); }, "fps", "FPS Counter off", "FPS Counter on"},
        {[] { return Option::create<RainbowFPSOption>("r"); }, "fpsRain", "FPS Rainbow off",
         "FPS Rainbow on"},
    };
    // The path is taken up front so that the file's absence can be checked after all the presses.
    const auto slotFile = FlxG::save.file();
    ASSERT_TRUE(slotFile);
    for (const auto& c : cases) {
        const auto option = c.make();
        EXPECT_EQ(option->getDisplay(), c.offLabel);
        EXPECT_TRUE(option->press());
        EXPECT_TRUE(savedFlag(c.field)) << c.field;
        EXPECT_EQ(option->getDisplay(), c.onLabel);
        EXPECT_TRUE(option->press());
        EXPECT_FALSE(savedFlag(c.field)) << c.field;
        // Switching off must store false rather than remove the field; toBool alone might not tell
        // the two apart.
        EXPECT_TRUE(FlxG::save.data[c.field].isBool()) << c.field;
        EXPECT_EQ(option->getDisplay(), c.offLabel);
    }
    EXPECT_FALSE(std::filesystem::exists(*slotFile)) << "toggles are written at exit, not at once";
}

// The label is cached in each object when it is made or pressed, while the setting is shared.
// After another object changes the setting, getDisplay is out of date until updateDisplay is
// called.
TEST_F(OptionsTest, TwoOptionsShareTheSettingButEachKeepsItsOwnLabel) {
    const auto first = Option::create<AccuracyOption>("");
    const auto second = Option::create<AccuracyOption>("");
    first->press();
    EXPECT_EQ(second->getDisplay(), "Accuracy off");
    EXPECT_EQ(second->updateDisplay(), "Accuracy on");
    // press flips the shared setting, not the object's own idea of it: the first press made it
    // true, so this one makes it false. The first object still shows the label from its own press.
    second->press();
    EXPECT_EQ(second->getDisplay(), "Accuracy off");
    EXPECT_EQ(first->getDisplay(), "Accuracy on");
}

TEST_F(OptionsTest, EntriesThatDoNothingKeepTheirLabelsAndTheirDescriptions) {
    const auto speed = Option::create<ScrollSpeedOption>("How fast the notes rise");
    const auto cap = Option::create<FPSCapOption>("Frames a second");
    EXPECT_EQ(speed->getDisplay(), "Scroll Speed");
    EXPECT_EQ(cap->getDisplay(), "FPS Cap");
    EXPECT_FALSE(speed->press());
    EXPECT_FALSE(cap->press());
    EXPECT_EQ(speed->getDisplay(), "Scroll Speed");
    EXPECT_EQ(cap->getDisplay(), "FPS Cap");
    EXPECT_EQ(speed->getDescription(), "How fast the notes rise");
    // No field at all may appear in the save data, neither from making these options nor from
    // pressing them.
    EXPECT_EQ(FlxG::save.data.fieldNames().size(), 0u);
}

TEST_F(OptionsTest, OnlyThePlainOptionAndTheReplayEntryRaiseStub) {
    // The inner catch checks the text and then rethrows; without the rethrow EXPECT_THROW would
    // see no exception and fail.
    EXPECT_THROW(
        {
            try {
                Option::create<Option>();
            } catch (const std::exception& error) {
                EXPECT_STREQ(error.what(), "stub!");
                throw;
            }
        },
        std::exception);
    const auto replay = Option::create<ReplayOption>("");
    EXPECT_EQ(replay->getDisplay(), "Load replays");
    // Making the entry and reading its label must work, since a menu needs both to list it; only
    // press raises.
    EXPECT_THROW(replay->press(), std::exception);
    EXPECT_EQ(Option::create<OffsetMenu>("")->getDisplay(), "Time your offset");
}

// The label names the state of the saved flag. The controls are made with Solo, which is also the
// table for DFJK, so the first press changes only flag and label; the second moves the keys to
// Duo(true).
TEST_F(OptionsTest, DfjkSwitchesPlayerOnesKeysBetweenTheTwoTables) {
    auto controls = std::make_shared<Controls>("player1", KeyboardScheme::Solo());
    const auto option = Option::create<DFJKOption>(controls);
    EXPECT_EQ(option->getDisplay(), "WASD");
    EXPECT_EQ(option->getDescription(), "");

    EXPECT_TRUE(option->press());
    EXPECT_TRUE(savedFlag("dfjk"));
    EXPECT_EQ(controls->keyboardScheme, KeyboardScheme::Solo());
    EXPECT_EQ(option->getDisplay(), "DFJK");

    EXPECT_TRUE(option->press());
    EXPECT_FALSE(savedFlag("dfjk"));
    EXPECT_EQ(controls->keyboardScheme, KeyboardScheme::Duo(true));
    EXPECT_EQ(option->getDisplay(), "WASD");
}

TEST_F(OptionsTest, TheOffsetTestPlaysItsChartAtDifficultyZeroInWeekZero) {
    library("default",
            {{"data/offsettest/offsettest.json", R"({"song":{"song":"offsetTest","notes":[],"bpm":100}})"}});
    const auto option = Option::create<OffsetMenu>("");
    start<flixel::FlxState>();
    // Both values are set to the opposite of what the option must leave behind, so the checks
    // below cannot pass on defaults.
    PlayState::storyDifficulty = 2;
    PlayState::isStoryMode = true;

    EXPECT_FALSE(option->press());
    EXPECT_EQ(PlayState::SONG["song"].toString(), "offsetTest");
    EXPECT_TRUE(PlayState::SONG["validScore"].toBool());
    EXPECT_FALSE(PlayState::isStoryMode);
    EXPECT_EQ(PlayState::storyDifficulty, 0);
    EXPECT_EQ(PlayState::storyWeek, 0);
    EXPECT_EQ(Paths::currentLevel, std::optional<std::string>("week0"));
    // press only requests the change of state; the host needs frames to carry it out.
    host->frames(2);
    EXPECT_TRUE(current<PlayState>());
}

TEST_F(OptionsTest, CustomizeGameplayOpensTheCustomizeScreen) {
    useGameFolder();
    const auto option = Option::create<CustomizeGameplay>("Where the rating shows");
    EXPECT_EQ(option->getDisplay(), "Customize Gameplay");
    start<flixel::FlxState>();
    EXPECT_FALSE(option->press());
    host->frames(2);
    EXPECT_TRUE(current<GameplayCustomizeState>());
}

TEST_F(OptionsTest, AnOffsetChartThatCannotBeReadLeavesTheSelectionAlone) {
    library("default", {{"data/offsettest/offsettest.json", "{ not a chart"}});
    const auto option = Option::create<OffsetMenu>("");
    // A week other than 0 shows whether press touched the selection. The chart has to be read
    // before any PlayState field is written, or a failed read would leave week 0 behind with no
    // song.
    PlayState::storyWeek = 3;
    EXPECT_THROW(option->press(), std::exception);
    EXPECT_EQ(PlayState::storyWeek, 3);
    EXPECT_TRUE(PlayState::SONG.isNull());
}

TEST_F(OptionsTest, ACategoryIsTheListItWasGiven) {
    const auto accuracy = Option::create<AccuracyOption>("");
    const auto speed = Option::create<ScrollSpeedOption>("");
    OptionCatagory category("Gameplay", {accuracy});
    EXPECT_EQ(category.getName(), "Gameplay");
    category.addOption(speed);
    // The same object may be in the list twice. Removing it below takes out one entry only, so
    // three entries become two and the first speed entry remains.
    category.addOption(speed);
    ASSERT_EQ(category.getOptions().size(), 3u);
    // Removal compares object identity, not type or label, so a newly made option matches nothing
    // and the list keeps its size.
    category.removeOption(Option::create<ScrollSpeedOption>(""));
    EXPECT_EQ(category.getOptions().size(), 3u) << "another object of the same type is not in the list";
    category.removeOption(speed);
    EXPECT_EQ(category.getOptions(), (OptionCatagory::OptionList{accuracy, speed}));
    // getOptions gives access to the category's own list, not a copy, so clearing it here empties
    // the category.
    category.getOptions().clear();
    EXPECT_TRUE(category.getOptions().empty());
}

// Opens the real menu in a running host; the tests then work on its public members through the
// shared pointer kept here.
class OptionsMenuTest : public MenusFixture {
protected:
    OptionsMenuTest() {
        useGameFolder();
        FlxG::save.bind("zembra", "velloquin42");
        start<OptionsMenu>();
        menu = current<OptionsMenu>();
    }
    std::shared_ptr<OptionsMenu> menu;
};

TEST_F(OptionsMenuTest, ShowsTheOneCategoryAndKeepsItsFooter) {
    ASSERT_TRUE(menu);
    ASSERT_EQ(menu->grpControls->length(), 1);
    EXPECT_EQ(menu->grpControls->members[0]->text, "Wip");
    EXPECT_TRUE(menu->grpControls->members[0]->isBold);
    EXPECT_EQ(menu->currentDescription, "none");
    const std::string footer =
        "POV: your waiting for week 7 to release to actually do anything with this menu";
    EXPECT_EQ(menu->versionShit->text(), footer);
    // With one category open to choose, these keys leave the footer as it is, whereas a direct
    // changeSelection call in a later test replaces it.
    for (int key : {SDLK_UP, SDLK_DOWN, SDLK_RETURN}) press(key);
    EXPECT_EQ(menu->versionShit->text(), footer);
    EXPECT_EQ(menu->curSelected, 0);
    EXPECT_EQ(current<OptionsMenu>(), menu);
}

TEST_F(OptionsMenuTest, BackReturnsToTheMainMenuAtOnce) {
    host->keyDown(SDLK_ESCAPE);
    host->frames(2);
    EXPECT_TRUE(current<MainMenuState>());
}

TEST_F(OptionsMenuTest, TheSelectionWrapsAndLightsTheSelectedLine) {
    menu->changeSelection(-1);
    EXPECT_EQ(menu->curSelected, 0);
    menu->changeSelection(1);
    EXPECT_EQ(menu->curSelected, 0);
    // No offset has been saved in this slot yet, so the text shows null; after the set below it
    // shows 12.
    EXPECT_EQ(menu->versionShit->text(),
              "Offset (Left, Right): null - Description - Please select a catagory");
    EXPECT_DOUBLE_EQ(menu->grpControls->members[0]->alpha, 1);

    for (const char* name : {"Two", "Three"})
        menu->grpControls->add(std::make_shared<Alphabet>(0, 0, name, true, false));
    FlxG::save.data.set("offset", 12);
    menu->changeSelection(-1);
    EXPECT_EQ(menu->curSelected, 2);
    EXPECT_EQ(menu->versionShit->text(), "Offset (Left, Right): 12 - Description - Please select a catagory");
    const double expectedAlpha[] = {0.6, 0.6, 1};
    const double expectedTarget[] = {-2, -1, 0};
    for (int k = 0; k < 3; ++k) {
        EXPECT_DOUBLE_EQ(menu->grpControls->members[k]->alpha, expectedAlpha[k]) << k;
        EXPECT_DOUBLE_EQ(menu->grpControls->members[k]->targetY, expectedTarget[k]) << k;
    }
    menu->changeSelection(1);
    EXPECT_EQ(menu->curSelected, 0);
}

TEST_F(OptionsMenuTest, AnOpenCategoryDescribesTheSelectedOption) {
    menu->currentSelectedCat = std::make_shared<OptionCatagory>(
        "Open", OptionCatagory::OptionList{Option::create<AccuracyOption>("Shows how exact the hits are")});
    // The category and this flag go together: the flag makes changeSelection take the description
    // from currentSelectedCat instead of the fixed text.
    menu->isCat = true;
    menu->changeSelection();
    EXPECT_EQ(menu->currentDescription, "Shows how exact the hits are");
    menu->currentSelectedCat->getOptions().clear();
    menu->changeSelection();
    EXPECT_EQ(menu->currentDescription, "") << "a list shorter than the lines describes nothing";
}

}  // namespace
