/*
 * Fills the tables that start-up loading reads. init settles the root folder first, since every
 * manifest path is built from it, then registers fonts and paths and sorts each library into one
 * of two lists.
 */
#include "ManifestResources.h"

#include "lime/utils/Assets.h"
#include "openfl/text/Font.h"

std::vector<std::shared_ptr<lime::utils::AssetLibrary>> ManifestResources::preloadLibraries;
std::vector<std::string> ManifestResources::preloadLibraryNames;
std::string ManifestResources::rootPath;

namespace {

void registerBuiltInFonts() {
    using openfl::text::Font;
    Font::registerFont("Pixel Arial 11 Bold", "assets/fonts/pixel.otf");
    Font::registerFont("VCR OSD Mono", "assets/fonts/vcr.ttf");
    Font::registerFont("Nokia Cellphone FC Small", "assets/fonts/nokiafc22.ttf");
    Font::registerFont("Monsterrat", "assets/fonts/monsterrat.ttf");
}

}  // namespace

void ManifestResources::initStatics() {
    preloadLibraries.clear();
    preloadLibraryNames.clear();
    rootPath.clear();
}

void ManifestResources::init(const haxe::Dynamic& config) {
    // Emptying both lists keeps a second init from listing libraries twice.
    preloadLibraries = {};
    preloadLibraryNames = {};
    // A null configuration is no record, so it ends at "./" as well.
    const haxe::Dynamic configured = config.isRecord() ? config["rootPath"] : haxe::Dynamic();
    rootPath = configured.isNull() ? "./" : configured.toString();

    registerBuiltInFonts();

    // The root is joined as it stands and needs its own closing slash: "./" gives
    // "./manifest/songs.json".
    for (const char* library : kLibraries)
        lime::utils::Assets::libraryPaths[library] = rootPath + "manifest/" + library + ".json";

    for (const char* library : kLibraries) {
        if (auto registered = lime::utils::Assets::getLibrary(library))
            preloadLibraries.push_back(registered);
        else
            preloadLibraryNames.push_back(library);
    }
}
