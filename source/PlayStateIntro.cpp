// The intro before the school songs: a black screen fading away in steps, then the dialogue box; before
// "thorns" a red screen and the evil senpai's explosion with a white flash first.
#include "DialogueBox.h"
#include "Paths.h"
#include "PlayState.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/util/FlxTimer.h"
#include "haxe/StringTools.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::util::FlxTimer;

namespace {

constexpr double kFadeStepSeconds = 0.3;
// The black screen starts at alpha 1. Six steps leave about 0.1 and the seventh takes it to zero
// or below, so the wait is 7 x 0.3 = 2.1 seconds.
constexpr double kFadeStep = 0.15;

// Starting at -100 and twice the screen's size, the cover reaches past every edge. The zero scroll
// factor pins it to the view, so a moving camera cannot uncover the stage.
std::shared_ptr<FlxSprite> screenCover(std::uint32_t color) {
    const auto cover = std::make_shared<FlxSprite>(-100, -100);
    cover->makeGraphic(FlxG::width * 2, FlxG::height * 2, color);
    cover->scrollFactor.set(0, 0);
    return cover;
}

}  // namespace

void PlayState::schoolIntro(std::shared_ptr<DialogueBox> dialogueBox) {
    const auto black = screenCover(0xFF000000);
    const auto red = screenCover(0xFFFF1B31);
    const auto senpaiEvil = std::make_shared<FlxSprite>(0, 0);
    senpaiEvil->setFrames(Paths::getSparrowAtlas("weeb/senpaiCrazy"));
    senpaiEvil->animation.addByPrefix("idle", "Senpai Pre Explosion", 24, false);
    senpaiEvil->setGraphicSize(static_cast<int>(senpaiEvil->width * 6));
    senpaiEvil->scrollFactor.set(0, 0);
    // screenCenter works from the hitbox, so the hitbox has to take on the sixfold size first.
    senpaiEvil->updateHitbox();
    senpaiEvil->screenCenter();
    add(black);

    const std::string song = haxe::StringTools::toLowerCase(SONG["song"].toString());
    // These two wait just as long, without showing the black screen.
    if (song == "roses" || song == "thorns") {
        remove(black);
        if (song == "thorns") add(red);
    }

    // The timers here can outlive the screen, so their callbacks hold it weakly and do nothing
    // once it is gone.
    const auto screen = weakSelf();
    std::make_shared<FlxTimer>()->start(kFadeStepSeconds, [=](FlxTimer& tmr) {
        const auto self = screen.lock();
        if (!self) return;
        // The alpha doubles as the step counter, which is why it still falls for "roses" and
        // "thorns" after the cover has been taken off.
        black->alpha -= kFadeStep;
        if (black->alpha > 0) {
            tmr.reset(kFadeStepSeconds);
            return;
        }
        if (dialogueBox) {
            self->inCutscene = true;
            if (song == "thorns")
                self->senpaiExplodes(senpaiEvil, red, dialogueBox);
            else
                self->add(dialogueBox);
        } else {
            // Without a dialogue box nothing else would begin the song, so the countdown starts
            // straight from here.
            self->startCountdown();
        }
        self->remove(black);
    });
}

void PlayState::senpaiExplodes(const std::shared_ptr<FlxSprite>& senpaiEvil,
                               const std::shared_ptr<FlxSprite>& red,
                               const std::shared_ptr<DialogueBox>& dialogueBox) {
    add(senpaiEvil);
    // Senpai fades in with the same steps the other way: 0.9 after six, past 1 after the seventh,
    // and only then does the explosion play.
    senpaiEvil->alpha = 0;
    const auto screen = weakSelf();
    std::make_shared<FlxTimer>()->start(kFadeStepSeconds, [=](FlxTimer& fadeTimer) {
        const auto self = screen.lock();
        if (!self) return;
        senpaiEvil->alpha += kFadeStep;
        if (senpaiEvil->alpha < 1) {
            fadeTimer.reset();
            return;
        }
        senpaiEvil->animation.play("idle");
        // A dying sound that is missing or ends before the white fade would leave the dialogue under a
        // white screen: its end calls the fade off.
        const auto whiteFade = std::make_shared<FlxTimer>();
        // whiteFade is made before the sound so that the end callback can capture it, though it is
        // started only afterwards.
        FlxG::sound.play(Paths::sound("Senpai_Dies"), 1, false, nullptr, true,
                         [screen, senpaiEvil, red, dialogueBox, whiteFade] {
                             const auto again = screen.lock();
                             if (!again) return;
                             whiteFade->cancel();
                             again->remove(senpaiEvil);
                             again->remove(red);
                             // This fade runs from white back to the picture. The last argument
                             // forces it, so it replaces a white fade that is still running, and
                             // the dialogue comes in when it ends.
                             FlxG::camera->fade(
                                 0xFFFFFFFF, 0.01, true,
                                 [screen, dialogueBox] {
                                     if (const auto last = screen.lock()) last->add(dialogueBox);
                                 },
                                 true);
                         });
        // The picture starts turning white 3.2 seconds into the sound and is fully white at 4.8.
        // The camera holds that white until the sound's end brings the picture back.
        whiteFade->start(3.2, [](FlxTimer&) { FlxG::camera->fade(0xFFFFFFFF, 1.6, false); });
    });
}
