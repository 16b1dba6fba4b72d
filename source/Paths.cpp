/*
 * Turns short asset keys into full asset ids by joining strings. Most of the kind-specific methods
 * wrap a key in its folder and extension and pass it to getPath, which picks the library from the
 * argument or from the shared currentLevel. Song audio and fonts bypass that lookup and have fixed
 * places. Only the two atlas methods go further and build frames from a pair of ids.
 */
#include "Paths.h"

#include "flixel/FlxG.h"
#include "haxe/StringTools.h"
#include "openfl/utils/Assets.h"

std::optional<std::string> Paths::currentLevel;

namespace {

// Only the song name is lower-cased; the track keeps its capitals. Song "Fresh" with track "Inst"
// gives "songs:assets/songs/fresh/Inst.ogg".
std::string songAudio(const std::string& song, const std::string& track) {
    return "songs:assets/songs/" + haxe::StringTools::toLowerCase(song) + "/" + track + "." +
           Paths::SOUND_EXT;
}

}  // namespace

void Paths::initStatics() {
    currentLevel.reset();
}

void Paths::setCurrentLevel(const std::string& name) {
    currentLevel = haxe::StringTools::toLowerCase(name);
}

std::string Paths::getPath(const std::string& file, AssetType type, const Library& library) {
    // A named library wins outright, so the current level is not consulted.
    if (library) return getLibraryPath(file, *library);
    // The shared library is tried only while a level is set; with no level the result is the
    // default id at once.
    if (currentLevel) {
        const std::string levelPath = getLibraryPathForce(file, *currentLevel);
        if (openfl::utils::Assets::exists(levelPath, type)) return levelPath;
        const std::string sharedPath = getLibraryPathForce(file, "shared");
        if (openfl::utils::Assets::exists(sharedPath, type)) return sharedPath;
    }
    return getPreloadPath(file);
}

std::string Paths::getLibraryPath(const std::string& file, const std::string& library) {
    // Ids in the default library carry no prefix: "data/a.txt" becomes "assets/data/a.txt", while
    // library "shared" gives "shared:assets/shared/data/a.txt".
    if (library == "preload" || library == "default") return getPreloadPath(file);
    return getLibraryPathForce(file, library);
}

std::string Paths::getLibraryPathForce(const std::string& file, const std::string& library) {
    return library + ":assets/" + library + "/" + file;
}

std::string Paths::getPreloadPath(const std::string& file) {
    return "assets/" + file;
}

std::string Paths::file(const std::string& file, AssetType type, const Library& library) {
    return getPath(file, type, library);
}

std::string Paths::txt(const std::string& key, const Library& library) {
    return getPath("data/" + key + ".txt", AssetType::TEXT, library);
}

std::string Paths::xml(const std::string& key, const Library& library) {
    return getPath("data/" + key + ".xml", AssetType::TEXT, library);
}

std::string Paths::json(const std::string& key, const Library& library) {
    return getPath("data/" + key + ".json", AssetType::TEXT, library);
}

std::string Paths::sound(const std::string& key, const Library& library) {
    return getPath("sounds/" + key + "." + SOUND_EXT, AssetType::SOUND, library);
}

std::string Paths::soundRandom(const std::string& key, int min, int max, const Library& library) {
    // Key "missnote" with 1 and 3 yields missnote1, missnote2 or missnote3, so a file is needed
    // for every number in the range.
    return sound(key + std::to_string(flixel::FlxG::random.int_(min, max)), library);
}

std::string Paths::music(const std::string& key, const Library& library) {
    return getPath("music/" + key + "." + SOUND_EXT, AssetType::MUSIC, library);
}

std::string Paths::voices(const std::string& song) {
    return songAudio(song, "Voices");
}

std::string Paths::inst(const std::string& song) {
    return songAudio(song, "Inst");
}

std::string Paths::image(const std::string& key, const Library& library) {
    return getPath("images/" + key + ".png", AssetType::IMAGE, library);
}

std::string Paths::font(const std::string& key) {
    // The key brings its own extension, as in "vcr.ttf".
    return "assets/fonts/" + key;
}

std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames> Paths::getSparrowAtlas(const std::string& key,
                                                                                 const Library& library) {
    // The frame list is passed as TEXT, since getPath tests existence by type as well as by name.
    return flixel::graphics::frames::FlxAtlasFrames::fromSparrow(
        image(key, library), file("images/" + key + ".xml", AssetType::TEXT, library));
}

std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames> Paths::getPackerAtlas(const std::string& key,
                                                                                const Library& library) {
    return flixel::graphics::frames::FlxAtlasFrames::fromSpriteSheetPacker(
        image(key, library), file("images/" + key + ".txt", AssetType::TEXT, library));
}
