/*
 * Puts up one centred title; the font is set before centring because it changes the text's width.
 */
#include "StartScreen.h"

#include "Highscore.h"
#include "flixel/FlxG.h"
#include "flixel/text/FlxText.h"

void StartScreen::create() {
    flixel::FlxG::save.bind("zembra", "velloquin42");
    Highscore::load();
    auto name = std::make_shared<flixel::text::FlxText>(0, 0, 0, "Corvanta", 48);
    name->setFont("VCR OSD Mono");
    name->screenCenter();
    add(name);
    MusicBeatState::create();
}
