/*
 * Runs the death screen as a chain of steps. The constructor starts the fall and its sound, update
 * watches that animation to start the camera drift and then the music, and an accept goes through
 * endBullshit and fadeToRetry back into song play. The two delayed steps hold weak references, so
 * they do nothing once the screen is gone.
 */
#include "GameOverSubstate.h"

#include "Boyfriend.h"
#include "Conductor.h"
#include "Controls.h"
#include "FreeplayState.h"
#include "LoadingState.h"
#include "Paths.h"
#include "PlayState.h"
#include "StoryMenuState.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/util/FlxTimer.h"

using flixel::FlxG;

namespace {

// The camera starts drifting to the player on this frame of the fall.
constexpr int kFollowFrame = 12;
constexpr double kFollowLerp = 0.01;
constexpr double kConfirmPause = 0.7;
constexpr double kFadeDuration = 2;

}  // namespace

// Any stage other than the two school ones gets the ordinary character and no suffix.
GameOverSubstate::StageLook GameOverSubstate::lookForStage(const std::string& stage) {
    if (stage == "school" || stage == "schoolEvil") return {"bf-pixel-dead", "-pixel"};
    return {"bf", ""};
}

GameOverSubstate::GameOverSubstate(double x, double y) {
    const StageLook look = lookForStage(PlayState::curStage);
    stageSuffix = look.suffix;

    // Clears the position left by the song; update takes it from the game-over music once that
    // plays.
    Conductor::songPosition = 0;

    bf = std::make_shared<Boyfriend>(x, y, look.character);
    add(bf);

    const auto middle = bf->getGraphicMidpoint();
    // A one-pixel object gives the camera a point to follow instead of the whole sprite.
    camFollow = std::make_shared<flixel::FlxObject>(middle.x, middle.y, 1, 1);
    add(camFollow);

    FlxG::sound.play(Paths::sound("qzv_loss_sfx" + stageSuffix));
    Conductor::changeBPM(100);

    // The camera stands still, so the player stays where song play showed it.
    FlxG::camera->scroll.set(0, 0);
    FlxG::camera->follow(nullptr);

    bf->playAnim("firstDeath");
}

void GameOverSubstate::update(double elapsed) {
    MusicBeatSubstate::update(elapsed);

    if (controls().ACCEPT()) endBullshit();
    if (controls().BACK()) leave();

    const auto fall = bf->animation.curAnim();
    // The name test matters once accept has switched to the confirm pose: neither the drift nor
    // the music can then start again over the jingle. It reads the animation after the key checks,
    // so this holds in the frame of the key press too.
    const bool falling = fall && fall->name == "firstDeath";
    if (falling && fall->curFrame() == kFollowFrame)
        FlxG::camera->follow(camFollow, flixel::FlxCameraFollowStyle::LOCKON, kFollowLerp);
    if (falling && fall->finished) FlxG::sound.playMusic(Paths::music("gameOver" + stageSuffix));

    if (FlxG::sound.music && FlxG::sound.music->playing()) Conductor::songPosition = FlxG::sound.music->time;
}

void GameOverSubstate::leave() {
    if (FlxG::sound.music) FlxG::sound.music->stop();
    if (PlayState::isStoryMode)
        FlxG::switchState(std::make_shared<StoryMenuState>());
    else
        FlxG::switchState(std::make_shared<FreeplayState>());
}

void GameOverSubstate::endBullshit() {
    // Without this guard a second accept would replay the jingle and queue another fade.
    if (isEnding) return;
    isEnding = true;
    bf->playAnim("deathConfirm", true);
    if (FlxG::sound.music) FlxG::sound.music->stop();
    FlxG::sound.play(Paths::music("gameOverEnd" + stageSuffix));

    std::make_shared<flixel::util::FlxTimer>()->start(kConfirmPause, [self = weakSelf()](auto&) {
        if (auto screen = self.lock()) screen->fadeToRetry();
    });
}

void GameOverSubstate::fadeToRetry() {
    FlxG::camera->fade(0xFF000000, kFadeDuration, false, [self = weakSelf()] {
        // The song selection is kept as it is: song play is built again from it.
        if (self.lock()) LoadingState::loadAndSwitchState(std::make_shared<PlayState>());
    });
}

// shared_from_this needs a shared owner, so this must not be called from the constructor. The cast
// restores the type that the base class's pointer has lost.
std::weak_ptr<GameOverSubstate> GameOverSubstate::weakSelf() {
    return std::static_pointer_cast<GameOverSubstate>(shared_from_this());
}
