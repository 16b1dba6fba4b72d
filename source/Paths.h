// Asset ids for every kind of asset, looked up in the current level's library, the shared library and
// the default library.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "flixel/graphics/frames/FlxAtlasFrames.h"
#include "lime/utils/AssetType.h"

class Paths {
public:
    using AssetType = lime::utils::AssetType;
    // A library name, or none for the lookup through the level, shared and default libraries.
    using Library = std::optional<std::string>;

    static constexpr const char* SOUND_EXT = "ogg";
    // The current level's library, lower-case; none until the level switch sets one.
    static std::optional<std::string> currentLevel;

    static void initStatics();

    static void setCurrentLevel(const std::string& name);

    // With a library: that library's id, untested. Without: the level's id, then the shared library's, when
    // an asset of that type is there; else the default library's, whether it is there or not.
    static std::string getPath(const std::string& file, AssetType type, const Library& library);
    // "preload" and "default" name the default library.
    static std::string getLibraryPath(const std::string& file, const std::string& library = "preload");
    static std::string getLibraryPathForce(const std::string& file, const std::string& library);
    static std::string getPreloadPath(const std::string& file);

    static std::string file(const std::string& file, AssetType type = AssetType::TEXT,
                            const Library& library = std::nullopt);
    static std::string txt(const std::string& key, const Library& library = std::nullopt);
    static std::string xml(const std::string& key, const Library& library = std::nullopt);
    static std::string json(const std::string& key, const Library& library = std::nullopt);
    static std::string sound(const std::string& key, const Library& library = std::nullopt);
    // The sound of the key followed by a number from min to max, both included, drawn from FlxG.random.
    static std::string soundRandom(const std::string& key, int min, int max,
                                   const Library& library = std::nullopt);
    static std::string music(const std::string& key, const Library& library = std::nullopt);
    static std::string voices(const std::string& song);
    static std::string inst(const std::string& song);
    static std::string image(const std::string& key, const Library& library = std::nullopt);
    static std::string font(const std::string& key);

    // The image and its frame list are looked up each on its own, so they may come from two libraries.
    static std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames> getSparrowAtlas(
        const std::string& key, const Library& library = std::nullopt);
    static std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames> getPackerAtlas(
        const std::string& key, const Library& library = std::nullopt);
};
