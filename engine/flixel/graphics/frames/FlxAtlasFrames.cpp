/*
 * Turns a frame list into named regions of an atlas image. Both loading entry points go through
 * load, which looks in the bitmap cache, fetches the image and the list text, runs the parser it
 * was given and stores the result. The parsers check each entry alone, so a bad one costs a log
 * line and not the whole atlas. They need only a graphic and a text, and can be called without
 * touching the cache.
 */
#include "flixel/graphics/frames/FlxAtlasFrames.h"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <functional>
#include <optional>

#include "flixel/FlxG.h"
#include "haxe/Log.h"
#include "openfl/display/BitmapData.h"
#include "openfl/utils/Assets.h"

namespace flixel::graphics::frames {

namespace {

using Parser = std::function<std::shared_ptr<FlxAtlasFrames>(std::shared_ptr<FlxGraphic>, std::string_view,
                                                             std::string_view)>;

void logSkip(std::string_view source, const std::string& what) {
    TRACE(haxe::Log::sanitize(source) + ": " + haxe::Log::sanitize(what));
}

// A whole finite number and nothing else; nothing when the text is no number.
std::optional<double> number(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
    // std::from_chars takes a leading minus but no plus, so "+12" has to lose its sign first to
    // read as 12.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    const auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer check turns away text with a tail such as "12px", and the finite check is
    // needed because from_chars also reads "inf" and "nan".
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size() ||
        !std::isfinite(value))
        return std::nullopt;
    return value;
}

// The region must lie inside the image and have no negative side.
bool regionFits(const math::FlxRect& region, const FlxGraphic& graphic) {
    // Touching the far edge is allowed: in an image 64 wide, x 48 with width 16 ends at 64 and
    // fits, while x 49 does not.
    return region.width >= 0 && region.height >= 0 && region.x >= 0 && region.y >= 0 &&
           region.right() <= graphic.width() && region.bottom() <= graphic.height();
}

// Shared path of both list formats; the parser is the only difference between them. The caller
// gets a collection in every handled failure, not null, so an empty one is the sign that loading
// went wrong.
std::shared_ptr<FlxAtlasFrames> load(const std::string& imageId, const std::string& listId,
                                     const Parser& parse) {
    // A cached collection of another type does not count as a hit; the list is then parsed anew.
    if (auto cached = FlxG::bitmap.findFrames(imageId, listId))
        if (auto atlas = std::dynamic_pointer_cast<FlxAtlasFrames>(cached)) return atlas;
    std::shared_ptr<FlxAtlasFrames> atlas;
    auto graphic = FlxG::bitmap.add(imageId);  // a missing image logs its own line
    if (!openfl::utils::Assets::exists(listId, lime::utils::AssetType::TEXT)) {
        TRACE("frame list not found: " + haxe::Log::sanitize(listId));
        atlas = std::make_shared<FlxAtlasFrames>(nullptr);
    } else if (!graphic) {
        atlas = std::make_shared<FlxAtlasFrames>(nullptr);
    } else {
        // Both reading the text and parsing it may throw; a standard exception ends as an empty
        // collection instead of reaching the caller.
        try {
            atlas = parse(graphic, openfl::utils::Assets::getText(listId), listId);
        } catch (const std::exception& error) {
            TRACE("frame list unreadable: " + haxe::Log::sanitize(error.what()));
            atlas = std::make_shared<FlxAtlasFrames>(nullptr);
        }
    }
    // Failed loads are stored as well, so the empty collection stands for this pair of ids from
    // here on.
    FlxG::bitmap.addFrames(imageId, listId, atlas);
    return atlas;
}

// Gives nothing both for an absent attribute and for one that is no number. Callers that treat the
// two differently test node.attribute themselves first.
std::optional<double> attribute(const pugi::xml_node& node, const char* name) {
    const auto attr = node.attribute(name);
    if (!attr) return std::nullopt;
    return number(attr.value());
}

// Builds one frame in steps that depend on each other: region and rotation first, then the size as
// shown, then the trimming that may replace that size. Any failed check logs the frame's name and
// gives nothing.
std::optional<FlxFrame> sparrowFrame(const pugi::xml_node& node, const FlxGraphic& graphic,
                                     std::string_view source) {
    const auto nameAttr = node.attribute("name");
    const std::string name = nameAttr ? nameAttr.value() : "";
    const auto x = attribute(node, "x"), y = attribute(node, "y");
    const auto width = attribute(node, "width"), height = attribute(node, "height");
    if (!nameAttr || !x || !y || !width || !height) {
        logSkip(source, "frame \"" + name + "\" skipped: missing or non-numeric x, y, width or height");
        return std::nullopt;
    }
    FlxFrame frame;
    frame.name = name;
    frame.frame.set(*x, *y, *width, *height);
    // Only the exact text "true" counts; an absent attribute reads as an empty string and leaves
    // the frame unrotated.
    frame.rotated = std::string_view(node.attribute("rotated").value()) == "true";
    if (!regionFits(frame.frame, graphic)) {
        logSkip(source, "frame \"" + name + "\" skipped: its region leaves the image or has a negative size");
        return std::nullopt;
    }
    // One of the four attributes is enough to make the frame trimmed; those left out fall back to
    // offset 0 or to the region's shown size.
    const bool trimmed = node.attribute("frameX") || node.attribute("frameY") ||
                         node.attribute("frameWidth") || node.attribute("frameHeight");
    // Needs the region and the rotation set above: a rotated region of 30 x 50 gives a full size
    // of 50 x 30.
    frame.sourceSize.set(frame.shownWidth(), frame.shownHeight());
    if (trimmed) {
        const auto frameX = node.attribute("frameX") ? attribute(node, "frameX") : std::optional<double>(0);
        const auto frameY = node.attribute("frameY") ? attribute(node, "frameY") : std::optional<double>(0);
        const auto frameWidth =
            node.attribute("frameWidth") ? attribute(node, "frameWidth") : frame.shownWidth();
        const auto frameHeight =
            node.attribute("frameHeight") ? attribute(node, "frameHeight") : frame.shownHeight();
        // No frame is larger than the largest picture: sizes past it would overflow every scaling.
        constexpr double largest = openfl::display::BitmapData::MAX_SIDE;
        // An attribute that is present but not a number arrives here empty and rejects the frame;
        // the defaults serve absent ones only.
        if (!frameX || !frameY || !frameWidth || !frameHeight || *frameWidth < 0 || *frameHeight < 0 ||
            *frameWidth > largest || *frameHeight > largest) {
            logSkip(source, "frame \"" + name + "\" skipped: bad frameX, frameY, frameWidth or frameHeight");
            return std::nullopt;
        }
        // The list gives the full frame's corner relative to the region, so the sign is turned.
        // With frameX -5, frameWidth 50 and a region shown 40 wide, the offset is 5, which leaves
        // 5 blank columns on each side.
        frame.offset.set(-*frameX, -*frameY);
        frame.sourceSize.set(*frameWidth, *frameHeight);
    }
    return frame;
}

std::string_view trim(std::string_view text) {
    // Lines are split at the line feed alone, so the carriage return of a Windows line ending has
    // to go here.
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    return text;
}

}  // namespace

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::fromSparrow(const std::string& imageId,
                                                            const std::string& xmlId) {
    return load(imageId, xmlId, parseSparrow);
}

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::fromSpriteSheetPacker(const std::string& imageId,
                                                                      const std::string& listId) {
    return load(imageId, listId, parseSpriteSheetPacker);
}

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::parseSparrow(std::shared_ptr<FlxGraphic> graphic,
                                                             std::string_view xml, std::string_view source) {
    auto atlas = std::make_shared<FlxAtlasFrames>(graphic);
    if (!graphic) return atlas;
    pugi::xml_document document;
    const auto parsed = document.load_buffer(xml.data(), xml.size());
    const auto root = document.child("TextureAtlas");
    // pugixml can keep the part of a tree it read before an error, so finding the root does not
    // prove that the parse succeeded.
    if (!parsed || !root) {
        logSkip(source,
                std::string("not a frame list: ") + (parsed ? "no TextureAtlas" : parsed.description()));
        return atlas;
    }
    for (const auto& node : root.children("SubTexture"))
        if (auto frame = sparrowFrame(node, *graphic, source)) atlas->addFrame(std::move(*frame));
    return atlas;
}

std::shared_ptr<FlxAtlasFrames> FlxAtlasFrames::parseSpriteSheetPacker(std::shared_ptr<FlxGraphic> graphic,
                                                                       std::string_view text,
                                                                       std::string_view source) {
    auto atlas = std::make_shared<FlxAtlasFrames>(graphic);
    if (!graphic) return atlas;
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view line = trim(text.substr(0, end));
        // The last line may have no line feed. Adding 1 to npos would wrap to 0 and read the same
        // text for ever, so the text is emptied instead.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        // Counted before blank lines are passed over, so the number in the log matches the line in
        // the list.
        ++lineNumber;
        if (line.empty()) continue;
        // Splitting at the last equals sign lets a name hold one: "a=b = 0 0 16 16" names the
        // frame "a=b".
        const auto equals = line.rfind('=');
        std::vector<double> numbers;
        std::string_view rest =
            equals == std::string_view::npos ? std::string_view() : trim(line.substr(equals + 1));
        bool numeric = true;
        while (!rest.empty()) {
            const auto space = rest.find_first_of(" \t");
            const auto value = number(rest.substr(0, space));
            if (!value)
                numeric = false;
            else
                numbers.push_back(*value);
            // Trimming what is left swallows runs of blanks, so "0   0 16 16" still gives four
            // numbers.
            rest = space == std::string_view::npos ? std::string_view() : trim(rest.substr(space));
        }
        if (equals == std::string_view::npos || !numeric || numbers.size() != 4) {
            logSkip(source, "line " + std::to_string(lineNumber) + " skipped: not \"name = x y w h\"");
            continue;
        }
        FlxFrame frame;
        frame.name = std::string(trim(line.substr(0, equals)));
        frame.frame.set(numbers[0], numbers[1], numbers[2], numbers[3]);
        if (!regionFits(frame.frame, *graphic)) {
            logSkip(source, "line " + std::to_string(lineNumber) + " skipped: the region leaves the image");
            continue;
        }
        // This format has no trimming or rotation, so the full size is the region's own.
        frame.sourceSize.set(frame.frame.width, frame.frame.height);
        atlas->addFrame(std::move(frame));
    }
    return atlas;
}

}  // namespace flixel::graphics::frames
