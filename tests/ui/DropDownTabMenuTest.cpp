// Drop-down lists (ids, silent setters, the list taking the mouse alone, scrolling) and tab boxes (header
// clicks, hidden tabs, scroll factor 0 passed to widgets added later and hit in screen space under a scrolled
// camera).
#include <gtest/gtest.h>

#include "UiScreen.h"
#include "flixel/FlxCamera.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/ui/FlxButton.h"

namespace {

using flixel::FlxG;
using flixel::addons::ui::FlxUI;
using flixel::addons::ui::FlxUICheckBox;
using flixel::addons::ui::FlxUIDropDownMenu;
using flixel::addons::ui::FlxUITabMenu;
using flixel::addons::ui::StrNameLabel;
using flixel::ui::FlxButton;
using uitest::UiHost;
using uitest::UiScreen;

const std::vector<std::string> characters = {"bf",
                                             "dad",
                                             "gf",
                                             "spooky",
                                             "pico",
                                             "mom",
                                             "mom-car",
                                             "bf-car",
                                             "parents-christmas",
                                             "monster-christmas",
                                             "bf-christmas",
                                             "gf-christmas",
                                             "monster",
                                             "bf-pixel",
                                             "senpai",
                                             "spirit"};

TEST(FlxUIDropDownMenuTest, IdsAreListPositionsWhenAsked) {
    EXPECT_EQ(FlxUIDropDownMenu::makeStrIdLabelArray({"bf", "dad"}, true),
              (std::vector<StrNameLabel>{{"0", "bf"}, {"1", "dad"}}));
    EXPECT_EQ(FlxUIDropDownMenu::makeStrIdLabelArray({"bf", "dad"}),
              (std::vector<StrNameLabel>{{"bf", "bf"}, {"dad", "dad"}}));
}

// The Song tab as the editor lays it out: a tab box at (640, 20), scroll factor 0, the camera scrolled away.
struct SongTab {
    std::shared_ptr<FlxUITabMenu> box;
    std::shared_ptr<FlxUI> song, section;
    std::shared_ptr<FlxButton> reset, sectionButton;
    std::shared_ptr<FlxUIDropDownMenu> player1;
    std::shared_ptr<FlxUICheckBox> lateBox;
    std::vector<std::string> chosen;
    int resets = 0, sectionClicks = 0;

    void build(UiScreen& screen) {
        box = std::make_shared<FlxUITabMenu>(
            nullptr,
            std::vector<FlxUITabMenu::Tab>{{"Song", "Song"}, {"Section", "Section"}, {"Note", "Note"}}, true);
        box->resize(300, 400);
        box->x = 640;
        box->y = 20;
        screen.add(box);
        song = std::make_shared<FlxUI>(nullptr, box);
        song->name = "Song";
        reset = std::make_shared<FlxButton>(10, 140, "Reset", [this] { ++resets; });
        player1 = std::make_shared<FlxUIDropDownMenu>(
            10, 100, FlxUIDropDownMenu::makeStrIdLabelArray(characters, true),
            [this](const std::string& id) { chosen.push_back(id); });
        song->add(reset);
        song->add(player1);  // added after Reset: drawn over it
        box->addGroup(song);
        box->scrollFactor.set(0, 0);
        FlxG::camera->scroll.set(-320, 900);

        section = std::make_shared<FlxUI>(nullptr, box);
        section->name = "Section";
        box->addGroup(section);
        sectionButton = std::make_shared<FlxButton>(10, 140, "Clear", [this] { ++sectionClicks; });
        section->add(sectionButton);  // added after the scroll factor was set
        lateBox = std::make_shared<FlxUICheckBox>(10, 30, nullptr, nullptr, "Must hit section", 100);
        section->add(lateBox);
    }
};

// Screen pixels of the Song tab's pieces (content origin (640, 40)).
constexpr double headerX = 700, headerY = 149;
double rowY(int row) {
    return 40 + 100 + 18 + 1 + 16 * row + 8;
}

TEST(FlxUIDropDownMenuTest, TheOpenListTakesTheMouseAloneAndAChoiceCallsBackWithItsId) {
    SongTab tab;
    UiHost ui([&](UiScreen& screen) { tab.build(screen); });
    tab.player1->setSelectedLabel("dad");
    EXPECT_EQ(tab.player1->selectedLabel(), "dad");
    EXPECT_EQ(tab.player1->selectedId(), "1");
    ui.frames();
    EXPECT_TRUE(tab.chosen.empty()) << "set from code: silent";

    ui.click(690, 190);  // Reset, with the list closed
    EXPECT_EQ(tab.resets, 1);

    ui.click(headerX, headerY);
    ASSERT_TRUE(tab.player1->isOpen());
    EXPECT_EQ(tab.player1->firstShown(), 0);
    ui.click(700, rowY(2));  // "gf", right over the Reset button
    EXPECT_FALSE(tab.player1->isOpen());
    EXPECT_EQ(tab.chosen, std::vector<std::string>{"2"});
    EXPECT_EQ(tab.player1->selectedLabel(), "gf");
    ui.frames(2);
    EXPECT_EQ(tab.resets, 1) << "the choice never reached what lies under it";

    // A click outside closes without a choice, and reaches nothing else either.
    ui.click(headerX, headerY);
    ASSERT_TRUE(tab.player1->isOpen());
    ui.click(690, 190 + 300);
    EXPECT_FALSE(tab.player1->isOpen());
    ui.click(690, 190);  // the next click is the screen's again
    EXPECT_EQ(tab.chosen.size(), 1u);
    EXPECT_EQ(tab.resets, 2);
}

TEST(FlxUIDropDownMenuTest, ALongListScrollsWithTheWheelAndAnUnknownLabelOnlyShows) {
    SongTab tab;
    UiHost ui([&](UiScreen& screen) { tab.build(screen); });
    ui.click(headerX, headerY);
    ASSERT_TRUE(tab.player1->isOpen());
    ui.moveTo(700, rowY(3));
    ui.host->wheel(-3);  // three notches down
    ui.frames();
    EXPECT_EQ(tab.player1->firstShown(), 3);
    ui.host->wheel(-20);
    ui.frames();
    EXPECT_EQ(tab.player1->firstShown(), int(characters.size()) - FlxUIDropDownMenu::maxShown);
    ui.click(700, rowY(FlxUIDropDownMenu::maxShown - 1));
    EXPECT_EQ(tab.chosen, std::vector<std::string>{std::to_string(characters.size() - 1)});
    EXPECT_EQ(tab.player1->selectedLabel(), characters.back());

    tab.player1->setSelectedLabel("tankman");
    EXPECT_EQ(tab.player1->selectedLabel(), "tankman");
    EXPECT_EQ(tab.player1->selectedId(), std::to_string(characters.size() - 1)) << "nothing else changes";
}

TEST(FlxUITabMenuTest, HeaderClicksSwitchTabsAndHiddenTabsTakeNoInput) {
    SongTab tab;
    UiHost ui([&](UiScreen& screen) { tab.build(screen); });
    EXPECT_EQ(tab.box->selected_tab(), 0);
    EXPECT_EQ(tab.reset->scrollFactor.x, 0);
    EXPECT_EQ(tab.sectionButton->scrollFactor.x, 0) << "a widget added later gets the box's scroll factor";
    EXPECT_EQ(tab.sectionButton->x, 650);

    ui.click(690, 190);  // both tabs have a button here: only the shown one answers
    EXPECT_EQ(tab.resets, 1);
    EXPECT_EQ(tab.sectionClicks, 0);

    ui.click(640 + 150, 30);  // the middle header
    EXPECT_EQ(tab.box->selected_tab(), 1);
    EXPECT_TRUE(ui.screen().events.empty()) << "a tab switch raises no widget event";
    ui.click(690, 190);
    EXPECT_EQ(tab.resets, 1);
    EXPECT_EQ(tab.sectionClicks, 1);
    ui.click(655, 40 + 35);  // the check box added after the scroll factor was set
    EXPECT_TRUE(tab.lateBox->checked());

    tab.box->set_selected_tab(2);
    ui.click(690, 190);
    EXPECT_EQ(tab.resets + tab.sectionClicks, 2) << "the Note tab has nothing there";
    tab.box->set_selected_tab(3);  // the editor's Tab key steps past either end
    EXPECT_EQ(tab.box->selected_tab(), 0);
    tab.box->set_selected_tab(-1);
    EXPECT_EQ(tab.box->selected_tab(), 2);
}

TEST(FlxUITabMenuTest, AnOpenListClosesWhenItsTabIsHidden) {
    SongTab tab;
    UiHost ui([&](UiScreen& screen) { tab.build(screen); });
    ui.click(headerX, headerY);
    ASSERT_TRUE(tab.player1->isOpen());
    tab.box->set_selected_tab(1);  // as the editor's Tab key does
    ui.frames(2);
    ui.click(690, 190);
    EXPECT_EQ(tab.sectionClicks, 1) << "the hidden list no longer holds the mouse";
    tab.box->set_selected_tab(0);
    ui.frames(2);
    EXPECT_FALSE(tab.player1->isOpen());
    EXPECT_TRUE(tab.chosen.empty());
}

}  // namespace
