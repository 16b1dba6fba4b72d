// The options screen: one line per option category over a tinted backdrop, and a footer line.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Alphabet.h"
#include "MusicBeatState.h"
#include "Options/OptionCatagory.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/text/FlxText.h"

class OptionsMenu : public MusicBeatState {
public:
    OptionsMenu();

    // Never made.
    std::shared_ptr<flixel::text::FlxText> selector;
    int curSelected = 0;
    std::vector<std::shared_ptr<OptionCatagory>> options;
    std::string currentDescription;
    std::shared_ptr<flixel::group::FlxTypedGroup<Alphabet>> grpControls;
    // The footer line.
    std::shared_ptr<flixel::text::FlxText> versionShit;
    // The open category; none is ever opened.
    std::shared_ptr<OptionCatagory> currentSelectedCat;
    bool isCat = false;
    bool isSettingControl = false;

    void create() override;
    void update(double elapsed) override;
    // Moves the selection, shows the saved offset and the selected entry's description in the footer,
    // and lights the selected line.
    void changeSelection(int change = 0);

private:
    std::string selectedDescription() const;
};
