// The free-play list, story menu and customize screen tests: the game folder's libraries and fonts,
// a mod folder of the test's own for changed data files, and what was heard.
#pragma once

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "menus/MenusFixture.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"
#include "polymod/Polymod.h"

class ScreensFixture : public MenusFixture {
protected:
    ScreensFixture() { useGameFolder(); }
    ~ScreensFixture() override {
        if (modded_) polymod::Polymod::init({(folder.path() / "mods").string(), {}});
    }

    // A data file laid over the game's own through a mod folder, as a player's mod would.
    void modFile(const std::string& path, const std::string& text) {
        const auto file = folder.path() / "mods" / "test" / path;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        polymod::Polymod::init({(folder.path() / "mods").string(), {"test"}});
        modded_ = true;
    }

    // A one-shot of that sound asset at that volume is in the sound list (matched by its length).
    static bool soundPlaying(const std::string& id, double volume) {
        const auto asset = openfl::utils::Assets::getSound(id);
        if (!asset) return false;
        for (const auto& sound : flixel::FlxG::sound.list.members)
            if (sound && sound->playing() && sound->length() == asset->length() &&
                std::abs(static_cast<double>(sound->volume) - volume) < 1e-9)
                return true;
        return false;
    }

    // The music slot holds that asset (matched by its length).
    static bool musicIs(const std::string& id) {
        const auto asset = openfl::utils::Assets::getSound(id);
        const auto& music = flixel::FlxG::sound.music;
        return asset && music && music->length() == asset->length();
    }

    // Frames until the shown score `shown` reaches `target`, each one nearer it and none past it.
    void expectCountsTo(const int& shown, int target) {
        const auto gap = [&] { return std::abs(static_cast<double>(target) - shown); };
        for (int frame = 0; frame < 120 && shown != target; ++frame) {
            const double before = gap();
            const bool below = shown < target;
            host->frames(1);
            ASSERT_LT(gap(), before) << "shown " << shown << " on the way to " << target;
            ASSERT_TRUE(shown == target || (shown < target) == below) << "overshot to " << shown;
        }
        EXPECT_EQ(shown, target);
    }

private:
    bool modded_ = false;
};
