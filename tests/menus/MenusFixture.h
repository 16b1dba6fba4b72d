// A clean start for one menu test (the game fixture's, plus the transitions, the players and the date),
// with the generated game folder's libraries and fonts, and helpers to press keys and let time pass.
#pragma once

#include <SDL2/SDL_keycode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ManifestResources.h"
#include "Paths.h"
#include "PlayerSettings.h"
#include "flixel/FlxG.h"
#include "flixel/FlxState.h"
#include "flixel/addons/transition/FlxTransitionableState.h"
#include "flixel/sound/FlxSound.h"
#include "game/GameFixture.h"
#include "haxe/Date.h"
#include "headless/HeadlessHost.h"
#include "lime/utils/AssetLibrary.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

class MenusFixture : public GameFixture {
protected:
    MenusFixture() {
        resetMenus();
        // The title screen makes player one's controls; the other screens expect them.
        PlayerSettings::init();
    }
    ~MenusFixture() override {
        host.reset();
        resetMenus();
    }

    static std::filesystem::path gameDir() { return CORVANTA_GAME_DIR; }

    // The ten libraries of the generated game folder, and the fonts the start-up registers.
    static void useGameFolder() {
        for (const char* name : ManifestResources::kLibraries) {
            const auto manifest =
                lime::utils::AssetManifest::fromFile(gameDir() / "manifest" / (std::string(name) + ".json"));
            ASSERT_TRUE(manifest) << name;
            lime::utils::Assets::registerLibrary(name, lime::utils::AssetLibrary::fromManifest(manifest));
        }
        registerFonts();
    }

    static void registerFonts() {
        openfl::text::Font::registerFont("Pixel Arial 11 Bold", "assets/fonts/pixel.otf");
        openfl::text::Font::registerFont("VCR OSD Mono", "assets/fonts/vcr.ttf");
        openfl::text::Font::registerFont("Nokia Cellphone FC Small", "assets/fonts/nokiafc22.ttf");
        openfl::text::Font::registerFont("Monsterrat", "assets/fonts/monsterrat.ttf");
    }

    template <class State>
    void start(headless::HostOptions options = {}) {
        host = std::make_unique<headless::HeadlessHost>(flixel::FlxG::registerState<State>(), options);
    }

    template <class State>
    std::shared_ptr<State> current() const {
        return std::dynamic_pointer_cast<State>(flixel::FlxG::state());
    }

    // Virtual seconds, one update step per frame.
    void wait(double seconds) { host->frames(static_cast<int>(seconds * 120 + 0.5)); }

    // Frames until the condition holds, at most `seconds` of virtual time; true when it held.
    bool waitFor(const std::function<bool()>& condition, double seconds = 10) {
        for (int frame = 0; frame < static_cast<int>(seconds * 120); ++frame) {
            if (condition()) return true;
            host->frames(1);
        }
        return condition();
    }

    // Down in one frame, up in the next.
    void press(int keycode) {
        host->keyDown(keycode);
        host->frames(1);
        host->keyUp(keycode);
        host->frames(1);
    }

    // Pictures are taken only when $CORVANTA_CAPTURE_DIR names a folder to keep them in.
    static bool capturing() {
        const char* folder = std::getenv("CORVANTA_CAPTURE_DIR");
        return folder && *folder;
    }
    void capture(const std::string& name) const {
        if (capturing() && host)
            host->capturePng(std::string(std::getenv("CORVANTA_CAPTURE_DIR")) + "/" + name + ".png");
    }

    // Sounds playing now whose length is that sound asset's (a sound keeps no name).
    static int soundsPlaying(const std::string& key) {
        const auto asset = openfl::utils::Assets::getSound(Paths::sound(key));
        int count = 0;
        for (const auto& sound : flixel::FlxG::sound.list.members)
            if (sound && sound->playing() && asset && sound->length() == asset->length()) ++count;
        return count;
    }

    std::unique_ptr<headless::HeadlessHost> host;

private:
    static void resetMenus() {
        flixel::addons::transition::FlxTransitionableState::defaultTransIn = nullptr;
        flixel::addons::transition::FlxTransitionableState::defaultTransOut = nullptr;
        flixel::addons::transition::FlxTransitionableState::skipNextTransIn = false;
        flixel::addons::transition::FlxTransitionableState::skipNextTransOut = false;
        PlayerSettings::reset();
        haxe::Date::fixNow(std::nullopt);
    }
};
