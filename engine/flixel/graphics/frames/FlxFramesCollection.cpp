/*
 * Stores frames in the order they are added, with a name index beside them that holds positions.
 * Frames have to go in through addFrame, since pushing to the vector directly leaves the index
 * without them. The two factories fill a collection the same way and return an empty one for a
 * null graphic.
 */
#include "flixel/graphics/frames/FlxFramesCollection.h"

namespace flixel::graphics::frames {

void FlxFramesCollection::addFrame(FlxFrame frame) {
    // Runs before the push, while the size is still the new frame's position and its name has not
    // been moved away. emplace leaves an existing name alone.
    byName_.emplace(frame.name, static_cast<int>(frames.size()));
    frames.push_back(std::move(frame));
}

const FlxFrame* FlxFramesCollection::getByName(const std::string& name) const {
    const auto found = byName_.find(name);
    // Points into the vector, so a later addFrame may invalidate it.
    return found == byName_.end() ? nullptr : &frames[static_cast<std::size_t>(found->second)];
}

const FlxFrame* FlxFramesCollection::getByIndex(int index) const {
    if (index < 0 || index >= numFrames()) return nullptr;
    return &frames[static_cast<std::size_t>(index)];
}

std::shared_ptr<FlxFramesCollection> FlxFramesCollection::single(std::shared_ptr<FlxGraphic> graphic) {
    auto collection = std::make_shared<FlxFramesCollection>(graphic);
    if (!graphic) return collection;
    FlxFrame frame;
    frame.frame.set(0, 0, graphic->width(), graphic->height());
    frame.sourceSize.set(graphic->width(), graphic->height());
    collection->addFrame(std::move(frame));
    return collection;
}

std::shared_ptr<FlxFramesCollection> FlxFramesCollection::grid(std::shared_ptr<FlxGraphic> graphic,
                                                               int frameWidth, int frameHeight) {
    auto collection = std::make_shared<FlxFramesCollection>(graphic);
    if (!graphic) return collection;
    const int cellWidth = frameWidth > 0 ? frameWidth : graphic->width();
    const int cellHeight = frameHeight > 0 ? frameHeight : graphic->height();
    if (cellWidth <= 0 || cellHeight <= 0) return collection;
    // Whole division drops the remainder: 100 wide with cells of 32 gives 3 columns.
    const int columns = graphic->width() / cellWidth;
    const int rows = graphic->height() / cellHeight;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            FlxFrame frame;
            // Equals the frame's index: with 3 columns, row 1, column 2 is "5".
            frame.name = std::to_string(row * columns + column);
            frame.frame.set(column * cellWidth, row * cellHeight, cellWidth, cellHeight);
            frame.sourceSize.set(cellWidth, cellHeight);
            collection->addFrame(std::move(frame));
        }
    }
    return collection;
}

}  // namespace flixel::graphics::frames
