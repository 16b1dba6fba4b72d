// The joke screen that now and then stands in for the pause menu: the player laughing in an empty room,
// with a button to replay the song and one to give up.
#pragma once

#include <memory>

#include "MusicBeatState.h"

namespace flixel {
class FlxSprite;
}

class GitarooPause : public MusicBeatState {
public:
    GitarooPause() = default;

    std::shared_ptr<flixel::FlxSprite> replayButton;
    std::shared_ptr<flixel::FlxSprite> cancelButton;
    // True while the replay button is selected.
    bool replaySelect = false;

    void create() override;
    void update(double elapsed) override;
    // Selects the other button: the selected one shows its lit frame.
    void changeThing();

private:
    std::shared_ptr<flixel::FlxSprite> makeButton(double x, double y, const char* idlePrefix,
                                                  const char* selectedPrefix);
};
