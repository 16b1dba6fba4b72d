// The switch into song play (the level it sets, the music it may stop), and the loading screen that can
// stand before song play until its sounds and libraries are loaded. MultiCallback, beside it, calls one
// callback once every pending load has fired.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MusicBeatState.h"
#include "flixel/FlxSprite.h"
#include "flixel/FlxState.h"
#include "lime/app/Future.h"
#include "lime/utils/AssetLibrary.h"

class MultiCallback : public std::enable_shared_from_this<MultiCallback> {
public:
    // Make it with std::make_shared: its fire functions keep it alive.
    explicit MultiCallback(std::function<void()> callback, std::optional<std::string> logId = std::nullopt);

    std::function<void()> callback;
    // Prefix of the log lines; none keeps the joiner silent.
    std::optional<std::string> logId;
    // Ids added so far; also the number the next one gets.
    int length = 0;
    int numRemaining = 0;
    std::map<std::string, std::function<void()>> unfired;
    std::vector<std::string> fired;

    // The fire function of a new id "<length>:<id>". Firing the last pending id calls the callback; firing
    // one again only logs.
    std::function<void()> add(const std::string& id = "untitled");
    void log(const std::string& message) const;
    std::vector<std::string> getFired() const;
    std::vector<std::string> getUnfired() const;

private:
    void fire(const std::string& id);
};

class LoadingState : public MusicBeatState {
public:
    using LibraryFuture = lime::app::Future<std::shared_ptr<lime::utils::AssetLibrary>>;

    // The loading screen stays its fade plus this long at least.
    static constexpr double MIN_TIME = 1.0;

    std::shared_ptr<flixel::FlxState> target;
    bool stopMusic = false;
    bool KRVALogo = true;
    std::shared_ptr<MultiCallback> callbacks;
    std::shared_ptr<flixel::FlxSprite> logo;
    std::shared_ptr<flixel::FlxSprite> gfDance;
    bool danceLeft = false;

    LoadingState(std::shared_ptr<flixel::FlxState> target, bool stopMusic);

    void create() override;
    void checkLoadSong(const std::string& path);
    // Raises "Missing library: <name>" for a library that is neither loaded nor has a manifest.
    void checkLibrary(const std::string& library);
    void beatHit() override;
    void update(double elapsed) override;
    // Every load has fired: stop the music when asked and switch to the target.
    void onLoad();
    void destroy() override;

    // The ids of PlayState.SONG's instrumental and vocal tracks.
    static std::string getSongPath();
    static std::string getVocalPath();
    // Sets the level of PlayState.storyWeek, stops the music when asked, and switches to the target.
    static void loadAndSwitchState(std::shared_ptr<flixel::FlxState> target, bool stopMusic = false);
    // The target itself, after setting the level and stopping the music when asked.
    static std::shared_ptr<flixel::FlxState> getNextState(std::shared_ptr<flixel::FlxState> target,
                                                          bool stopMusic = false);
    // The library "songs": at once when it is there, else once its manifest is read and it is registered.
    static LibraryFuture initSongsManifest();

private:
    void onSongsLibrary();
    std::weak_ptr<LoadingState> weakSelf();
};
