// FlxG.sound: the music slot, one-shot and loaded sounds, the sound list, master volume and mute.
#pragma once

#include <functional>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/InputEvent.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/system/ui/FlxSoundTray.h"

namespace backend::audio {
class AudioEngine;
class Channel;
}  // namespace backend::audio
namespace openfl::media {
class Sound;
}

namespace flixel::system::frontEnds {

class SoundFrontEnd {
public:
    SoundFrontEnd();
    ~SoundFrontEnd();
    SoundFrontEnd(const SoundFrontEnd&) = delete;
    SoundFrontEnd& operator=(const SoundFrontEnd&) = delete;

    // The one music slot: null until the first playMusic, kept across every switch.
    std::shared_ptr<sound::FlxSound> music;
    // Sounds the game hands to the engine; at a switch every one that is not `persist` is stopped and
    // destroyed.
    group::FlxTypedGroup<sound::FlxSound> list;
    // Master volume; what the player hears is each sound's volume times this, nothing when muted.
    FlxUnitValue volume = 1;
    bool muted = false;
    ui::FlxSoundTray soundTray;

    // Stops the music, drops its fades and onComplete, and plays `id` in the same slot as persistent music.
    void playMusic(std::string_view id, double volume = 1, bool looped = true);
    // A sound started at once, in the list, destroyed when it ends unless told otherwise.
    std::shared_ptr<sound::FlxSound> play(std::string_view id, double volume = 1, bool looped = false,
                                          std::nullptr_t group = nullptr, bool autoDestroy = true,
                                          std::function<void()> onComplete = nullptr);
    // A sound loaded (and played only when autoPlay), in the list.
    std::shared_ptr<sound::FlxSound> load(std::string_view id, double volume = 1, bool looped = false,
                                          std::nullptr_t group = nullptr, bool autoDestroy = false,
                                          bool autoPlay = false, std::function<void()> onComplete = nullptr);
    // Reads the sound asset into the asset cache (null when missing).
    std::shared_ptr<openfl::media::Sound> cache(std::string_view id);

    // The sound tray's keys (minus, plus, zero, on the main keys or the keypad): volume down or up by
    // 0.1 (unmuting), or mute on and off. Each shows the tray and stores the setting in the engine's
    // save slot.
    void changeVolume(double delta);
    void toggleMuted();
    // While this answers true (a text field has the keyboard) the tray keys are left alone, as they are
    // while a dialog holds the input (FlxHooks::inputHeld).
    std::function<bool()> textFieldHasFocus;

    // Run when the game object is made: picks the device (null when headless) and reads the stored
    // volume and mute.
    void start();
    // The audio engine, started on first need.
    backend::audio::AudioEngine& engine();
    // Test hook: sounds loaded from now on go to `engine` (a chosen device); null picks again on need.
    void useEngine(std::shared_ptr<backend::audio::AudioEngine> engine) { engine_ = std::move(engine); }

    // For FlxSound.
    std::unique_ptr<backend::audio::Channel> openChannel(const openfl::media::Sound& sound);
    void track(const std::shared_ptr<sound::FlxSound>& sound);

    // The frame's phases.
    void update(double elapsed);
    void commit();
    void onStateSwitch();
    void onFocusChange(bool focused);
    void onKeys(const std::vector<backend::InputEvent>& events);

private:
    void loadSettings();
    void saveSettings();
    void forgetDestroyed();

    std::shared_ptr<backend::audio::AudioEngine> engine_;
    std::vector<std::weak_ptr<sound::FlxSound>> loaded_;
    std::vector<std::weak_ptr<sound::FlxSound>> pausedForFocus_;
    bool started_ = false;
};

}  // namespace flixel::system::frontEnds
