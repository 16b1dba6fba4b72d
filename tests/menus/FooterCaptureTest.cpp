#include <algorithm>

#include "MainMenuState.h"
#include "OptionsMenu.h"
#include "flixel/text/FlxText.h"
#include "menus/MenusFixture.h"

namespace {

using flixel::FlxG;
using flixel::text::FlxText;

// The footers of the main menu and the options stand at the Parts' places near the bottom edge; the
// stand-in font must leave them whole there.
class FooterCaptureTest : public MenusFixture {
protected:
    void SetUp() override { useGameFolder(); }

    template <class State>
    bool open() {
        start<State>({.wantGL = true});
        if (!host->hasGL()) return false;
        wait(2);  // the rows and the camera settle
        return true;
    }

    // The rows of the screen the texts cover: where the picture changes when they are hidden.
    std::vector<int> rowsDrawnBy(const std::vector<std::shared_ptr<FlxText>>& texts) {
        host->frames(1);
        const auto shown = host->capture();
        for (const auto& text : texts) text->visible = false;
        host->frames(1);
        const auto hidden = host->capture();
        for (const auto& text : texts) text->visible = true;
        std::vector<int> rows;
        for (int y = 0; y < shown->height(); ++y)
            for (int x = 0; x < shown->width(); ++x)
                if (shown->getPixel32(x, y) != hidden->getPixel32(x, y)) {
                    rows.push_back(y);
                    break;
                }
        return rows;
    }

    void expectWholeAboveTheBottomEdge(const std::vector<std::shared_ptr<FlxText>>& texts) {
        ASSERT_FALSE(texts.empty());
        const auto rows = rowsDrawnBy(texts);
        ASSERT_FALSE(rows.empty()) << "the footer draws";
        EXPECT_LT(rows.back(), FlxG::height - 1) << "the last pixel row is untouched: nothing is cut off";
        EXPECT_GT(rows.back(), FlxG::height - 12) << "the footer still stands at the bottom";
    }
};

TEST_F(FooterCaptureTest, TheMainMenusVersionLinesEndAboveTheBottomEdge) {
    if (!open<MainMenuState>()) GTEST_SKIP() << "no offscreen GL on this machine";
    std::vector<std::shared_ptr<FlxText>> footer;
    for (const auto& member : current<MainMenuState>()->members)
        if (auto text = std::dynamic_pointer_cast<FlxText>(member); text && text->y > FlxG::height - 50)
            footer.push_back(text);
    EXPECT_EQ(footer.size(), 2u);
    expectWholeAboveTheBottomEdge(footer);
}

TEST_F(FooterCaptureTest, TheOptionsFooterEndsAboveTheBottomEdge) {
    if (!open<OptionsMenu>()) GTEST_SKIP() << "no offscreen GL on this machine";
    expectWholeAboveTheBottomEdge({current<OptionsMenu>()->versionShit});
}

}  // namespace
