// The pixel-art conversation before the school songs: a tint fades in, the speech box pops open, each
// line is typed with its speaker's portrait, any key moves on, and after the last line the box fades out
// and calls back.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Alphabet.h"
#include "flixel/addons/text/FlxTypeText.h"
#include "flixel/group/FlxSpriteGroup.h"
#include "flixel/text/FlxText.h"
#include "flixel/util/FlxTimer.h"

class DialogueBox : public flixel::group::FlxTypedSpriteGroup<flixel::FlxSprite> {
public:
    // Lines read ":speaker:text". Songs other than the three school songs get only the tint.
    DialogueBox(bool talkingRight = true, std::vector<std::string> dialogueList = {});
    ~DialogueBox() override;

    std::shared_ptr<flixel::FlxSprite> box;
    // The speaker of the current line; empty when the line names none.
    std::string curCharacter;
    // Made as the typed text always is, never shown.
    std::shared_ptr<Alphabet> dialogue;
    // The lines still to show; the first is the current one.
    std::vector<std::string> dialogueList;
    std::shared_ptr<flixel::addons::text::FlxTypeText> swagDialogue;
    // The shadow of the typed part, 2 pixels right and down.
    std::shared_ptr<flixel::text::FlxText> dropText;
    // Called once the box has faded out; nothing is called while unset.
    std::function<void()> finishThing;
    std::shared_ptr<flixel::FlxSprite> portraitLeft;
    std::shared_ptr<flixel::FlxSprite> portraitRight;
    std::shared_ptr<flixel::FlxSprite> handSelect;
    std::shared_ptr<flixel::FlxSprite> bgFade;
    bool dialogueOpened = false;
    bool dialogueStarted = false;

    void update(double elapsed) override;

    bool isEnding = false;

    void startDialogue();
    // Splits the current line into its speaker and its text.
    void cleanDialog();

    void destroy() override;

private:
    void fadeInTint();
    // Returns false for a song without a box.
    bool makeBox();
    void makePortraits();
    void makeText();
    std::shared_ptr<flixel::FlxSprite> makePortrait(double x, const std::string& atlas,
                                                    const std::string& prefix);
    void showPortrait(flixel::FlxSprite& shown, flixel::FlxSprite& hidden);
    void followSongLook();
    void openWhenReady();
    void advance();
    void startEnding();
    void fadeOutStep();
    void startTimer(double seconds, int loops, std::function<void()> step);
    void cancelTimers();

    std::string song_;
    // Gone with the box, so a callback can tell the box was freed under it.
    std::shared_ptr<int> lifetime_ = std::make_shared<int>(0);
    std::vector<std::shared_ptr<flixel::util::FlxTimer>> timers_;
};
