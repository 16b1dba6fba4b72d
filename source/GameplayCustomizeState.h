// The screen on which the player drags the "sick" rating to where it should appear, over a stage
// with both singers and both receptor rows moving to the music's beat; the place goes to the save slot.
#pragma once

#include <memory>

#include "Boyfriend.h"
#include "Character.h"
#include "MusicBeatState.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxGroup.h"

class GameplayCustomizeState : public MusicBeatState {
public:
    GameplayCustomizeState();

    // Where the rating stands until the player moves it.
    double defaultX = 0;
    double defaultY = 0;
    std::shared_ptr<flixel::FlxSprite> background;
    std::shared_ptr<flixel::FlxSprite> curt;
    std::shared_ptr<flixel::FlxSprite> front;
    // The rating the player drags.
    std::shared_ptr<flixel::FlxSprite> sick;
    std::shared_ptr<Boyfriend> bf;
    std::shared_ptr<Character> dad;
    // Only marks the receptors' height; never drawn.
    std::shared_ptr<flixel::FlxSprite> strumLine;
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> strumLineNotes;
    std::shared_ptr<flixel::group::FlxTypedGroup<flixel::FlxSprite>> playerStrums;
    std::shared_ptr<flixel::FlxCamera> camHUD;

    void create() override;
    void update(double elapsed) override;
    void beatHit() override;

    // One row of four receptors: 0 the opponent's, 1 the player's.
    void generateStaticArrows(int player);

private:
    void addStage();
    void followTheSingers();
    void placeRating();
    void dragRating();
};
