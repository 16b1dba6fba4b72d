/*
 * Shows a mock-up of song play, with stage, singers and receptors, in which the player drags the
 * rating picture to a new place. The constructor loads the pictures and works out the default
 * place, create assembles the scene with a separate HUD camera, and update handles dragging and
 * leaving. The place travels through the save data: placeRating reads it and dragRating writes it
 * on release. beatHit bumps both camera zooms and update eases them back.
 */
#include "GameplayCustomizeState.h"

#include "Conductor.h"
#include "Discord/DiscordClient.h"
#include "Note.h"
#include "OptionsMenu.h"
#include "Paths.h"
#include "flixel/FlxG.h"
#include "flixel/FlxObject.h"
#include "flixel/sound/FlxSound.h"
#include "haxe/Log.h"

using flixel::FlxCamera;
using flixel::FlxG;
using flixel::FlxSprite;
using flixel::group::FlxTypedGroup;

namespace {

// A stored position that is no number counts as 0.
double savedNumber(const char* field) {
    const haxe::Dynamic value = FlxG::save.data[field];
    return value.isNumber() ? value.toFloat() : 0;
}

}  // namespace

GameplayCustomizeState::GameplayCustomizeState() {
    bf = std::make_shared<Boyfriend>(770, 450, "bf");
    sick = std::make_shared<FlxSprite>(0, 0, Paths::image("sick", "shared"));
    front = std::make_shared<FlxSprite>(-650, 600, Paths::image("stagefront", "shared"));
    curt = std::make_shared<FlxSprite>(-500, -300, Paths::image("stagecurtains", "shared"));
    background = std::make_shared<FlxSprite>(-600, -200, Paths::image("stageback", "shared"));
    // On a 1280 by 720 screen the default place comes to x 569, y 310.
    defaultY = FlxG::height * 0.5 - 50;
    defaultX = FlxG::width * 0.55 - 135;
}

void GameplayCustomizeState::create() {
    Discord::DiscordClient::changePresence("Customizing Gameplay", std::nullopt);
    Conductor::changeBPM(102);
    persistentUpdate = true;
    MusicBeatState::create();

    camHUD = std::make_shared<FlxCamera>();
    // Clears the alpha byte and keeps the colour, so the stage stays visible behind the HUD.
    camHUD->bgColor = camHUD->bgColor & 0x00FFFFFFu;
    FlxG::cameras.add(camHUD);

    // The stage goes in before the singers, so it is drawn behind them.
    addStage();
    followTheSingers();

    strumLine = std::make_shared<FlxSprite>(0, 25);
    strumLine->makeGraphic(FlxG::width, 10);
    strumLine->scrollFactor.set(0, 0);
    // Must be settled before generateStaticArrows, which copies this y into every receptor. At a
    // height of 720, downscroll puts them at 555.
    if (FlxG::save.data["downscroll"].toBool()) strumLine->y = FlxG::height - 165;
    strumLineNotes = std::make_shared<FlxTypedGroup<FlxSprite>>();
    add(strumLineNotes);
    playerStrums = std::make_shared<FlxTypedGroup<FlxSprite>>();

    const flixel::CameraList hud{camHUD};
    sick->setCameras(hud);
    strumLine->setCameras(hud);
    playerStrums->setCameras(hud);
    generateStaticArrows(0);
    generateStaticArrows(1);

    placeRating();
    FlxG::mouse.visible = true;
}

void GameplayCustomizeState::addStage() {
    // A factor below 1 makes the scenery shift slightly less than the camera does, which gives
    // depth.
    for (const auto& picture : {background, curt, front}) picture->scrollFactor.set(0.9, 0.9);
    add(background);
    add(front);
    add(curt);
}

// The camera looks past the opponent towards the middle of the stage, as in song play.
void GameplayCustomizeState::followTheSingers() {
    auto camFollow = std::make_shared<flixel::FlxObject>(0, 0, 1, 1);
    dad = std::make_shared<Character>(100, 100, "dad");
    const auto middle = dad->getGraphicMidpoint();
    camFollow->setPosition(middle.x + 400, middle.y);

    add(bf);
    add(dad);
    add(sick);
    add(camFollow);

    FlxG::camera->follow(camFollow, flixel::FlxCameraFollowStyle::LOCKON, 0.01);
    FlxG::camera->zoom = 0.9;
    // Jumps straight to the target; with the follow factor of 0.01 alone the view would creep
    // there from its starting point.
    FlxG::camera->focusOn(camFollow->getPosition());
}

// The stored place, or the default one written down (the player has not placed it yet).
void GameplayCustomizeState::placeRating() {
    // The default is written to the save data first, so both cases read the place back in the same
    // way below.
    if (!FlxG::save.data["changedHit"].toBool()) {
        FlxG::save.data.set("changedHitX", defaultX);
        FlxG::save.data.set("changedHitY", defaultY);
    }
    sick->x = savedNumber("changedHitX");
    sick->y = savedNumber("changedHitY");
    sick->updateHitbox();
}

// Makes one side's four receptors. Both sides join strumLineNotes, while playerStrums holds player
// 1's alone.
void GameplayCustomizeState::generateStaticArrows(int player) {
    for (int i = 0; i < 4; ++i) {
        auto receptor = std::make_shared<FlxSprite>(0, strumLine->y);
        Note::loadReceptorGraphics(*receptor, i, "shared");
        receptor->x += Note::swagWidth * i;

        receptor->updateHitbox();
        receptor->scrollFactor.set(0, 0);
        receptor->ID = i;
        if (player == 1) playerStrums->add(receptor);

        receptor->animation.play("static");
        receptor->x += 50;
        // Player 0 stays on the left and player 1 moves half a screen across, 640 pixels at a
        // width of 1280.
        receptor->x += FlxG::width / 2.0 * player;
        strumLineNotes->add(receptor);
    }
}

void GameplayCustomizeState::update(double elapsed) {
    // Set ahead of the base update so that whatever reads the position there gets this frame's
    // music time.
    if (FlxG::sound.music) Conductor::songPosition = FlxG::sound.music->time;
    MusicBeatState::update(elapsed);

    // Each call removes 5% of the distance to the resting zoom: after a beat, 0.915 becomes
    // 0.91425.
    FlxG::camera->zoom = 0.9 + (FlxG::camera->zoom - 0.9) * 0.95;
    camHUD->zoom = 1 + (camHUD->zoom - 1) * 0.95;
    dragRating();

    if (controls().BACK()) {
        // Undoes what create switched on, as the pointer would otherwise stay visible after
        // leaving.
        FlxG::mouse.visible = false;
        FlxG::sound.play(Paths::sound("cancelMenu"));
        FlxG::switchState(std::make_shared<OptionsMenu>());
    }
}

// The rating is drawn on the HUD camera, so the pointer is tested in that camera's view. The slot is
// written to disk when the game ends, not here.
void GameplayCustomizeState::dragRating() {
    if (!FlxG::mouse.overlaps(*sick, camHUD)) return;
    if (FlxG::mouse.pressed() || FlxG::mouse.justPressed()) {
        const auto pointer = FlxG::mouse.getWorldPosition(camHUD);
        // Centres the picture on the pointer, which keeps the pointer over it during the drag and
        // lets the release pass the overlap test above.
        sick->x = pointer.x - sick->width / 2;
        sick->y = pointer.y - sick->height / 2;
    }
    if (FlxG::mouse.justReleased()) {
        FlxG::save.data.set("changedHitX", sick->x);
        FlxG::save.data.set("changedHitY", sick->y);
        // From now on placeRating keeps the stored place instead of writing the default over it.
        FlxG::save.data.set("changedHit", true);
    }
}

void GameplayCustomizeState::beatHit() {
    MusicBeatState::beatHit();
    bf->playAnim("idle");
    dad->dance();
    // Added to the current zoom, so a beat that arrives before the last bump has faded builds on
    // what is left of it.
    FlxG::camera->zoom += 0.015;
    camHUD->zoom += 0.01;
    TRACE("beat");
}
