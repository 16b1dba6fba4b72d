// Registers the build's generated default library (the game folder's sheets) for a test, or a library of
// files the test writes itself.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "flixel/FlxG.h"
#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"
#include "openfl/display/BitmapData.h"
#include "support/Libraries.h"
#include "support/TempFolder.h"

namespace spritetest {

inline void forgetAssets() {
    lime::utils::Assets::reset();
    flixel::FlxG::bitmap.clearCache();
}

inline bool useGameAssets() {
    forgetAssets();
    const std::filesystem::path game = CORVANTA_GAME_DIR;
    auto manifest = lime::utils::AssetManifest::fromFile(game / "manifest" / "default.json");
    if (!manifest) return false;
    lime::utils::Assets::registerLibrary("default", lime::utils::AssetLibrary::fromManifest(manifest));
    return true;
}

// A tiny sheet in a test folder: one 4 x 4 frame per name, in a row, with its Sparrow list. Returns the
// manifest entries of its two files.
inline std::string writeSheet(const testsupport::TempFolder& folder, const std::string& key,
                              const std::vector<std::string>& frameNames) {
    const int side = 4;
    openfl::display::BitmapData image(side * static_cast<int>(frameNames.size()), side, 0xFFFFFFFF);
    const auto png = image.encodePng();
    folder.write("assets/images/" + key + ".png", std::string(png.begin(), png.end()));
    std::string xml = "<TextureAtlas imagePath=\"" + key + ".png\">";
    for (std::size_t i = 0; i < frameNames.size(); ++i)
        xml += "<SubTexture name=\"" + frameNames[i] + "\" x=\"" + std::to_string(i * side) +
               "\" y=\"0\" width=\"4\" height=\"4\"/>";
    folder.write("assets/images/" + key + ".xml", xml + "</TextureAtlas>");
    return R"({"path":"assets/images/)" + key + R"(.png","type":"IMAGE"},{"path":"assets/images/)" + key +
           R"(.xml","type":"TEXT"})";
}

// Only the files the test wrote; `entries` as writeSheet returns them, joined by commas.
inline void useTestAssets(const testsupport::TempFolder& folder, const std::string& entries) {
    forgetAssets();
    testsupport::registerLibrary(folder.path(), "default", entries);
}

// Every test of this fixture sees the generated sheets.
class WithGameAssets : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(useGameAssets()) << "no generated game folder at " << CORVANTA_GAME_DIR;
    }
    void TearDown() override { forgetAssets(); }
};

}  // namespace spritetest
