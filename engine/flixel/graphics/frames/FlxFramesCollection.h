// The frames cut from one graphic, in file order, found by index or by name.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "flixel/graphics/FlxGraphic.h"
#include "flixel/graphics/frames/FlxFrame.h"

namespace flixel::graphics::frames {

class FlxFramesCollection {
public:
    explicit FlxFramesCollection(std::shared_ptr<FlxGraphic> parent) : parent(std::move(parent)) {}
    virtual ~FlxFramesCollection() = default;

    std::shared_ptr<FlxGraphic> parent;
    std::vector<FlxFrame> frames;

    int numFrames() const { return static_cast<int>(frames.size()); }
    // Appends a frame; the first frame of a name is the one getByName finds.
    void addFrame(FlxFrame frame);
    const FlxFrame* getByName(const std::string& name) const;
    const FlxFrame* getByIndex(int index) const;

    // One frame covering the whole graphic.
    static std::shared_ptr<FlxFramesCollection> single(std::shared_ptr<FlxGraphic> graphic);
    // Cells of frameWidth x frameHeight (0 means the image's own side) numbered row by row from the top
    // left; partial cells at the edges are dropped.
    static std::shared_ptr<FlxFramesCollection> grid(std::shared_ptr<FlxGraphic> graphic, int frameWidth,
                                                     int frameHeight);

private:
    std::unordered_map<std::string, int> byName_;
};

}  // namespace flixel::graphics::frames
