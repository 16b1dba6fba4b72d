/*
 * Plays the game-over sub-state on a headless host, opened over a plain UnderScreen, and follows
 * it from the fall to the way out. The tests step frames and read the character's animation, the
 * camera, the music and the current screen. Most wait for the fall to end by watching for
 * FlxG::sound.music to become non-null, which is why the fixture clears it first. Timings are
 * checked from both sides: nothing has happened shortly before the expected moment, and it has
 * shortly after. The song, stage, week and story flag are static members of PlayState, so they are
 * set before the sub-state that reads them is made.
 */
#include <algorithm>

#include "Boyfriend.h"
#include "Conductor.h"
#include "FreeplayState.h"
#include "GameOverSubstate.h"
#include "Paths.h"
#include "ScreenFixture.h"
#include "StoryMenuState.h"
#include "flixel/sound/FlxSound.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

using flixel::FlxG;

namespace {

class GameOverTest : public ScreenFixture {
protected:
    // The music is cleared so that a later non-null value can only come from what the test itself
    // runs. Music left by an earlier test would end those waits at once.
    GameOverTest() {
        chooseSong();
        PlayState::curStage = "stage";
        FlxG::sound.music = nullptr;
    }

    // The screen under the game over, which opens it at (x, y) at once.
    static std::shared_ptr<GameOverSubstate> gameOver(headless::HeadlessHost& host, double x = 300,
                                                      double y = 400) {
        host.frames(1);
        auto sub = std::make_shared<GameOverSubstate>(x, y);
        current<UnderScreen>()->open(sub);
        host.frames(1);
        return sub;
    }

    // Playing one-shot sounds of this asset's length.
    static int playingSoundsOf(const std::string& id) {
        // Sounds are told apart by length alone, to within 1 ms, so two assets equally long would
        // count as one. A missing asset counts as 0 playing.
        const auto asset = openfl::utils::Assets::getSound(id);
        if (!asset) return 0;
        return static_cast<int>(std::count_if(
            FlxG::sound.list.members.begin(), FlxG::sound.list.members.end(),
            [&](const auto& s) { return s && s->playing() && std::abs(s->length() - asset->length()) < 1; }));
    }

    static std::string animationOf(const Boyfriend& bf) { return bf.animation.name(); }

    // Frames until `done` or `limit` seconds; the frames run.
    static int framesUntil(headless::HeadlessHost& host, const std::function<bool()>& done, double limit) {
        // The condition is tested before each frame, so one that already holds runs none. Running
        // out of time is not reported as a failure, so callers check the condition again
        // afterwards. At 60 updates a second, a limit of 5 would allow 300 frames.
        int run = 0;
        while (!done() && run < limit * FlxG::updateFramerate) {
            host.frames(1);
            ++run;
        }
        return run;
    }
};

TEST_F(GameOverTest, TheSchoolStagesDieInPixels) {
    struct Case {
        const char* stage;
        const char* character;
        const char* suffix;
    };
    // The last two cases pin the fallback: an empty stage and "School" with a capital both get the
    // ordinary look, so the match is exact and case-sensitive.
    for (const Case& c :
         {Case{"school", "bf-pixel-dead", "-pixel"}, Case{"schoolEvil", "bf-pixel-dead", "-pixel"},
          Case{"stage", "bf", ""}, Case{"", "bf", ""}, Case{"School", "bf", ""}}) {
        const auto look = GameOverSubstate::lookForStage(c.stage);
        EXPECT_EQ(look.character, c.character) << c.stage;
        EXPECT_EQ(look.suffix, c.suffix) << c.stage;
    }

    loadGameLibraries();
    PlayState::curStage = "school";
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    const auto sub = gameOver(host);
    EXPECT_EQ(sub->bf->curCharacter, "bf-pixel-dead");
    EXPECT_GT(sub->bf->numFrames(), 0);
    EXPECT_EQ(playingSoundsOf(Paths::sound("qzv_loss_sfx-pixel")), 1);
    // The cache shows that the ordinary loss sound was not even loaded, which the count of playing
    // sounds couldn't tell.
    EXPECT_FALSE(openfl::utils::Assets::cache.hasSound(Paths::sound("qzv_loss_sfx")));
}

TEST_F(GameOverTest, TheFallThenTheCameraDriftThenTheMusicOnce) {
    loadGameLibraries();
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    // The scroll, tempo and clock start at values the game over doesn't use, so the checks below
    // can only pass if it resets them itself.
    FlxG::camera->scroll.set(250, -80);
    Conductor::changeBPM(150);
    Conductor::songPosition = 12345;
    const auto sub = gameOver(host, 300, 400);
    const auto& bf = *sub->bf;

    EXPECT_DOUBLE_EQ(bf.x, 300);
    EXPECT_DOUBLE_EQ(bf.y, 400);
    EXPECT_EQ(bf.curCharacter, "bf");
    EXPECT_DOUBLE_EQ(sub->camFollow->x, 300 + bf.frameWidth / 2.0) << "the character's graphic midpoint";
    EXPECT_DOUBLE_EQ(sub->camFollow->y, 400 + bf.frameHeight / 2.0);
    EXPECT_EQ(Conductor::bpm, 100);
    EXPECT_DOUBLE_EQ(FlxG::camera->scroll.x, 0);
    EXPECT_DOUBLE_EQ(FlxG::camera->scroll.y, 0);
    // The camera must stay put for the first part of the fall. It gets its target only on frame
    // 12, checked further down.
    EXPECT_FALSE(FlxG::camera->target);
    EXPECT_EQ(animationOf(bf), "firstDeath");
    EXPECT_EQ(playingSoundsOf(Paths::sound("qzv_loss_sfx")), 1) << "the loss sound at once";
    EXPECT_FALSE(FlxG::sound.music) << "no music during the fall";

    // Stops on the first update that shows frame 12, so the target and lerp are read just as the
    // drift begins. The assertion after it makes sure that frame belongs to the fall and not to a
    // later animation.
    framesUntil(
        host, [&] { return bf.animation.curAnim()->curFrame() == 12; }, 5);
    ASSERT_EQ(animationOf(bf), "firstDeath");
    EXPECT_EQ(FlxG::camera->target, sub->camFollow) << "the drift starts on frame 12";
    EXPECT_DOUBLE_EQ(FlxG::camera->followLerp, 0.01);
    EXPECT_FALSE(FlxG::sound.music);

    // The music starts in the very frame the fall finishes, while the switch to deathLoop comes
    // one frame later. That is why firstDeath is still expected here, but already finished.
    framesUntil(
        host, [&] { return FlxG::sound.music != nullptr; }, 5);
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_EQ(animationOf(bf), "firstDeath") << "in the frame the fall ends";
    EXPECT_TRUE(bf.animation.curAnim()->finished);
    EXPECT_TRUE(openfl::utils::Assets::cache.hasSound(Paths::music("gameOver")));
    const auto music = FlxG::sound.music;
    EXPECT_TRUE(music->playing());
    EXPECT_TRUE(music->looped);

    host.frames(1);
    EXPECT_EQ(animationOf(bf), "deathLoop");
    double last = music->time;
    // A restart would throw the position back, so a strictly rising time over 240 frames shows
    // that the music is started once and not again in every frame after the fall.
    for (int frame = 0; frame < 240; ++frame) {
        host.frames(1);
        EXPECT_GT(static_cast<double>(music->time), last) << "begun once, never again";
        last = music->time;
    }
    // The clock was set to 12345 at the start, so equality here means it is now being driven by
    // the music.
    EXPECT_DOUBLE_EQ(Conductor::songPosition, music->time) << "the clock follows the music";
}

TEST_F(GameOverTest, OneRetryFadesAfterThePauseAndSwitchesToSongPlayAtTheWeeksLevel) {
    loadGameLibraries();
    PlayState::storyWeek = 4;
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    const auto sub = gameOver(host);
    framesUntil(
        host, [&] { return FlxG::sound.music != nullptr; }, 5);
    ASSERT_TRUE(FlxG::sound.music && FlxG::sound.music->playing());

    // The key is held for exactly one frame, so the checks that follow see the frame of the
    // confirm itself.
    host.keyDown(SDLK_RETURN);
    host.frames(1);
    EXPECT_TRUE(sub->isEnding);
    EXPECT_EQ(animationOf(*sub->bf), "deathConfirm");
    EXPECT_FALSE(FlxG::sound.music->playing()) << "the game-over music stops";
    EXPECT_EQ(playingSoundsOf(Paths::music("gameOverEnd")), 1);
    host.keyUp(SDLK_RETURN);
    host.frames(1);
    // A different accept key is used, so a guard tied to ENTER alone would not pass.
    press(host, SDLK_SPACE);
    EXPECT_EQ(playingSoundsOf(Paths::music("gameOverEnd")), 1) << "a second accept plays nothing more";

    // The pause is 0.7 s and the fade 2 s, so the switch is due 2.7 s after the confirm. The looks
    // fall, not counting the few frames above, at 0.6 s (no fade yet), 0.8 s (fading), 2.6 s
    // (still here) and 2.9 s (switched).
    seconds(host, 0.6);
    EXPECT_FALSE(FlxG::camera->fading());
    seconds(host, 0.2);
    EXPECT_TRUE(FlxG::camera->fading()) << "the fade starts 0.7 s after the confirm";
    seconds(host, 1.8);
    EXPECT_TRUE(current<UnderScreen>()) << "still fading";
    seconds(host, 0.3);
    EXPECT_TRUE(current<PlayState>()) << "song play again after the 2 s fade";
    EXPECT_EQ(Paths::currentLevel, "week4");
}

TEST_F(GameOverTest, BackLeavesForTheStoryMenuInAStoryRunAndForFreePlayOtherwise) {
    loadGameLibraries();
    for (const bool story : {false, true}) {
        PlayState::isStoryMode = story;
        headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
        gameOver(host);
        framesUntil(
            host, [&] { return FlxG::sound.music != nullptr; }, 5);
        // Keeps the game-over music itself, since the menu puts its own into FlxG::sound.music.
        const auto music = FlxG::sound.music;
        ASSERT_TRUE(music);
        // The retry is begun first and then abandoned, so its timer is pending when the screen is
        // left.
        press(host, SDLK_RETURN);
        host.keyDown(SDLK_ESCAPE);
        host.frames(1);
        EXPECT_FALSE(music->playing()) << "stopped in the frame of the back (the menu starts its own after)";
        host.keyUp(SDLK_ESCAPE);
        host.frames(2);
        if (story)
            EXPECT_TRUE(current<StoryMenuState>());
        else
            EXPECT_TRUE(current<FreeplayState>());
        // Longer than the 2.7 s a retry takes. A timer that survived the switch would have
        // replaced the menu with song play by now.
        seconds(host, 3);
        // The double negation turns both pointers into bool, because the two branches are shared
        // pointers of unrelated types.
        EXPECT_TRUE(story ? !!current<StoryMenuState>() : !!current<FreeplayState>())
            << "the retry's timer went with the switch";
    }
}

TEST_F(GameOverTest, APlayerWithoutFramesStillDiesRetriesAndLeaves) {
    // No default library: no pictures and no sounds at all.
    loadGameLibraries({"shared", "songs"});
    headless::HeadlessHost host(FlxG::registerState<UnderScreen>());
    const auto sub = gameOver(host);
    EXPECT_EQ(sub->bf->numFrames(), 0);
    seconds(host, 3);
    // Without frames there is no fall animation to finish, and its end is what starts the music.
    EXPECT_FALSE(FlxG::sound.music) << "no fall ends, so no music";
    press(host, SDLK_ESCAPE);
    EXPECT_TRUE(current<FreeplayState>()) << "back with no music at all";

    headless::HeadlessHost again(FlxG::registerState<UnderScreen>());
    gameOver(again);
    press(again, SDLK_RETURN);
    // Just past the 2.7 s of pause and fade, so the retry runs on time even with no animation or
    // sound to lean on.
    seconds(again, 2.9);
    EXPECT_TRUE(current<PlayState>());
}

}  // namespace
