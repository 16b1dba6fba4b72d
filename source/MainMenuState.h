// The hub between the title screen and the rest of the game: "story mode" and "options" over a
// scrolling backdrop.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MusicBeatState.h"
#include "SongLoadErrorText.h"
#include "flixel/FlxObject.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/text/FlxText.h"

class MainMenuState : public MusicBeatState {
public:
    explicit MainMenuState(std::shared_ptr<TransitionData> transIn = nullptr,
                           std::shared_ptr<TransitionData> transOut = nullptr);

    int curSelected = 0;
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> menuItems;
    std::vector<std::string> optionShit;
    std::shared_ptr<flixel::FlxSprite> magenta;
    std::shared_ptr<flixel::FlxObject> camFollow;
    // Set on accept: from then on the menu takes no input.
    bool selectedSomethin = false;

    // Why the test song could not start, under the items; hidden until then.
    std::shared_ptr<SongLoadErrorText> errorText;

    void create() override;
    void update(double elapsed) override;
    void changeItem(int change = 0);

    // The application's version text ("null" when the metadata holds none).
    static std::string versionText();

private:
    std::shared_ptr<flixel::FlxSprite> makeBackdrop(const std::string& image) const;
    void addFooterLine(double y, const std::string& text, int size);
    void takeInput();
    void acceptSelection();
    void runSelectedAction();
    void startTestSong();
    void giveMenuBack();
};
