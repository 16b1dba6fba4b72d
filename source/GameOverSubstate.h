// The game-over screen over song play: the player's fall, the loss sound and the game-over music; accept
// retries the song, back leaves for the free-play list (the story menu in a story run).
#pragma once

#include <memory>
#include <string>

#include "MusicBeatSubstate.h"

class Boyfriend;
namespace flixel {
class FlxObject;
}

class GameOverSubstate : public MusicBeatSubstate {
public:
    // The dying player stands where song play showed its player, (x, y) on screen.
    GameOverSubstate(double x, double y);

    std::shared_ptr<Boyfriend> bf;
    // The player's middle, which the camera drifts to once the fall is under way.
    std::shared_ptr<flixel::FlxObject> camFollow;
    // "-pixel" on the school stages: the loss sound, the music and the jingle come in 8-bit there.
    std::string stageSuffix;
    // The retry has been confirmed; further accepts do nothing.
    bool isEnding = false;

    void update(double elapsed) override;
    // Nothing here moves to the beat.
    void beatHit() override {}
    // The retry: the confirm pose and jingle, then after 0.7 s a 2 s fade to black and song play again.
    void endBullshit();

    // The dying character and the id suffix of a stage.
    struct StageLook {
        std::string character;
        std::string suffix;
    };
    static StageLook lookForStage(const std::string& stage);

private:
    void leave();
    void fadeToRetry();
    std::weak_ptr<GameOverSubstate> weakSelf();
};
