/*
 * Shows an animated screen while a song's sounds and asset libraries load, then switches to the
 * target state. create first obtains the songs library; success or failure both lead to
 * onSongsLibrary, which starts the other loads and hands each a fire function from one
 * MultiCallback. The last firing calls onLoad. A failed load is logged and fires too, so it does
 * not hold up the screen. The static loadAndSwitchState takes a shorter way: it sets the level and
 * switches straight to the target, with no loading screen.
 */
#include "LoadingState.h"

#include <filesystem>

#include "Paths.h"
#include "PlayState.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/util/FlxTimer.h"
#include "haxe/Exception.h"
#include "haxe/Log.h"
#include "lime/utils/AssetManifest.h"
#include "lime/utils/Assets.h"
#include "openfl/utils/Assets.h"

namespace {

// The camera's fade in, then the shortest wait.
constexpr double kFadeTime = 0.5;

std::string quoted(const std::string& id) {
    return "\"" + id + "\"";
}

void stopTheMusic() {
    if (auto music = flixel::FlxG::sound.music) music->stop();
}

// Both ends are included: 0 to 14 gives 15 indices. A last below first gives an empty list.
std::vector<int> indicesFrom(int first, int last) {
    std::vector<int> indices;
    for (int i = first; i <= last; ++i) indices.push_back(i);
    return indices;
}

}  // namespace

// ---- MultiCallback ----------------------------------------------------------------------

MultiCallback::MultiCallback(std::function<void()> callback, std::optional<std::string> logId)
    : callback(std::move(callback)), logId(std::move(logId)) {}

// The number in front keeps equal ids apart: adding "a" twice to a new joiner stores "0:a" and
// "1:a", and each must fire. length does not fall when ids fire, so no number is used again.
std::function<void()> MultiCallback::add(const std::string& id) {
    const std::string stored = std::to_string(length) + ":" + id;
    ++length;
    ++numRemaining;
    // The map's copy holds the joiner weakly, so the joiner does not keep itself alive.
    const std::weak_ptr<MultiCallback> weak = weak_from_this();
    unfired[stored] = [weak, stored] {
        if (auto joiner = weak.lock()) joiner->fire(stored);
    };
    // The returned function owns the joiner, so a load that finishes after destroy has dropped the
    // screen's own pointer still finds it alive.
    const std::shared_ptr<MultiCallback> strong = shared_from_this();
    return [strong, stored] { strong->fire(stored); };
}

void MultiCallback::fire(const std::string& id) {
    // Looking the id up among the pending ones is what makes a repeated firing harmless; otherwise
    // numRemaining would fall twice for one load and the callback could run too early.
    const auto pending = unfired.find(id);
    if (pending == unfired.end()) {
        log("already fired " + id);
        return;
    }
    unfired.erase(pending);
    fired.push_back(id);
    --numRemaining;
    log("fired " + id + ", " + std::to_string(numRemaining) + " remaining");
    // The callback runs inside the last fire call. Add every id before the count can reach 0: an
    // id added later raises it again, and firing that one would run the callback a second time.
    if (numRemaining == 0) {
        log("all callbacks fired");
        if (callback) callback();
    }
}

void MultiCallback::log(const std::string& message) const {
    if (logId) TRACE(*logId + ": " + message);
}

std::vector<std::string> MultiCallback::getFired() const {
    return fired;
}

std::vector<std::string> MultiCallback::getUnfired() const {
    std::vector<std::string> ids;
    // The map is ordered by key as text, so "10:x" comes before "2:x"; this is not the order of
    // adding.
    for (const auto& entry : unfired) ids.push_back(entry.first);
    return ids;
}

// ---- the loading screen -------------------------------------------------------------------

LoadingState::LoadingState(std::shared_ptr<flixel::FlxState> target, bool stopMusic)
    : target(std::move(target)), stopMusic(stopMusic) {}

// The load handlers hold this weak pointer so that a pending load does not keep the screen alive.
// Each locks it first and skips the screen when it is gone.
std::weak_ptr<LoadingState> LoadingState::weakSelf() {
    return std::static_pointer_cast<LoadingState>(shared_from_this());
}

void LoadingState::create() {
    logo = std::make_shared<flixel::FlxSprite>(-150, -100);
    KRVALogo = false;
    logo->setFrames(Paths::getSparrowAtlas("CorvantaLogoBumpin"));
    logo->antialiasing = true;
    logo->animation.addByPrefix("bump", "logo bumpin", 24);
    logo->animation.play("bump");
    logo->updateHitbox();

    gfDance = std::make_shared<flixel::FlxSprite>(flixel::FlxG::width * 0.4, flixel::FlxG::height * 0.07);
    gfDance->setFrames(Paths::getSparrowAtlas("gfDanceTitle"));
    // The left dance opens on frame 30 and then runs 0 to 14, 16 frames in all; the right one runs
    // 15 to 29. Neither loops, so beatHit has to start them.
    std::vector<int> leftFrames = {30};
    for (int frame : indicesFrom(0, 14)) leftFrames.push_back(frame);
    gfDance->animation.addByIndices("danceLeft", "gfDance", leftFrames, "", 24, false);
    gfDance->animation.addByIndices("danceRight", "gfDance", indicesFrom(15, 29), "", 24, false);
    gfDance->antialiasing = true;
    add(gfDance);
    add(logo);

    const auto self = weakSelf();
    initSongsManifest()
        .onComplete([self](const std::shared_ptr<lime::utils::AssetLibrary>&) {
            if (auto screen = self.lock()) screen->onSongsLibrary();
        })
        .onError([self](const std::string& message) {
            // The play screen says what is missing; this one goes on.
            TRACE("songs not loaded: " + haxe::Log::sanitize(message));
            if (auto screen = self.lock()) screen->onSongsLibrary();
        });
}

void LoadingState::onSongsLibrary() {
    const auto self = weakSelf();
    callbacks = std::make_shared<MultiCallback>([self] {
        if (auto screen = self.lock()) screen->onLoad();
    });
    // This id is added first and fired only by the timer below, so the count stays above 0 while
    // the checks add theirs, even if a load finishes at once. It also sets the shortest stay: 0.5
    // + 1.0 = 1.5 seconds.
    const auto introComplete = callbacks->add("introComplete");
    checkLoadSong(getSongPath());
    if (PlayState::SONG["needsVoices"].toBool()) checkLoadSong(getVocalPath());
    checkLibrary("shared");
    // A storyWeek of 3 asks for "week3"; 0 or less asks for "tutorial".
    checkLibrary(PlayState::storyWeek > 0 ? "week" + std::to_string(PlayState::storyWeek) : "tutorial");

    if (auto camera = flixel::FlxG::camera) camera->fade(camera->bgColor, kFadeTime, true);
    std::make_shared<flixel::util::FlxTimer>()->start(
        kFadeTime + MIN_TIME, [introComplete](flixel::util::FlxTimer&) { introComplete(); });
}

void LoadingState::checkLibrary(const std::string& library) {
    TRACE(openfl::utils::Assets::hasLibrary(library) ? "true" : "false");
    // A library that is already there adds no id, so nothing waits for it. An unlisted one throws
    // before add, which leaves no pending id that nothing would fire.
    if (openfl::utils::Assets::getLibrary(library)) return;
    if (!lime::utils::Assets::libraryPaths.contains(library))
        throw haxe::Exception("Missing library: " + library);
    const auto fire = callbacks->add("library:" + library);
    openfl::utils::Assets::loadLibrary(library)
        .onComplete([fire](const std::shared_ptr<lime::utils::AssetLibrary>&) { fire(); })
        .onError([fire, library](const std::string& message) {
            TRACE("library " + library + " not loaded: " + haxe::Log::sanitize(message));
            fire();
        });
}

void LoadingState::checkLoadSong(const std::string& path) {
    // A cached sound adds no id either. With all sounds and libraries present, the timer alone
    // decides when the screen ends.
    if (openfl::utils::Assets::cache.hasSound(path)) return;
    const auto fire = callbacks->add("song:" + path);
    openfl::utils::Assets::loadSound(path)
        .onComplete([fire](const std::shared_ptr<openfl::media::Sound>&) { fire(); })
        .onError([fire, path](const std::string& message) {
            TRACE("sound " + haxe::Log::sanitize(path) + " not loaded: " + haxe::Log::sanitize(message));
            fire();
        });
}

void LoadingState::beatHit() {
    MusicBeatState::beatHit();
    logo->animation.play("bump");
    // The flag starts false and is flipped before the choice, so the first beat plays "danceRight"
    // and the second "danceLeft".
    danceLeft = !danceLeft;
    gfDance->animation.play(danceLeft ? "danceRight" : "danceLeft");
}

void LoadingState::update(double elapsed) {
    MusicBeatState::update(elapsed);
}

void LoadingState::onLoad() {
    if (stopMusic) stopTheMusic();
    flixel::FlxG::switchState(target);
}

void LoadingState::destroy() {
    MusicBeatState::destroy();
    callbacks = nullptr;
}

// ---- the level switch -------------------------------------------------------------------

std::string LoadingState::getSongPath() {
    return Paths::inst(PlayState::SONG["song"].toString());
}

std::string LoadingState::getVocalPath() {
    return Paths::voices(PlayState::SONG["song"].toString());
}

void LoadingState::loadAndSwitchState(std::shared_ptr<flixel::FlxState> target, bool stopMusic) {
    flixel::FlxG::switchState(getNextState(std::move(target), stopMusic));
}

std::shared_ptr<flixel::FlxState> LoadingState::getNextState(std::shared_ptr<flixel::FlxState> target,
                                                             bool stopMusic) {
    // The caller has already constructed the target, so its constructor ran under the previous
    // level; what it does after the switch sees this one.
    Paths::setCurrentLevel("week" + std::to_string(PlayState::storyWeek));
    if (stopMusic) stopTheMusic();
    return target;
}

LoadingState::LibraryFuture LoadingState::initSongsManifest() {
    const std::string id = "songs";
    // A library already loaded gives a future that is complete from the start, without reading a
    // manifest.
    if (auto library = lime::utils::Assets::getLibrary(id)) return LibraryFuture::withValue(library);

    std::string path = id;
    std::string rootPath;
    // The root is the folder holding the manifest: a listed "a/b/songs.json" gives "a/b". Without
    // an entry the id itself serves as the path, and its parent is empty.
    if (const auto listed = lime::utils::Assets::libraryPaths.find(id);
        listed != lime::utils::Assets::libraryPaths.end()) {
        path = listed->second;
        rootPath = std::filesystem::path(path).parent_path().string();
    } else {
        rootPath = std::filesystem::path(id).parent_path().string();
    }

    lime::app::Promise<std::shared_ptr<lime::utils::AssetLibrary>> promise;
    lime::utils::AssetManifest::loadFromFile(path, rootPath)
        .onComplete([promise, id](const std::shared_ptr<lime::utils::AssetManifest>& manifest) {
            // Both checks settle the promise with an error and leave the handler, so a null
            // library is not registered.
            if (!manifest) return promise.error("Cannot parse asset manifest for library " + quoted(id));
            auto library = lime::utils::AssetLibrary::fromManifest(manifest);
            if (!library) return promise.error("Cannot open library " + quoted(id));
            // Registering also passes the library's changes on to the asset table's listeners.
            lime::utils::Assets::registerLibrary(id, library);
            promise.completeWith(LibraryFuture::withValue(library));
        })
        .onError([promise, id](const std::string&) {
            // The loader's own message is replaced by one naming the id; create's error handler
            // logs it and goes on.
            promise.error("There is no asset library with an ID of " + quoted(id));
        });
    return promise.future;
}
