// Frames cut from an atlas image by a frame list: Sparrow XML (trimmed, rotated) or packer text lines.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "flixel/graphics/frames/FlxFramesCollection.h"

namespace flixel::graphics::frames {

class FlxAtlasFrames : public FlxFramesCollection {
public:
    using FlxFramesCollection::FlxFramesCollection;

    // The image and the list (a text asset, overlay included) may come from different libraries.
    // Entries that are malformed or leave the image are skipped with a log line; a missing image,
    // a missing list or an unparsable one give an empty collection. Cached by (image id, list id).
    static std::shared_ptr<FlxAtlasFrames> fromSparrow(const std::string& imageId, const std::string& xmlId);
    static std::shared_ptr<FlxAtlasFrames> fromSpriteSheetPacker(const std::string& imageId,
                                                                 const std::string& listId);

    // The same rules over a graphic and a list already in hand; `source` names the list in log lines.
    static std::shared_ptr<FlxAtlasFrames> parseSparrow(std::shared_ptr<FlxGraphic> graphic,
                                                        std::string_view xml, std::string_view source);
    static std::shared_ptr<FlxAtlasFrames> parseSpriteSheetPacker(std::shared_ptr<FlxGraphic> graphic,
                                                                  std::string_view text,
                                                                  std::string_view source);
};

}  // namespace flixel::graphics::frames
