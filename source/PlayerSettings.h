// A local player slot: the player's id and controls; player one always, player two on a second pad.
#pragma once

#include <memory>

#include "Controls.h"
#include "KeyboardScheme.h"
#include "flixel/util/FlxSignal.h"

class PlayerSettings {
public:
    // The controls are named "player" followed by the id.
    PlayerSettings(int id, KeyboardScheme scheme);

    const int id;
    const std::shared_ptr<Controls> controls;

    // Every keyboard binding replaced by the scheme's; pad bindings stay.
    void setKeyboardScheme(KeyboardScheme scheme);

    static int numPlayers;
    static int numAvatars;
    static std::shared_ptr<PlayerSettings> player1;
    static std::shared_ptr<PlayerSettings> player2;
    static flixel::util::FlxSignal1<std::shared_ptr<PlayerSettings>> onAvatarAdd;
    static flixel::util::FlxSignal1<std::shared_ptr<PlayerSettings>> onAvatarRemove;

    // Player one's controls; raises when there are none yet (the title screen makes them first).
    static Controls& player1Controls();
    // Player one on the Solo keys when there is none; the default pad table for the first pad and,
    // with two or more pads, for a player two on the second. A pad already bound is not bound again.
    static void init();
    // Both players gone, numPlayers 0.
    static void reset();

private:
    // The default pad table for the pad in that slot, unless the slot is empty or already bound.
    static void bindDefaultPad(PlayerSettings& player, int padId);
};
