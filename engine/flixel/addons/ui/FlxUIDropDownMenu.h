// A header showing the chosen entry; a click opens the list above everything, which then takes the mouse
// alone until it closes: a click on an entry chooses it and calls back with its id, a click anywhere else
// closes it. The wheel scrolls a long list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flixel/FlxSprite.h"
#include "flixel/addons/ui/FlxUIText.h"
#include "flixel/addons/ui/StrNameLabel.h"
#include "flixel/ui/UIPointer.h"

namespace flixel::addons::ui {

class FlxUIDropDownMenu : public FlxSprite {
public:
    // Ids "0", "1"... in list order when `useIndexID`, else each entry is its own id.
    static std::vector<StrNameLabel> makeStrIdLabelArray(const std::vector<std::string>& list,
                                                         bool useIndexID = false);

    FlxUIDropDownMenu(double x = 0, double y = 0, std::vector<StrNameLabel> items = {},
                      std::function<void(const std::string& id)> callback = nullptr);
    ~FlxUIDropDownMenu() override;

    std::string name;
    // Runs when the player chooses an entry, with its id.
    std::function<void(const std::string& id)> callback;

    const std::vector<StrNameLabel>& items() const { return items_; }
    const std::string& selectedLabel() const { return selectedLabel_; }
    const std::string& selectedId() const { return selectedId_; }
    // From code: no callback. A label not in the list is only shown in the header.
    void setSelectedLabel(const std::string& label);
    bool isOpen() const { return open_; }
    // The first entry shown at the top of the open list.
    int firstShown() const { return firstShown_; }

    static constexpr int maxShown = 10;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    void openList();
    void closeList();
    void choose(std::size_t index);
    void scrollBy(int rows);
    int shownCount() const;
    // The entry under the pointer in the open list, or -1.
    int entryUnder(const flixel::ui::UIPointer& pointer) const;
    void placeParts();

    std::vector<StrNameLabel> items_;
    std::string selectedLabel_, selectedId_;
    bool open_ = false;
    bool holdingAfterClose_ = false;
    int firstShown_ = 0;
    int hovered_ = -1;
    std::uint64_t lastUpdateStep_ = 0;

    std::shared_ptr<FlxSprite> box_, inside_, arrow_;
    std::shared_ptr<FlxUIText> header_;
    std::shared_ptr<FlxSprite> listBack_, listInside_, highlight_, scrollBar_;
    std::vector<std::shared_ptr<FlxUIText>> entryTexts_;
};

}  // namespace flixel::addons::ui
