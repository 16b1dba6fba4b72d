/*
 * Runs the game's sounds against one audio engine, which is created on first need. Hooks set up in
 * the constructor drive it: the update phase advances the engine, samples the tracked sounds and
 * lets them settle, and the commit phase hands their state and the master gain to the mixer.
 * `loaded_` refers weakly to the sounds given to track(), while `music` and `list` are what keep
 * sounds alive from here. The volume keys change the volume or the mute, show the tray and store
 * both settings.
 */
#include "flixel/system/frontEnds/SoundFrontEnd.h"

#include <algorithm>
#include <cmath>

#include <SDL_keycode.h>

#include "backend/audio/AudioEngine.h"
#include "flixel/FlxG.h"
#include "flixel/system/FlxHooks.h"
#include "flixel/util/FlxSave.h"
#include "lime/app/Application.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

namespace flixel {
system::frontEnds::SoundFrontEnd FlxG::sound;
}

namespace flixel::system::frontEnds {

namespace {

constexpr const char* kOwner = "sound";
// The engine's own slot: the sound settings live here, never in the game's save.
constexpr const char* kSettingsSlot = "flixel";

}  // namespace

// The frame reaches the sound system through these hooks (the registry may be used from a static's
// constructor); the game object's creation starts it.
SoundFrontEnd::SoundFrontEnd() {
    // The hooks capture `this`, so the object has to stay at its address for as long as they can
    // fire.
    FlxHooks::onGameCreated(kOwner, [this] { start(); });
    FlxHooks::on(FlxPhase::SoundUpdate, kOwner, [this](double elapsed) { update(elapsed); });
    FlxHooks::on(FlxPhase::AudioCommit, kOwner, [this](double) { commit(); });
    FlxHooks::onSwitch(kOwner, [this] { onStateSwitch(); });
    FlxHooks::onFocusChange(kOwner, [this](bool focused) { onFocusChange(focused); });
    FlxHooks::onInput(kOwner, [this](const std::vector<backend::InputEvent>& events) { onKeys(events); });
    FlxHooks::onScreenOverlay(kOwner,
                              [this](backend::DrawList& screen) { soundTray.draw(screen, FlxG::width); });
}

SoundFrontEnd::~SoundFrontEnd() = default;

void SoundFrontEnd::start() {
    engine();
    loadSettings();
}

// Without an application the headless engine is used as well. The choice is made once and kept
// until useEngine() replaces it; after useEngine(nullptr) the next call chooses again.
backend::audio::AudioEngine& SoundFrontEnd::engine() {
    if (engine_) return *engine_;
    const auto* app = lime::app::Application::current();
    engine_ = !app || app->headless() ? backend::audio::AudioEngine::headless()
                                      : backend::audio::AudioEngine::withSoundCard();
    return *engine_;
}

// A sound that plays from memory hands over its decoded samples; any other is read through a
// decoder opened for this channel.
std::unique_ptr<backend::audio::Channel> SoundFrontEnd::openChannel(const openfl::media::Sound& sound) {
    if (sound.playsFromMemory()) return engine().open(sound.decoded());
    return engine().open(sound.openDecoder());
}

// Tracking a sound twice leaves one entry, so it is sampled and settled once a step. The entry is
// weak and does not keep the sound alive.
void SoundFrontEnd::track(const std::shared_ptr<sound::FlxSound>& sound) {
    if (!sound) return;
    const bool known =
        std::any_of(loaded_.begin(), loaded_.end(), [&](const auto& weak) { return weak.lock() == sound; });
    if (!known) loaded_.push_back(sound);
}

void SoundFrontEnd::playMusic(std::string_view id, double volume, bool looped) {
    // The object is made only when the slot is empty and is reused after that, so a pointer the
    // game keeps to `music` follows the track that is playing now.
    if (!music) music = std::make_shared<sound::FlxSound>();
    music->stop();
    music->loadEmbedded(id, looped);  // drops the old fades and onComplete
    music->volume = volume;
    music->persist = true;
    music->play();
}

std::shared_ptr<sound::FlxSound> SoundFrontEnd::play(std::string_view id, double volume, bool looped,
                                                     std::nullptr_t, bool autoDestroy,
                                                     std::function<void()> onComplete) {
    return load(id, volume, looped, nullptr, autoDestroy, true, std::move(onComplete));
}

std::shared_ptr<sound::FlxSound> SoundFrontEnd::load(std::string_view id, double volume, bool looped,
                                                     std::nullptr_t, bool autoDestroy, bool autoPlay,
                                                     std::function<void()> onComplete) {
    auto sound = std::make_shared<sound::FlxSound>();
    sound->loadEmbedded(id, looped, autoDestroy, std::move(onComplete));
    sound->volume = volume;
    // The list's reference keeps the sound alive when the caller drops the returned pointer;
    // forgetDestroyed() takes it out once the sound is destroyed.
    list.add(sound);
    if (autoPlay) sound->play();
    return sound;
}

std::shared_ptr<openfl::media::Sound> SoundFrontEnd::cache(std::string_view id) {
    return openfl::utils::Assets::getSound(id, true);
}

void SoundFrontEnd::changeVolume(double delta) {
    muted = false;
    // Rounding also brings an odd value back onto the grid: 0.73 plus 0.1 is 0.83, which becomes
    // 0.8.
    volume = std::round((static_cast<double>(volume) + delta) * 10) / 10;  // steps of a tenth, no drift
    // Reads `volume` back after the assignment, so the tray shows the value that was really kept.
    soundTray.show(volume, muted);
    saveSettings();
}

void SoundFrontEnd::toggleMuted() {
    muted = !muted;
    soundTray.show(volume, muted);
    saveSettings();
}

void SoundFrontEnd::onKeys(const std::vector<backend::InputEvent>& events) {
    // The function is tested before it is called because calling an empty std::function throws.
    const bool keysTakenElsewhere = FlxHooks::inputHeld() || (textFieldHasFocus && textFieldHasFocus());
    if (!soundTray.active || keysTakenElsewhere) return;
    for (const auto& event : events) {
        // Key repeats are skipped, so holding a key down changes the volume by a single step.
        if (event.type != backend::InputEventType::KeyDown || event.repeat) continue;
        switch (event.key) {
            case SDLK_MINUS:
            case SDLK_KP_MINUS:
                changeVolume(-0.1);
                break;
            // The equals key counts as plus because on many layouts plus is its shifted symbol.
            case SDLK_EQUALS:
            case SDLK_PLUS:
            case SDLK_KP_PLUS:
                changeVolume(0.1);
                break;
            case SDLK_0:
            case SDLK_KP_0:
                toggleMuted();
                break;
            default:
                break;
        }
    }
}

void SoundFrontEnd::loadSettings() {
    util::FlxSave slot;
    slot.bind(kSettingsSlot);
    // A value that is missing or of another type leaves the current setting as it is, so a first
    // run starts from the defaults.
    if (const auto stored = slot.data["volume"]; stored.isNumber()) volume = stored.toFloat();
    if (const auto stored = slot.data["mute"]; stored.isBool()) muted = stored.toBool();
}

void SoundFrontEnd::saveSettings() {
    util::FlxSave slot;
    slot.bind(kSettingsSlot);
    // Both settings are written whichever one changed, so the slot holds the pair as it stands
    // now.
    slot.data.set("volume", static_cast<double>(volume));
    slot.data.set("mute", muted);
    slot.flush();
}

// Every sound is sampled before any handles its end, so an onComplete that reads another sound's
// time sees this step's value.
void SoundFrontEnd::update(double elapsed) {
    // Ticks before the engine check, so the tray still hides itself when no engine has been
    // started.
    soundTray.update(elapsed);
    if (!engine_) return;
    const double heard = engine_->advance(elapsed);
    // Strong references for the length of the step: a sound cannot vanish while another one's
    // callback runs, and a callback may track new sounds without disturbing the loops. Such a new
    // sound is first sampled in the next step.
    std::vector<std::shared_ptr<sound::FlxSound>> sounds;
    sounds.reserve(loaded_.size());
    for (const auto& weak : loaded_)
        if (auto sound = weak.lock()) sounds.push_back(std::move(sound));
    for (const auto& sound : sounds) sound->sampleTime(heard);
    for (const auto& sound : sounds) sound->settle();
    // Comes last, so that sounds destroyed while settling leave both lists in this same step.
    forgetDestroyed();
}

void SoundFrontEnd::forgetDestroyed() {
    std::erase_if(loaded_, [](const auto& weak) {
        const auto sound = weak.lock();
        return !sound || sound->destroyed();
    });
    std::erase_if(list.members, [](const auto& sound) { return sound && sound->destroyed(); });
}

void SoundFrontEnd::commit() {
    if (!engine_) return;
    for (const auto& weak : loaded_)
        if (const auto sound = weak.lock()) sound->commitToMixer();
    // Muting only sets the gain to 0 and leaves `volume` untouched, so unmuting brings back the
    // old loudness. The engine's own commit follows once the sounds and the gain are set.
    engine_->setMasterGain(muted ? 0.0f : static_cast<float>(static_cast<double>(volume)));
    engine_->commit();
}

void SoundFrontEnd::onStateSwitch() {
    // Works on a copy because list.remove() changes the members during the loop.
    const auto members = list.members;
    for (const auto& sound : members) {
        if (!sound || sound->persist) continue;
        sound->destroy();
        list.remove(sound, true);
    }
    forgetDestroyed();
}

// Losing focus pauses what plays; regaining it resumes exactly those, together.
void SoundFrontEnd::onFocusChange(bool focused) {
    if (!focused) {
        for (const auto& weak : loaded_) {
            const auto sound = weak.lock();
            // A sound that is not playing at this moment is not noted, so one the game had paused
            // itself stays paused when focus returns.
            if (!sound || !sound->playing()) continue;
            sound->pause();
            pausedForFocus_.push_back(sound);
        }
    } else {
        for (const auto& weak : pausedForFocus_)
            if (const auto sound = weak.lock()) sound->resume();
        pausedForFocus_.clear();
    }
    // No step (and so no step's commit) runs while the window is away: the mixer must hear this now.
    commit();
}

}  // namespace flixel::system::frontEnds
