// FlxG.bitmap: decoded graphics cached by asset id and frame collections by (image id, list id).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "flixel/graphics/FlxGraphic.h"
#include "flixel/graphics/frames/FlxFramesCollection.h"

namespace flixel::system::frontEnds {

class BitmapFrontEnd {
public:
    // The graphic of an image asset, decoded once; null (one log line) when it cannot be had.
    std::shared_ptr<graphics::FlxGraphic> add(const std::string& imageId);
    // Caches a graphic made in code under its key (replacing one of that key).
    void addGraphic(const std::shared_ptr<graphics::FlxGraphic>& graphic);
    std::shared_ptr<graphics::FlxGraphic> get(const std::string& key) const;
    bool checkCache(const std::string& key) const { return graphics_.count(key) != 0; }
    // Puts the graphic on the GPU now rather than at its first draw; nothing without a renderer.
    void upload(graphics::FlxGraphic& graphic);
    // How many image files this cache has decoded (or tried to) since the run began.
    std::size_t decodeCount() const { return decodeCount_; }
    void remove(const std::string& key);

    std::shared_ptr<graphics::frames::FlxFramesCollection> findFrames(const std::string& imageId,
                                                                      const std::string& listId) const;
    void addFrames(const std::string& imageId, const std::string& listId,
                   std::shared_ptr<graphics::frames::FlxFramesCollection> frames);

    // Drops every cached graphic (but persistent ones) and every frame collection; objects holding
    // a graphic keep it.
    void clearCache();
    // What a switch does once the old screen is gone and the new one is built: every graphic that is
    // not persistent, may be dropped when unused and that nothing but this cache holds is destroyed
    // (pixels and texture), with the frame collections nobody holds.
    void dropUnused();

private:
    void listenForAssetChanges();
    bool listening_ = false;
    std::size_t decodeCount_ = 0;
    std::map<std::string, std::shared_ptr<graphics::FlxGraphic>> graphics_;
    std::map<std::pair<std::string, std::string>, std::shared_ptr<graphics::frames::FlxFramesCollection>>
        frames_;
};

}  // namespace flixel::system::frontEnds
