// Registers the build's own copies of the four built-in fonts (the game folder's default library) for a test.
#pragma once

#include <filesystem>

#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"
#include "openfl/text/Font.h"

namespace testfonts {

// Both registries are global, so they are emptied first and a test can't see entries left by an
// earlier one. If the manifest can't be loaded, the result is false and both stay empty.
inline bool registerGameFonts() {
    lime::utils::Assets::reset();
    openfl::text::Font::reset();
    const std::filesystem::path game = CORVANTA_GAME_DIR;
    auto manifest = lime::utils::AssetManifest::fromFile(game / "manifest" / "default.json");
    if (!manifest) return false;
    lime::utils::Assets::registerLibrary("default", lime::utils::AssetLibrary::fromManifest(manifest));
    // The family name is tied to an asset path, so a text can ask for the font by either one.
    openfl::text::Font::registerFont("Pixel Arial 11 Bold", "assets/fonts/pixel.otf");
    openfl::text::Font::registerFont("VCR OSD Mono", "assets/fonts/vcr.ttf");
    openfl::text::Font::registerFont("Nokia Cellphone FC Small", "assets/fonts/nokiafc22.ttf");
    openfl::text::Font::registerFont("Monsterrat", "assets/fonts/monsterrat.ttf");
    return true;
}

inline void forgetGameFonts() {
    lime::utils::Assets::reset();
    openfl::text::Font::reset();
}

}  // namespace testfonts
