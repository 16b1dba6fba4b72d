/*
 * Puts a black full-screen notice up and offers two keys: accept opens the page held in a static
 * string and leaves the notice showing, while back records the departure in a static flag and
 * switches to the main menu.
 */
#include "OutdatedSubState.h"

#include "MainMenuState.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/text/FlxText.h"

using flixel::FlxG;

namespace {
constexpr const char* kSourceCodePage = "https://github.com/corvanta/corvanta";
}

bool OutdatedSubState::leftState = false;
std::string OutdatedSubState::sourceCodePage = kSourceCodePage;

const char* const OutdatedSubState::kNotice =
    "WARNING!!! \n\n\n\nYou are using a early version of Corvanta!! \n Some Features might not work as they "
    "should \n Press Enter to go to the GitHub,\n or press ESC to continue.";

// Both values are static and outlive any one screen, so a fresh run has to put them back here.
void OutdatedSubState::initStatics() {
    leftState = false;
    sourceCodePage = kSourceCodePage;
}

OutdatedSubState::OutdatedSubState(std::shared_ptr<TransitionData> transIn,
                                   std::shared_ptr<TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

void OutdatedSubState::create() {
    MusicBeatState::create();
    auto backdrop = std::make_shared<flixel::FlxSprite>();
    // The backdrop is added before the text because later additions draw on top.
    backdrop->makeGraphic(FlxG::width, FlxG::height, 0xFF000000);
    add(backdrop);

    auto notice = std::make_shared<flixel::text::FlxText>(0, 0, FlxG::width, kNotice, 32);
    notice->setFormat("VCR OSD Mono", 32, 0xFFFFFFFF, "center");
    notice->screenCenter();
    add(notice);
}

void OutdatedSubState::update(double elapsed) {
    if (controls().ACCEPT()) FlxG::openURL(sourceCodePage, "_blank");
    if (controls().BACK()) {
        // The flag is static, so it can still be read after this screen has been replaced.
        leftState = true;
        FlxG::switchState(std::make_shared<MainMenuState>());
    }
    MusicBeatState::update(elapsed);
}
