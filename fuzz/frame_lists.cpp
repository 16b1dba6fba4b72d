// Feeds arbitrary text to both sprite-sheet frame-list readers (Sparrow XML and the packer's lines):
// every entry is a frame inside the image or skipped, and nothing crashes on a hostile list.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string_view>

#include "flixel/graphics/FlxGraphic.h"
#include "flixel/graphics/frames/FlxAtlasFrames.h"

using flixel::graphics::FlxGraphic;
using flixel::graphics::frames::FlxAtlasFrames;

namespace {

// Checks what a reader made of the list against the image it cuts.
void checkFrames(const std::shared_ptr<FlxAtlasFrames>& atlas, const FlxGraphic& image) {
    if (!atlas) return;
    for (const auto& frame : atlas->frames) {
        const auto& region = frame.frame;
        if (region.x < 0 || region.y < 0 || region.width < 0 || region.height < 0 ||
            region.x + region.width > image.width() || region.y + region.height > image.height())
            __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const auto image = FlxGraphic::fromSolid(4096, 4096, 0xffffffff);
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        checkFrames(FlxAtlasFrames::parseSparrow(image, text, "fuzz.xml"), *image);
    } catch (const std::exception&) {
        // an unreadable list: the loader turns it into an empty collection
    }
    try {
        checkFrames(FlxAtlasFrames::parseSpriteSheetPacker(image, text, "fuzz.txt"), *image);
    } catch (const std::exception&) {
    }
    return 0;
}
