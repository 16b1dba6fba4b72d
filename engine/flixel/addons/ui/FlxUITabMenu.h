// A box of tabs: headers along the top (sharing the width when stretched), one tab's panel shown below them.
// A header click shows its tab. The box's scroll factor and cameras pass to every panel and widget in it.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUI.h"
#include "flixel/addons/ui/FlxUIText.h"

namespace flixel::addons::ui {

class FlxUITabMenu : public FlxSprite {
public:
    struct Tab {
        std::string name;
        std::string label;
    };
    static constexpr int tabHeight = 20;

    // `back` is the box's picture (null: the built-in one).
    FlxUITabMenu(std::shared_ptr<FlxSprite> back = nullptr, std::vector<Tab> tabs = {},
                 bool stretchTabs = false);

    // The whole box, headers included.
    void resize(double newWidth, double newHeight);
    // The panel joins the tab of its name (a name no tab has is ignored).
    void addGroup(const std::shared_ptr<FlxUI>& group);
    std::shared_ptr<FlxUI> getTabGroup(const std::string& name) const;

    int selected_tab() const { return selected_; }
    // From code: no event. An index past either end wraps around (-1 is the last tab, the count is the first).
    void set_selected_tab(int index);

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    struct Header {
        Tab tab;
        std::shared_ptr<FlxSprite> edge, face;
        std::shared_ptr<FlxUIText> label;
        std::shared_ptr<FlxUI> group;
        int left = 0, width = 0;  // inside the box
    };

    void layoutHeaders();
    // The chosen header stands taller and joins the panel.
    void styleHeaders();
    void placeParts();
    void handleHeaderClicks();

    std::shared_ptr<FlxSprite> back_, inside_;
    std::vector<Header> tabs_;
    bool stretch_;
    int selected_ = 0;
    int pressedHeader_ = -1;
};

}  // namespace flixel::addons::ui
