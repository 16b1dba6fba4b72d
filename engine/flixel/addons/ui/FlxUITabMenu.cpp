#include "flixel/addons/ui/FlxUITabMenu.h"

#include <algorithm>
#include <cmath>

#include "flixel/ui/UIPointer.h"
#include "flixel/ui/WidgetParts.h"

namespace flixel::addons::ui {

using flixel::ui::placePart;
using flixel::ui::UIPointer;

namespace {

constexpr int looseTabWidth = 80;
constexpr std::uint32_t edgeColor = 0xFF5A5F6E, bodyColor = 0xFFDDE1E8, idleTabColor = 0xFFB0B6C3;
constexpr std::uint32_t labelColor = 0xFF20232B;

}  // namespace

FlxUITabMenu::FlxUITabMenu(std::shared_ptr<FlxSprite> back, std::vector<Tab> tabs, bool stretchTabs)
    : back_(std::move(back)), inside_(std::make_shared<FlxSprite>()), stretch_(stretchTabs) {
    for (auto& tab : tabs) {
        auto label = std::make_shared<FlxUIText>(0, 0, looseTabWidth, tab.label, 8);
        label->setFormat(label->font(), 8, labelColor, "center");
        tabs_.push_back({std::move(tab), std::make_shared<FlxSprite>(), std::make_shared<FlxSprite>(),
                         std::move(label), nullptr});
    }
    resize(200, 200);
}

void FlxUITabMenu::resize(double newWidth, double newHeight) {
    width = std::max(2.0, std::floor(newWidth));
    height = std::max(double(tabHeight + 2), std::floor(newHeight));
    const int bodyW = static_cast<int>(width), bodyH = static_cast<int>(height) - tabHeight;
    if (!back_) {
        back_ = std::make_shared<FlxSprite>();
        back_->makeGraphic(bodyW, bodyH, edgeColor);
    } else if (back_->graphic() && back_->graphic()->isSolid()) {
        back_->makeGraphic(bodyW, bodyH, back_->graphic()->solidColor());
    } else {
        back_->setGraphicSize(bodyW, bodyH);
        back_->updateHitbox();
    }
    inside_->makeGraphic(bodyW - 2, bodyH - 2, bodyColor);
    layoutHeaders();
    placeParts();
}

void FlxUITabMenu::layoutHeaders() {
    const int count = static_cast<int>(tabs_.size());
    for (int i = 0; i < count; ++i) {
        auto& header = tabs_[static_cast<std::size_t>(i)];
        header.left = stretch_ ? static_cast<int>(width) * i / count : looseTabWidth * i;
        const int right = stretch_ ? static_cast<int>(width) * (i + 1) / count : looseTabWidth * (i + 1);
        header.width = std::max(3, right - header.left - (i + 1 < count ? 1 : 0));
        header.label->setFieldWidth(header.width);
    }
    styleHeaders();
}

void FlxUITabMenu::styleHeaders() {
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        auto& header = tabs_[i];
        const bool chosen = static_cast<int>(i) == selected_;
        const int edgeHeight = chosen ? tabHeight + 1 : tabHeight - 3;
        header.edge->makeGraphic(header.width, edgeHeight, edgeColor);
        header.face->makeGraphic(header.width - 2, edgeHeight - (chosen ? 0 : 2),
                                 chosen ? bodyColor : idleTabColor);
    }
}

void FlxUITabMenu::addGroup(const std::shared_ptr<FlxUI>& group) {
    if (!group) return;
    for (auto& header : tabs_)
        if (header.tab.name == group->name) {
            header.group = group;
            placeParts();
            return;
        }
}

std::shared_ptr<FlxUI> FlxUITabMenu::getTabGroup(const std::string& name) const {
    for (const auto& header : tabs_)
        if (header.tab.name == name) return header.group;
    return nullptr;
}

void FlxUITabMenu::set_selected_tab(int index) {
    const int count = static_cast<int>(tabs_.size());
    if (count == 0) return;
    index = ((index % count) + count) % count;
    if (index == selected_) return;
    selected_ = index;
    styleHeaders();
}

void FlxUITabMenu::placeParts() {
    placePart(*back_, *this, 0, tabHeight);
    placePart(*inside_, *this, 1, tabHeight + 1);
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        auto& header = tabs_[i];
        const int top = static_cast<int>(i) == selected_ ? 0 : 3;
        placePart(*header.edge, *this, header.left, top);
        placePart(*header.face, *this, header.left + 1, top + 1);
        placePart(*header.label, *this, header.left, std::floor((tabHeight - header.label->height) / 2) + 1);
        if (!header.group) continue;
        auto& group = *header.group;
        group.setPosition(x, y + tabHeight);
        group.setScrollFactor(scrollFactor.x, scrollFactor.y);
        if (group.cameras != cameras) group.setCameras(cameras);
    }
}

void FlxUITabMenu::handleHeaderClicks() {
    const auto pointer = UIPointer::seenBy(*this);
    int over = -1;
    for (std::size_t i = 0; i < tabs_.size(); ++i)
        if (pointer.over(*tabs_[i].edge)) over = static_cast<int>(i);
    if (pointer.justPressed) pressedHeader_ = over;
    if (pointer.justReleased || !pointer.pressed) {
        if (pointer.justReleased && over >= 0 && over == pressedHeader_) set_selected_tab(over);
        pressedHeader_ = -1;
    }
}

void FlxUITabMenu::update(double elapsed) {
    FlxSprite::update(elapsed);
    placeParts();
    handleHeaderClicks();
    placeParts();
    if (tabs_.empty()) return;
    if (const auto& group = tabs_[static_cast<std::size_t>(selected_)].group;
        group && group->active && group->exists)
        group->update(elapsed);
}

void FlxUITabMenu::draw() {
    if (destroyed_) return;
    placeParts();
    back_->draw();
    inside_->draw();
    for (const auto& header : tabs_) {
        header.edge->draw();
        header.face->draw();
        header.label->draw();
    }
    if (tabs_.empty()) return;
    if (const auto& group = tabs_[static_cast<std::size_t>(selected_)].group;
        group && group->visible && group->exists)
        group->draw();
}

void FlxUITabMenu::destroy() {
    if (destroyed_) return;
    back_->destroy();
    inside_->destroy();
    for (auto& header : tabs_) {
        header.edge->destroy();
        header.face->destroy();
        header.label->destroy();
        if (header.group) header.group->destroy();
    }
    FlxSprite::destroy();
}

}  // namespace flixel::addons::ui
