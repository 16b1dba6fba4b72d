/*
 * Keeps the two directions of the display tree in step: containers own children through shared
 * pointers, while children point back with plain parent and stage pointers set on insertion and
 * cleared on removal. A stage pointer travels down through setStage, which also announces the
 * arrival. The frame and drawing walks run over copies of the child list, so a child may add or
 * remove siblings while it is being called.
 */
#include "openfl/display/DisplayObject.h"

#include <algorithm>

#include "openfl/display/Stage.h"

namespace openfl::display {

void DisplayObject::setStage(Stage* stage) {
    const bool arriving = stage && !stage_;
    stage_ = stage;
    if (arriving) {
        onAddedToStage();
        dispatchEvent(events::Event(events::Event::ADDED_TO_STAGE));
    }
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(std::shared_ptr<DisplayObject> child,
                                                                  int index) {
    if (!child || child.get() == this) return child;
    // Leaving the old parent comes before the clamp because it may shorten this very list: with a,
    // b, c, adding a again asks for index 3, which becomes 2 and gives b, c, a. It also clears the
    // stage, so a moved child hears "addedToStage" again.
    if (child->parent_) child->parent_->removeChild(child);
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent_ = this;
    if (stage_) child->setStage(stage_);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(
    const std::shared_ptr<DisplayObject>& child) {
    const auto found = std::find(children_.begin(), children_.end(), child);
    if (found == children_.end()) return child;
    children_.erase(found);
    child->parent_ = nullptr;
    child->setStage(nullptr);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[static_cast<std::size_t>(index)];
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const {
    return std::any_of(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == child; });
}

void DisplayObjectContainer::enterFrame() {
    for (const auto& child : std::vector<std::shared_ptr<DisplayObject>>(children_)) child->enterFrame();
}

void DisplayObjectContainer::render(RenderContext& context) {
    for (const auto& child : std::vector<std::shared_ptr<DisplayObject>>(children_))
        if (child->visible) child->render(context);
}

void DisplayObjectContainer::setStage(Stage* stage) {
    // The container hears first. Children it adds while handling that already have the stage, so
    // the loop below does not announce them twice.
    DisplayObject::setStage(stage);
    for (const auto& child : std::vector<std::shared_ptr<DisplayObject>>(children_)) child->setStage(stage);
}

void Stage::resize(int width, int height) {
    stageWidth = width;
    stageHeight = height;
    dispatchEvent(events::Event(events::Event::RESIZE));
}

}  // namespace openfl::display
