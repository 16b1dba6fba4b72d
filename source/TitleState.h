// The first screen: the start-up work of every visit, the intro to the menu music's beat, and the title
// picture that waits for Enter.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MusicBeatState.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxGroup.h"

class TitleState : public MusicBeatState {
public:
    using SpriteGroup = flixel::group::FlxTypedGroup<flixel::FlxSprite>;

    explicit TitleState(std::shared_ptr<TransitionData> transIn = nullptr,
                        std::shared_ptr<TransitionData> transOut = nullptr);

    // Set by the first intro of the run: the transitions and the menu music are set up once, and every
    // later title screen skips its intro at once.
    static bool initialized;
    static void initStatics();

    // Copy of Config.CONFIGTitle; nothing reads it.
    bool KRVALOGO = false;

    std::shared_ptr<flixel::FlxSprite> blackScreen;
    // The intro overlay: the black screen and every intro line.
    std::shared_ptr<SpriteGroup> credGroup;
    // The intro lines now shown, in the order they came (never drawn itself).
    std::shared_ptr<SpriteGroup> textGroup;
    std::shared_ptr<flixel::FlxSprite> ngSpr;

    std::vector<std::string> curWacky;
    // When true the version check never sends the player to the outdated-version notice.
    bool skip = true;

    std::shared_ptr<flixel::FlxSprite> logoBl;
    std::shared_ptr<flixel::FlxSprite> gfDance;
    bool danceLeft = false;
    std::shared_ptr<flixel::FlxSprite> titleText;

    // The confirm was taken; later ones are ignored.
    bool transitioning = false;
    bool skippedIntro = false;

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;

    void startIntro();
    void skipIntro();
    // Every line of the intro-text file, cut into its parts at "--".
    std::vector<std::vector<std::string>> getIntroTextShit();
    void createCoolText(const std::vector<std::string>& textArray);
    void addMoreText(const std::string& text);
    void deleteCoolText();
    void checkVersionAndContinue();

    // The text the intro-text file cuts into lines and parts, exposed for its edge cases.
    static std::vector<std::vector<std::string>> splitIntroText(const std::string& text);

private:
    void setUpTransitionsAndMusic();
    void buildTitlePicture();
    void buildIntroOverlay();
    void runIntroScript(int beat);
    bool acceptPressed() const;
    void confirm();
    void addIntroLine(const std::string& text, int slot);
    void fixUpWeekUnlocks();
    std::string introPart(std::size_t index) const;
};
