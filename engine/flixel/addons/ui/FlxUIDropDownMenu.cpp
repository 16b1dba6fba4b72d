#include "flixel/addons/ui/FlxUIDropDownMenu.h"

#include <algorithm>
#include <cmath>

#include "flixel/FlxG.h"
#include "flixel/ui/UIGlyphs.h"
#include "flixel/ui/UIOverlay.h"
#include "flixel/ui/WidgetParts.h"

namespace flixel::addons::ui {

using flixel::ui::placePart;
using flixel::ui::UIOverlay;
using flixel::ui::UIPointer;

namespace {

constexpr int menuWidth = 120, headerHeight = 18, rowHeight = 16, barWidth = 3;
constexpr std::uint32_t edgeColor = 0xFF5A5F6E, insideColor = 0xFFFFFFFF, textColor = 0xFF20232B;
constexpr std::uint32_t chosenColor = 0xFF1F5FBF, hoverColor = 0xFFCFE0FA, barColor = 0xFF8A90A0;

std::shared_ptr<FlxUIText> entryText(const std::string& label, std::uint32_t color) {
    auto text = std::make_shared<FlxUIText>(0, 0, menuWidth - 8 - barWidth, label, 8);
    text->setFormat(text->font(), 8, color);
    text->setWordWrap(false);
    return text;
}

}  // namespace

std::vector<StrNameLabel> FlxUIDropDownMenu::makeStrIdLabelArray(const std::vector<std::string>& list,
                                                                 bool useIndexID) {
    std::vector<StrNameLabel> items;
    for (std::size_t i = 0; i < list.size(); ++i)
        items.push_back({useIndexID ? std::to_string(i) : list[i], list[i]});
    return items;
}

FlxUIDropDownMenu::FlxUIDropDownMenu(double x, double y, std::vector<StrNameLabel> items,
                                     std::function<void(const std::string&)> callback)
    : FlxSprite(x, y),
      callback(std::move(callback)),
      items_(std::move(items)),
      box_(std::make_shared<FlxSprite>()),
      inside_(std::make_shared<FlxSprite>()),
      arrow_(std::make_shared<FlxSprite>()),
      listBack_(std::make_shared<FlxSprite>()),
      listInside_(std::make_shared<FlxSprite>()),
      highlight_(std::make_shared<FlxSprite>()),
      scrollBar_(std::make_shared<FlxSprite>()) {
    box_->makeGraphic(menuWidth, headerHeight, edgeColor);
    inside_->makeGraphic(menuWidth - 2, headerHeight - 2, insideColor);
    arrow_->loadGraphic(flixel::ui::UIGlyphs::downArrow());
    arrow_->color = textColor;
    header_ = entryText("", textColor);
    listBack_->makeGraphic(menuWidth, shownCount() * rowHeight + 2, edgeColor);
    listInside_->makeGraphic(menuWidth - 2, shownCount() * rowHeight, insideColor);
    highlight_->makeGraphic(menuWidth - 2, rowHeight, hoverColor);
    const int track = shownCount() * rowHeight;
    const int count = std::max<int>(1, static_cast<int>(items_.size()));
    scrollBar_->makeGraphic(barWidth, std::max(6, track * shownCount() / count), barColor);
    for (const auto& item : items_) entryTexts_.push_back(entryText(item.label, textColor));
    if (!items_.empty()) {
        selectedId_ = items_.front().name;
        setSelectedLabel(items_.front().label);
    }
    width = menuWidth;
    height = headerHeight;
    placeParts();
}

FlxUIDropDownMenu::~FlxUIDropDownMenu() = default;

void FlxUIDropDownMenu::setSelectedLabel(const std::string& label) {
    selectedLabel_ = label;
    header_->setText(label);
    const auto found =
        std::find_if(items_.begin(), items_.end(), [&](const auto& i) { return i.label == label; });
    if (found != items_.end()) selectedId_ = found->name;
    for (std::size_t i = 0; i < items_.size(); ++i)
        entryTexts_[i]->setFormat(entryTexts_[i]->font(), 8,
                                  items_[i].label == label ? chosenColor : textColor);
}

int FlxUIDropDownMenu::shownCount() const {
    return std::min<int>(maxShown, static_cast<int>(items_.size()));
}

void FlxUIDropDownMenu::openList() {
    if (items_.empty()) return;
    open_ = true;
    hovered_ = -1;
    const auto chosen =
        std::find_if(items_.begin(), items_.end(), [&](const auto& i) { return i.name == selectedId_; });
    firstShown_ = 0;
    scrollBy(static_cast<int>(chosen == items_.end() ? 0 : chosen - items_.begin()) - shownCount() / 2);
    flixel::ui::UIPointer::hold(shared_from_this());
}

void FlxUIDropDownMenu::closeList() {
    open_ = false;
    holdingAfterClose_ = true;  // the press that closed it is not let go over what lies beneath
}

void FlxUIDropDownMenu::choose(std::size_t index) {
    closeList();
    setSelectedLabel(items_[index].label);
    selectedId_ = items_[index].name;
    if (callback) callback(selectedId_);
}

void FlxUIDropDownMenu::scrollBy(int rows) {
    const int last = static_cast<int>(items_.size()) - shownCount();
    firstShown_ = std::clamp(firstShown_ + rows, 0, std::max(0, last));
}

int FlxUIDropDownMenu::entryUnder(const UIPointer& pointer) const {
    for (int row = 0; row < shownCount(); ++row)
        if (pointer.over(*this, x + 1, y + headerHeight + 1 + row * rowHeight, menuWidth - 2, rowHeight))
            return firstShown_ + row;
    return -1;
}

void FlxUIDropDownMenu::update(double elapsed) {
    FlxSprite::update(elapsed);
    const std::uint64_t step = FlxG::stepCount();
    if (lastUpdateStep_ + 1 < step && (open_ || holdingAfterClose_)) {  // it was hidden meanwhile
        open_ = holdingAfterClose_ = false;
        flixel::ui::UIPointer::letGo(*this);
    }
    lastUpdateStep_ = step;
    placeParts();
    const auto pointer = UIPointer::seenBy(*this);
    if (open_) {
        flixel::ui::UIPointer::hold(shared_from_this());
        const bool overList = pointer.over(*listBack_);
        if (pointer.wheel != 0 && overList) scrollBy(-pointer.wheel);
        hovered_ = entryUnder(pointer);
        if (pointer.justPressed) {
            if (hovered_ >= 0)
                choose(static_cast<std::size_t>(hovered_));
            else
                closeList();
        }
    } else if (holdingAfterClose_) {
        flixel::ui::UIPointer::hold(shared_from_this());
        if (!pointer.pressed) {
            holdingAfterClose_ = false;
            flixel::ui::UIPointer::letGo(*this);
        }
    } else if (pointer.justPressed && pointer.over(*this)) {
        openList();
    }
    placeParts();
}

void FlxUIDropDownMenu::placeParts() {
    placePart(*box_, *this, 0, 0);
    placePart(*inside_, *this, 1, 1);
    placePart(*header_, *this, 4, std::floor((headerHeight - header_->height) / 2));
    placePart(*arrow_, *this, menuWidth - 12, std::floor((headerHeight - arrow_->height) / 2));
    placePart(*listBack_, *this, 0, headerHeight);
    placePart(*listInside_, *this, 1, headerHeight + 1);
    placePart(*highlight_, *this, 1, headerHeight + 1 + (hovered_ - firstShown_) * rowHeight);
    highlight_->visible = hovered_ >= 0;
    for (std::size_t i = 0; i < entryTexts_.size(); ++i) {
        const int row = static_cast<int>(i) - firstShown_;
        auto& text = *entryTexts_[i];
        text.visible = row >= 0 && row < shownCount();
        placePart(text, *this, 4,
                  headerHeight + 1 + row * rowHeight + std::floor((rowHeight - text.height) / 2));
    }
    const int count = static_cast<int>(items_.size());
    scrollBar_->visible = count > shownCount();
    if (scrollBar_->visible) {
        const double travel = shownCount() * rowHeight - scrollBar_->height;
        placePart(*scrollBar_, *this, menuWidth - 1 - barWidth,
                  headerHeight + 1 + std::round(travel * firstShown_ / (count - shownCount())));
    }
}

void FlxUIDropDownMenu::draw() {
    if (destroyed_) return;
    placeParts();
    for (const auto& part : {box_, inside_}) part->draw();
    header_->draw();
    arrow_->draw();
    if (!open_) return;
    for (const auto& part : {listBack_, listInside_, highlight_, scrollBar_})
        if (part->visible) UIOverlay::drawOnTop(*part);
    for (const auto& text : entryTexts_)
        if (text->visible) UIOverlay::drawOnTop(*text);
}

void FlxUIDropDownMenu::destroy() {
    if (destroyed_) return;
    flixel::ui::UIPointer::letGo(*this);
    for (const auto& part : {box_, inside_, arrow_, listBack_, listInside_, highlight_, scrollBar_})
        part->destroy();
    header_->destroy();
    for (const auto& text : entryTexts_) text->destroy();
    FlxSprite::destroy();
}

}  // namespace flixel::addons::ui
