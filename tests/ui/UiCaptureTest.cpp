// The editor's tab box drawn for real (offscreen GL) with every widget kind, an open list on top of what lies
// under it, and the in-game save dialog over the screen. CORVANTA_UI_CAPTURE_DIR keeps the pictures.
#include <gtest/gtest.h>

#include <cstdlib>

#include "UiScreen.h"
#include "flixel/FlxCamera.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUICheckBox.h"
#include "flixel/addons/ui/FlxUIDropDownMenu.h"
#include "flixel/addons/ui/FlxUIInputText.h"
#include "flixel/addons/ui/FlxUINumericStepper.h"
#include "flixel/addons/ui/FlxUITabMenu.h"
#include "flixel/addons/ui/FlxUIText.h"
#include "flixel/ui/FlxButton.h"
#include "openfl/net/FileReference.h"
#include "openfl/net/SaveLocation.h"
#include "render/RenderFixture.h"
#include "support/TempFolder.h"

namespace {

using namespace flixel::addons::ui;
using flixel::FlxG;
using flixel::ui::FlxButton;
using uitest::UiHost;
using uitest::UiScreen;

// Builds the tab box and keeps the widgets a test may need to ask about later. The host's build
// callback refers to the panel, so a test declares the panel before its UiHost.
struct EditorPanel {
    std::shared_ptr<FlxUITabMenu> box;
    std::shared_ptr<FlxUIInputText> name;
    std::shared_ptr<FlxUIDropDownMenu> player1;

    void build(UiScreen& screen) {
        // Dark and opaque, so bare screen can't be taken for the white that the pixel checks look
        // for.
        FlxG::camera->bgColor = 0xFF3A3F4B;
        box = std::make_shared<FlxUITabMenu>(
            nullptr,
            std::vector<FlxUITabMenu::Tab>{{"Song", "Song"}, {"Section", "Section"}, {"Note", "Note"}}, true);
        box->resize(300, 400);
        // The box follows the game's width, while the tests click and read at fixed pixels. Moving
        // the box or a widget means moving those points as well.
        box->x = FlxG::width / 2.0;
        box->y = 20;
        screen.add(box);

        auto song = std::make_shared<FlxUI>(nullptr, box);
        // In flixel-ui a group belongs to the tab whose name it carries, so this has to match the
        // first tab's name.
        song->name = "Song";
        name = std::make_shared<FlxUIInputText>(10, 10, 70, "Razozor", 8);
        auto voices = std::make_shared<FlxUICheckBox>(10, 25, nullptr, nullptr, "Has voice track", 100);
        voices->setChecked(true);
        auto mute =
            std::make_shared<FlxUICheckBox>(10, 200, nullptr, nullptr, "Mute Instrumental (in editor)", 100);
        auto save = std::make_shared<FlxButton>(110, 8, "Save");
        // The buttons are placed from one another: Reload JSON and the autosave button share this
        // x and follow at y 38 and 68, so moving Save moves all three.
        auto reloadAudio = std::make_shared<FlxButton>(save->x + save->width + 10, save->y, "Reload Audio");
        auto reloadJson = std::make_shared<FlxButton>(reloadAudio->x, save->y + 30, "Reload JSON");
        auto reset = std::make_shared<FlxButton>(10, 140, "Reset");
        auto autosave = std::make_shared<FlxButton>(reloadJson->x, reloadJson->y + 30, "load autosave");
        auto bpm = std::make_shared<FlxUINumericStepper>(10, 65, 0.1, 1, 1, 5000, 1);
        bpm->setValue(150);
        auto speed = std::make_shared<FlxUINumericStepper>(10, 80, 0.1, 1, 0.1, 10, 1);
        speed->setValue(1.2);
        // Both drop-downs share this list. With true, flixel-ui takes the position as the id, so
        // the entries are picked by label below.
        const auto list = FlxUIDropDownMenu::makeStrIdLabelArray(
            {"bf", "dad", "gf", "spooky", "pico", "mom", "mom-car", "bf-car", "parents-christmas",
             "monster-christmas", "bf-christmas", "gf-christmas", "monster", "bf-pixel", "senpai", "spirit"},
            true);
        // Reset stands in the same column 40 pixels further down, which puts it under this list
        // when it opens.
        player1 = std::make_shared<FlxUIDropDownMenu>(10, 100, list);
        player1->setSelectedLabel("bf");
        auto player2 = std::make_shared<FlxUIDropDownMenu>(140, 100, list);
        player2->setSelectedLabel("dad");
        auto writing = std::make_shared<FlxUIText>(20, 300, 0, "WRITING NOTES", 20);
        writing->setFormat("Arial", 20, flixel::util::FlxColor::WHITE, "left",
                           flixel::text::FlxTextBorderStyle::OUTLINE, flixel::util::FlxColor::BLACK);
        // Members are drawn in the order they are added, so player1 has to come after reset for
        // its open list to lie on top.
        for (const std::shared_ptr<flixel::FlxSprite>& widget :
             std::vector<std::shared_ptr<flixel::FlxSprite>>{name, reset, voices, mute, save, reloadAudio,
                                                             reloadJson, autosave, bpm, speed, player1,
                                                             player2, writing})
            song->add(widget);
        box->addGroup(song);
        // Scroll factor 0 keeps the box at its screen place although the camera is scrolled to
        // (-320, 640) next; otherwise the tests' fixed points would miss it.
        box->scrollFactor.set(0, 0);
        FlxG::camera->scroll.set(-320, 640);
    }
};

// Writes nothing when the variable is unset. The checks read their own capture, so the saved
// picture has no part in the result.
void keep(headless::HeadlessHost& host, const std::string& name) {
    if (const char* folder = std::getenv("CORVANTA_UI_CAPTURE_DIR"))
        host.capturePng(std::string(folder) + "/" + name);
}

TEST(UiCaptureTest, TheTabBoxDrawsEveryWidgetAndTheOpenListLiesOverTheButtonBeneath) {
    EditorPanel panel;
    headless::HostOptions options;
    // Has to be set before the host is built, since the options are handed to its constructor.
    options.wantGL = true;
    UiHost ui([&](UiScreen& screen) { panel.build(screen); }, options);
    if (!ui.host->hasGL()) GTEST_SKIP() << "no offscreen GL on this machine";
    ui.click(700, 56);  // focus the song name
    ui.frames();
    auto closed = ui.host->capture();
    ASSERT_TRUE(closed);
    keep(*ui.host, "tab-box.png");
    // The Reset button's face at (690, 190) before the list opens.
    EXPECT_FALSE(testrender::near(testrender::pixelAt(*closed, 700, 193), 0xFFFFFF, 4));

    ui.click(700, 149);  // open player 1's list
    ASSERT_TRUE(panel.player1->isOpen());
    // The sum is 215, the y of the highlight check below, so the pointer rests on the very row
    // whose colour is read.
    ui.moveTo(700, 40 + 100 + 18 + 1 + 16 * 3 + 8);
    // moveTo runs no frame itself; the list needs these to notice the pointer and draw the
    // highlight.
    ui.frames(2);
    auto open = ui.host->capture();
    ASSERT_TRUE(open);
    keep(*ui.host, "tab-box-open-list.png");
    EXPECT_TRUE(testrender::near(testrender::pixelAt(*open, 745, 193), 0xFFFFFF, 4))
        << "the list covers Reset";
    EXPECT_TRUE(testrender::near(testrender::pixelAt(*open, 760, 215), 0xCFE0FA, 6))
        << "the row under the mouse";
}

TEST(UiCaptureTest, TheInGameSaveDialogLiesOverTheScreen) {
    testsupport::TempFolder documents;
    openfl::net::SaveLocation::setDocumentsFolder(documents.path());
    EditorPanel panel;
    headless::HostOptions options;
    options.wantGL = true;
    UiHost ui([&](UiScreen& screen) { panel.build(screen); }, options);
    if (!ui.host->hasGL()) GTEST_SKIP() << "no offscreen GL on this machine";
    auto file = std::make_shared<openfl::net::FileReference>();
    file->save("{}", "razozor.json");
    // The dialog was asked for after the screen was up, so frames must run before it can be seen
    // in a capture.
    ui.frames(2);
    auto frame = ui.host->capture();
    ASSERT_TRUE(frame);
    keep(*ui.host, "save-dialog.png");
    EXPECT_TRUE(testrender::near(testrender::pixelAt(*frame, 800, 333), 0xFFFFFF, 4)) << "the path field";
    file.reset();
    openfl::net::SaveLocation::setDocumentsFolder(std::nullopt);
}

}  // namespace
