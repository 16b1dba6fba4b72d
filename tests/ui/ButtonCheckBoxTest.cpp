// Buttons and check boxes under a scripted mouse: clicks that count, silent setters, callback then event.
#include <gtest/gtest.h>

#include "UiScreen.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/ui/FlxButton.h"

namespace {

using flixel::addons::ui::FlxUICheckBox;
using flixel::ui::FlxButton;
using uitest::UiHost;
using uitest::UiScreen;

TEST(FlxButtonTest, ClicksOnReleaseOverItAfterAPressThatBeganOnIt) {
    int clicks = 0;
    std::shared_ptr<FlxButton> button;
    UiHost ui([&](UiScreen& screen) {
        button = std::make_shared<FlxButton>(100, 50, "Save", [&] { ++clicks; });
        screen.add(button);
    });
    // At (100, 50) with this size the button covers x 100 to 180 and y 50 to 70, so (140, 60) is
    // its middle and (300, 300) lies well outside.
    EXPECT_EQ(button->width, 80);
    EXPECT_EQ(button->height, 20);
    EXPECT_EQ(button->label->text(), "Save");

    ui.moveTo(140, 60);
    ui.frames();
    EXPECT_EQ(button->status(), FlxButton::HIGHLIGHT);
    ui.press(140, 60);
    EXPECT_EQ(button->status(), FlxButton::PRESSED);
    EXPECT_EQ(clicks, 0) << "nothing until let go";
    ui.release(140, 60);
    EXPECT_EQ(clicks, 1);

    // A click needs its press and its release on the button. Each of these two pairs has just one
    // of them there, so the count stays at 1.
    ui.press(140, 60);  // dragged off before letting go
    ui.release(300, 300);
    ui.press(300, 300);  // pressed elsewhere, let go over it
    ui.release(140, 60);
    EXPECT_EQ(clicks, 1);
    ui.moveTo(300, 300);
    ui.frames();
    EXPECT_EQ(button->status(), FlxButton::NORMAL);

    // A tap within one frame still clicks, once.
    ui.moveTo(101, 51);
    // Both calls come before a frame has run, so the press must not be lost although the mouse is
    // already up. Three frames follow to show that it is not counted again.
    ui.host->mouseDown();
    ui.host->mouseUp();
    ui.frames(3);
    EXPECT_EQ(clicks, 2);
}

TEST(FlxUICheckBoxTest, AClickOnBoxOrLabelTogglesThenCallsBackThenRaisesItsEvent) {
    std::shared_ptr<FlxUICheckBox> box;
    UiHost ui([&](UiScreen& screen) {
        box = std::make_shared<FlxUICheckBox>(10, 30, nullptr, nullptr, "Must hit section", 100);
        box->name = "check_mustHit";
        box->setChecked(true);
        box->callback = [&] {
            screen.log.push_back(std::string("callback ") + (box->checked() ? "on" : "off"));
        };
        screen.add(box);
    });
    EXPECT_EQ(box->getLabel()->text(), "Must hit section");
    EXPECT_TRUE(box->checked());
    EXPECT_TRUE(ui.screen().events.empty()) << "set from code: silent";

    ui.screen().log.clear();
    ui.click(15, 35);  // the box
    EXPECT_FALSE(box->checked());
    ASSERT_EQ(ui.screen().events.size(), 1u);
    const auto& event = ui.screen().events[0];
    EXPECT_EQ(event.name, "click_check_box");
    EXPECT_EQ(event.sender, box);
    // Compares the last two entries, so the log must hold at least two. The callback reads the box
    // and logs "off", which proves that the toggle came before it.
    EXPECT_EQ(std::vector<std::string>(ui.screen().log.end() - 2, ui.screen().log.end()),
              (std::vector<std::string>{"callback off", "event click_check_box"}));

    ui.click(60, 35);  // the label
    EXPECT_TRUE(box->checked());
    EXPECT_EQ(ui.screen().events.size(), 2u);
    ui.click(200, 35);  // beside it
    EXPECT_EQ(ui.screen().events.size(), 2u);
    // The callback is set and the box is on the screen by now, so a setter that raised an event
    // would show up here. The two frames give a late one time to arrive.
    box->setChecked(false);
    ui.frames(2);
    EXPECT_EQ(ui.screen().events.size(), 2u);
}

TEST(FlxUICheckBoxTest, ALongLabelWrapsAtItsWidth) {
    std::shared_ptr<FlxUICheckBox> box;
    UiHost ui([&](UiScreen& screen) {
        box =
            std::make_shared<FlxUICheckBox>(10, 200, nullptr, nullptr, "Mute Instrumental (in editor)", 100);
        screen.add(box);
    });
    EXPECT_EQ(box->getLabel()->fieldWidth(), 100);
    EXPECT_GE(box->getLabel()->layout().lines.size(), 2u);
    // Three pixels above the label's bottom edge is on its last line whatever the font's height. A
    // hit area as tall as one line would miss this click.
    ui.click(40, box->getLabel()->y + box->getLabel()->height - 3);  // on the label's second line
    EXPECT_TRUE(box->checked());
}

}  // namespace
