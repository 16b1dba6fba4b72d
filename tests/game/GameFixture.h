// A clean start for one game test: the game's statics at their start values, no libraries, fonts or save
// slots from another test, and saves kept in the test's own folder.
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "GameStatics.h"
#include "ManifestResources.h"
#include "dynamic/Dynamic.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/util/FlxSave.h"
#include "lime/utils/Assets.h"
#include "openfl/text/Font.h"
#include "openfl/utils/Assets.h"
#include "support/Libraries.h"
#include "support/TempFolder.h"

class GameFixture : public testing::Test {
protected:
    GameFixture() {
        ::setenv(flixel::util::FlxSave::kRootVariable, (folder.path() / "saves").string().c_str(), 1);
        resetAll();
    }
    ~GameFixture() override { resetAll(); }

    // A library of the test folder: `files` maps each file below the library's folder to its text.
    void library(const std::string& name, const std::vector<std::pair<std::string, std::string>>& files) {
        const std::string root = name == "default" ? "assets/" : "assets/" + name + "/";
        std::string entries;
        for (const auto& [file, text] : files) {
            folder.write(root + file, text);
            if (!entries.empty()) entries += ",";
            entries += R"({"path":")" + root + file + R"(","type":")" + typeOf(file) + R"("})";
        }
        testsupport::registerLibrary(folder.path(), name, entries);
    }

    testsupport::TempFolder folder;

    // The start-up configuration that roots the game at the generated game folder.
    static haxe::Dynamic gameFolderConfig() {
        haxe::Dynamic config = haxe::Dynamic::record();
        config.set("rootPath", std::string(CORVANTA_GAME_DIR) + "/");
        return config;
    }
    // The library manifests of the generated game folder, known by name as the start-up reads them.
    static void useGameFolderManifests() { ManifestResources::init(gameFolderConfig()); }

private:
    // The music outlives screens by design, and so would outlive the test: one test's preview would beat on
    // in the next test run by the same process.
    static void stopTheMusic() {
        auto& music = flixel::FlxG::sound.music;
        if (music) music->stop();
        music = nullptr;
    }

    static std::string typeOf(const std::string& file) {
        if (file.ends_with(".png")) return "IMAGE";
        if (file.ends_with(".ogg")) return file.starts_with("music/") ? "MUSIC" : "SOUND";
        return "TEXT";
    }

    static void resetAll() {
        stopTheMusic();
        lime::utils::Assets::reset();
        openfl::utils::Assets::cache.clear();
        openfl::text::Font::reset();
        flixel::util::FlxSave::forgetAllSlots();
        flixel::FlxG::save = flixel::util::FlxSave();
        GameStatics::initialise();
    }
};
