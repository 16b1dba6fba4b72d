// Registers the built game folder's ten libraries and the menus' fonts, as the game's start-up does.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ManifestResources.h"
#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"
#include "openfl/text/Font.h"

// Each name in kLibraries serves twice: as the file name of its JSON manifest under the folder
// compiled in as CORVANTA_GAME_DIR, and as the name the library is registered under. The first
// manifest that fails to load ends the process with status 1, so callers have no result to check.
inline void registerGameFolder() {
    const std::filesystem::path game = CORVANTA_GAME_DIR;
    for (const char* name : ManifestResources::kLibraries) {
        auto manifest = lime::utils::AssetManifest::fromFile(game / "manifest" / (std::string(name) + ".json"));
        if (!manifest) {
            std::fprintf(stderr, "no manifest %s in %s\n", name, game.c_str());
            std::exit(1);
        }
        lime::utils::Assets::registerLibrary(name, lime::utils::AssetLibrary::fromManifest(manifest));
    }
    openfl::text::Font::registerFont("VCR OSD Mono", "assets/fonts/vcr.ttf");
    openfl::text::Font::registerFont("Nokia Cellphone FC Small", "assets/fonts/nokiafc22.ttf");
}
