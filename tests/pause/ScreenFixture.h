// The generated game folder's libraries registered at once, player one's controls, a song chosen, and a
// plain screen under the screens opened over or instead of song play.
#pragma once

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>

#include "ManifestResources.h"
#include "MusicBeatState.h"
#include "PlayState.h"
#include "PlayerSettings.h"
#include "Song.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "game/GameFixture.h"
#include "headless/HeadlessHost.h"
#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"

// Stands in for song play under a sub-state: a transparent second camera on top, as song play's HUD, and
// the sub-state opened with the screen held still behind it.
struct UnderScreen : MusicBeatState {
    std::shared_ptr<flixel::FlxCamera> hud;
    // Opened when ENTER is pressed, as song play opens its pause menu.
    std::function<std::shared_ptr<flixel::FlxSubState>()> onEnter;
    static inline int created = 0;
    void create() override {
        hud = std::make_shared<flixel::FlxCamera>();
        hud->bgColor = 0;
        flixel::FlxG::cameras.add(hud, false);
        ++created;
        MusicBeatState::create();
    }
    void update(double elapsed) override {
        MusicBeatState::update(elapsed);
        using flixel::input::keyboard::FlxKey;
        if (onEnter && !subState && flixel::FlxG::keys.justPressed[FlxKey::ENTER]) open(onEnter());
    }
    void open(std::shared_ptr<flixel::FlxSubState> sub) {
        persistentUpdate = false;
        openSubState(std::move(sub));
    }
};

class ScreenFixture : public GameFixture {
protected:
    ScreenFixture() {
        useGameFolderManifests();
        PlayerSettings::init();
    }
    ~ScreenFixture() override { PlayerSettings::reset(); }

    // Libraries of the game folder, registered now rather than through the preloader.
    static void loadGameLibraries(std::initializer_list<const char*> names = {"default", "shared", "songs"}) {
        for (const char* name : names) {
            const auto manifest =
                lime::utils::AssetManifest::fromFile(lime::utils::Assets::libraryPaths[name]);
            lime::utils::Assets::registerLibrary(name, lime::utils::AssetLibrary::fromManifest(manifest));
        }
    }

    // A small chart named "Test" at a difficulty, as the menus leave the selection.
    static void chooseSong(int difficulty = 1, bool story = false) {
        PlayState::SONG = Song::parseJSONshit(
            R"({"song":{"song":"Test","notes":[],"bpm":150,"needsVoices":true,"speed":1,"player1":"bf",)"
            R"("player2":"dad"}})");
        PlayState::storyDifficulty = difficulty;
        PlayState::isStoryMode = story;
    }

    // One frame with the key down, then one with it up.
    static void press(headless::HeadlessHost& host, int key) {
        host.keyDown(key);
        host.frames(1);
        host.keyUp(key);
        host.frames(1);
    }

    static void seconds(headless::HeadlessHost& host, double duration) {
        host.frames(static_cast<int>(duration * flixel::FlxG::updateFramerate + 0.5));
    }

    // Where a picture of a screen goes: $CORVANTA_CAPTURE_DIR when set, else the test temp folder.
    static std::string pictureFile(const std::string& name) {
        const char* folder = std::getenv("CORVANTA_CAPTURE_DIR");
        return (folder && *folder ? std::string(folder) + "/" : testing::TempDir()) + name;
    }

    template <class T>
    static std::shared_ptr<T> current() {
        return std::dynamic_pointer_cast<T>(flixel::FlxG::state());
    }
};
