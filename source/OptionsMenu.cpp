/*
 * Shows one text line per category over a tinted background, with a line of help text at the
 * bottom. create builds the line group and the help text, and changeSelection works on both, so it
 * may run only after create. A selection change wraps the index, rewrites the help text and then
 * repositions and dims the lines around the selected one.
 */
#include "OptionsMenu.h"

#include "MainMenuState.h"
#include "Paths.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"

using flixel::FlxG;

OptionsMenu::OptionsMenu() : options{std::make_shared<OptionCatagory>("Wip", OptionCatagory::OptionList{})} {}

void OptionsMenu::create() {
    auto menuBG = std::make_shared<flixel::FlxSprite>(0, 0, Paths::image("menuDesat"));
    menuBG->color = 0xFFEA71FD;
    menuBG->setGraphicSize(static_cast<int>(menuBG->width * 1.1));
    menuBG->updateHitbox();
    menuBG->screenCenter();
    menuBG->antialiasing = true;
    add(menuBG);

    grpControls = std::make_shared<flixel::group::FlxTypedGroup<Alphabet>>();
    add(grpControls);
    // Lines start 70 pixels apart: the first at y 30, the second at 100.
    for (std::size_t i = 0; i < options.size(); ++i) {
        auto line = std::make_shared<Alphabet>(0, 70.0 * static_cast<double>(i) + 30, options[i]->getName(),
                                               true, false);
        line->isMenuItem = true;
        line->targetY = static_cast<double>(i);
        grpControls->add(line);
    }
    currentDescription = "none";

    versionShit = std::make_shared<flixel::text::FlxText>(
        5, FlxG::height - 18, 0,
        "POV: your waiting for week 7 to release to actually do anything with this menu", 12);
    versionShit->scrollFactor.set(0, 0);
    versionShit->setFormat("VCR OSD Mono", 16, 0xFFFFFFFF, "left", flixel::text::FlxTextBorderStyle::OUTLINE,
                           0xFF000000);
    add(versionShit);
    MusicBeatState::create();
}

void OptionsMenu::update(double elapsed) {
    MusicBeatState::update(elapsed);
    // Back leaves for the main menu only while no category is open, that is, while isCat is false.
    if (controls().BACK() && !isCat) FlxG::switchState(std::make_shared<MainMenuState>());
}

std::string OptionsMenu::selectedDescription() const {
    if (!isCat) return "Please select a catagory";
    if (!currentSelectedCat) return "";
    const auto& list = currentSelectedCat->getOptions();
    // An index outside the list or an empty entry gives an empty description instead of a bad
    // access.
    if (curSelected < 0 || curSelected >= static_cast<int>(list.size()) || !list[curSelected]) return "";
    return list[static_cast<std::size_t>(curSelected)]->getDescription();
}

void OptionsMenu::changeSelection(int change) {
    FlxG::sound.play(Paths::sound("scrollMenu"), 0.4);
    curSelected += change;
    // With three lines, moving up from 0 gives -1 and wraps to 2, while moving down from 2 gives 3
    // and wraps to 0.
    if (curSelected < 0) curSelected = grpControls->length() - 1;
    if (curSelected >= grpControls->length()) curSelected = 0;
    currentDescription = selectedDescription();
    versionShit->setText("Offset (Left, Right): " + FlxG::save.data["offset"].toString() +
                         " - Description - " + currentDescription);

    int k = 0;
    for (const auto& line : grpControls->members) {
        if (!line) continue;
        line->targetY = k++ - curSelected;
        line->alpha = 0.6;
        if (line->targetY == 0) line->alpha = 1;
    }
}
