/*
 * Shares decoded images and frame collections between their users through two maps. A miss in
 * add() decodes the asset, wraps it in a graphic and stores it, while building a collection is
 * left to whoever calls findFrames() and addFrames(). Entries leave through remove(), through
 * clearCache(), which a change of the assets also triggers, or through dropUnused(), which goes by
 * reference counts.
 */
#include "flixel/system/frontEnds/BitmapFrontEnd.h"

#include "backend/Renderer.h"
#include "backend/VideoDevice.h"
#include "haxe/Log.h"
#include "lime/app/Application.h"
#include "openfl/utils/Assets.h"

namespace flixel::system::frontEnds {

namespace {
// Serves both the first decode in add() and the later ones a graphic can ask for. Null means a
// missing asset or bytes that are no readable PNG; the reason is logged here in the second case.
std::shared_ptr<openfl::display::BitmapData> decodeImage(const std::string& imageId) {
    const auto bytes = openfl::utils::Assets::getBytes(imageId);  // a missing asset logs its own line
    if (!bytes) return nullptr;
    std::string reason;
    auto bitmap = openfl::display::BitmapData::fromPngBytes(*bytes, &reason);
    if (!bitmap) TRACE("image " + haxe::Log::sanitize(imageId) + ": " + reason);
    return bitmap;
}
}  // namespace

std::shared_ptr<graphics::FlxGraphic> BitmapFrontEnd::add(const std::string& imageId) {
    listenForAssetChanges();
    if (auto cached = get(imageId)) return cached;
    // Counted before the outcome is known, so a failed attempt counts too. A failure is not
    // cached: the next add() of that id tries again.
    ++decodeCount_;
    auto bitmap = decodeImage(imageId);
    if (!bitmap) return nullptr;
    auto graphic = graphics::FlxGraphic::fromBitmapData(std::move(bitmap), imageId);
    // The function holds a copy of the id and nothing of this cache, so it stays valid after the
    // entry is gone.
    graphic->decodesAgainWith([imageId] { return decodeImage(imageId); });
    graphics_[imageId] = graphic;
    return graphic;
}

void BitmapFrontEnd::upload(graphics::FlxGraphic& graphic) {
    auto* app = lime::app::Application::current();
    if (auto* renderer = app ? app->video().renderer() : nullptr) renderer->upload(graphic);
}

void BitmapFrontEnd::listenForAssetChanges() {
    // add() and addFrames() both come through here on each call; the flag keeps it at one handler.
    if (listening_) return;
    listening_ = true;
    // A mod laid over the assets replaces images: what was decoded by id is stale.
    openfl::utils::Assets::onChange.add([this] { clearCache(); });
}

void BitmapFrontEnd::addGraphic(const std::shared_ptr<graphics::FlxGraphic>& graphic) {
    if (graphic) graphics_[graphic->key()] = graphic;
}

std::shared_ptr<graphics::FlxGraphic> BitmapFrontEnd::get(const std::string& key) const {
    const auto found = graphics_.find(key);
    return found == graphics_.end() ? nullptr : found->second;
}

void BitmapFrontEnd::remove(const std::string& key) {
    graphics_.erase(key);
}

std::shared_ptr<graphics::frames::FlxFramesCollection> BitmapFrontEnd::findFrames(
    const std::string& imageId, const std::string& listId) const {
    const auto found = frames_.find({imageId, listId});
    return found == frames_.end() ? nullptr : found->second;
}

void BitmapFrontEnd::addFrames(const std::string& imageId, const std::string& listId,
                               std::shared_ptr<graphics::frames::FlxFramesCollection> frames) {
    listenForAssetChanges();
    frames_[{imageId, listId}] = std::move(frames);
}

void BitmapFrontEnd::clearCache() {
    for (auto it = graphics_.begin(); it != graphics_.end();) {
        if (it->second && it->second->persist)
            ++it;
        else
            it = graphics_.erase(it);
    }
    // Collections go even when their graphic persists, so findFrames() misses until they are added
    // again.
    frames_.clear();
}

namespace {
// The cache's own reference is the only one left.
template <class T>
bool onlyCached(const std::shared_ptr<T>& held) {
    return held.use_count() == 1;
}
bool droppedWhenUnused(const graphics::FlxGraphic& graphic) {
    return !graphic.persist && graphic.destroyOnNoUse;
}
}  // namespace

void BitmapFrontEnd::dropUnused() {
    // Collections first: a cached collection holds its graphic, so only then do the graphics' counts
    // say whether anything else still draws from them.
    for (auto it = frames_.begin(); it != frames_.end();) {
        const graphics::FlxGraphic* parent = it->second ? it->second->parent.get() : nullptr;
        // A collection whose graphic must stay is kept even if nobody else holds it; one without a
        // parent goes by its own count alone. If a sprite still holds the collection, its count is
        // at least 2, it stays, and through it the graphic's count stays above 1 in the loop
        // below.
        if (onlyCached(it->second) && (!parent || droppedWhenUnused(*parent)))
            it = frames_.erase(it);
        else
            ++it;
    }
    for (auto it = graphics_.begin(); it != graphics_.end();) {
        // The null test has to come first, since droppedWhenUnused() takes the graphic by
        // reference.
        if (!it->second || (onlyCached(it->second) && droppedWhenUnused(*it->second)))
            it = graphics_.erase(it);  // the last reference: pixels and texture go with it
        else
            ++it;
    }
}

}  // namespace flixel::system::frontEnds
