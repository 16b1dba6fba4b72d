// A node of the display tree: its parent, the stage once added, and its per-frame and drawing calls.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "backend/Renderer.h"
#include "openfl/events/Event.h"

namespace openfl::display {

class DisplayObjectContainer;
class Stage;

// What a display object draws with in the frame's drawing pass.
struct RenderContext {
    backend::Renderer* renderer = nullptr;  // null: no GL (logic only)
    int windowWidth = 0;
    int windowHeight = 0;
};

class DisplayObject : public events::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    std::string name;
    bool visible = true;
    double x = 0;
    double y = 0;

    DisplayObjectContainer* parent() const { return parent_; }
    Stage* stage() const { return stage_; }

    // Once per frame, depth first, before drawing.
    virtual void enterFrame() {}
    // Draws itself (and, for a container, its children in order).
    virtual void render(RenderContext& context) { (void)context; }

protected:
    friend class DisplayObjectContainer;
    friend class Stage;
    // "addedToStage" reaches the object: a subclass starts itself here.
    virtual void onAddedToStage() {}
    virtual void setStage(Stage* stage);

    DisplayObjectContainer* parent_ = nullptr;
    Stage* stage_ = nullptr;
};

class DisplayObjectContainer : public DisplayObject {
public:
    // Adds (or moves) the child on top; "addedToStage" is delivered inside this call when this
    // container is on the stage.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
    // Null when out of range.
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    int numChildren() const { return static_cast<int>(children_.size()); }
    bool contains(const DisplayObject* child) const;

    void enterFrame() override;
    void render(RenderContext& context) override;

protected:
    void setStage(Stage* stage) override;

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

// A plain container (the game's Main is one).
class Sprite : public DisplayObjectContainer {};

}  // namespace openfl::display
