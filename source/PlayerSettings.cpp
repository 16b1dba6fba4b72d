/*
 * Creates up to two local players and binds gamepads to their controls. init may run repeatedly:
 * it makes a player only where the slot is empty, then hands the pads to bindDefaultPad, which
 * passes over those already bound. It must have run before player1Controls is called, and again
 * after a reset.
 */
#include "PlayerSettings.h"

#include <algorithm>
#include <string>

#include "flixel/FlxG.h"
#include "haxe/Exception.h"
#include "haxe/Log.h"

int PlayerSettings::numPlayers = 0;
int PlayerSettings::numAvatars = 0;
std::shared_ptr<PlayerSettings> PlayerSettings::player1;
std::shared_ptr<PlayerSettings> PlayerSettings::player2;
flixel::util::FlxSignal1<std::shared_ptr<PlayerSettings>> PlayerSettings::onAvatarAdd;
flixel::util::FlxSignal1<std::shared_ptr<PlayerSettings>> PlayerSettings::onAvatarRemove;

PlayerSettings::PlayerSettings(int id, KeyboardScheme scheme)
    : id(id), controls(std::make_shared<Controls>("player" + std::to_string(id), scheme)) {}

void PlayerSettings::setKeyboardScheme(KeyboardScheme scheme) {
    controls->setKeyboardScheme(scheme, true);
}

Controls& PlayerSettings::player1Controls() {
    if (!player1) throw haxe::Exception("player one has no controls yet");
    return *player1->controls;
}

void PlayerSettings::init() {
    if (!player1) {
        player1 = std::make_shared<PlayerSettings>(0, KeyboardScheme::Solo());
        ++numPlayers;
    }
    const int connected = flixel::FlxG::gamepads.numActiveGamepads();
    if (connected >= 1) bindDefaultPad(*player1, 0);
    // Player two starts without keys, so the keyboard stays with player one. Fewer pads on a later
    // call do not remove an existing player two.
    if (connected >= 2) {
        if (!player2) {
            player2 = std::make_shared<PlayerSettings>(1, KeyboardScheme::None());
            ++numPlayers;
        }
        bindDefaultPad(*player2, 1);
    }
}

void PlayerSettings::reset() {
    // This drops the shared pointers held here; a player still held elsewhere lives on. The next
    // init builds new ones, with no pads bound yet.
    player1 = nullptr;
    player2 = nullptr;
    numPlayers = 0;
}

// The title screen runs init every time it opens; binding again would only pile up copies.
// After an unplug the count and the slots can disagree: an empty slot is skipped, not a crash.
void PlayerSettings::bindDefaultPad(PlayerSettings& player, int padId) {
    auto& added = player.controls->gamepadsAdded;
    if (std::find(added.begin(), added.end(), padId) != added.end()) return;
    if (!flixel::FlxG::gamepads.getByID(padId)) {
        TRACE("PlayerSettings: pad " + std::to_string(padId) + " is counted but not connected; not bound");
        return;
    }
    player.controls->addDefaultGamepad(padId);
}
