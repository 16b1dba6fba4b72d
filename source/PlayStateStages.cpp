// The eight stages song play is played on: their layers of props, added behind the characters, and the
// props the beat events drive later.
#include <numeric>
#include <vector>

#include "BackgroundDancer.h"
#include "BackgroundGirls.h"
#include "Paths.h"
#include "PlayState.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "haxe/StringTools.h"

using flixel::FlxG;
using flixel::FlxSprite;

namespace {

// The graphic resized to the whole part of its width times k, the height in proportion.
void widen(FlxSprite& sprite, double k) {
    // The new width comes from the current hitbox and is cut to a whole number: 333 times 0.9 is
    // 299.7 and becomes 299. A second call would scale the already scaled width.
    sprite.setGraphicSize(static_cast<int>(sprite.width * k));
    // Without this the hitbox and offset would stay those of the unscaled picture, which would
    // then be drawn scaled about its centre and not from its x and y.
    sprite.updateHitbox();
}

std::shared_ptr<FlxSprite> atlasProp(const std::string& atlas, double x, double y) {
    const auto sprite = std::make_shared<FlxSprite>(x, y);
    sprite->setFrames(Paths::getSparrowAtlas(atlas));
    return sprite;
}

}  // namespace

void PlayState::buildStage() {
    // Names are matched exactly, case included, and an unlisted one gets the plain stage. The
    // builders add their layers from back to front, since flixel draws in the order of adding.
    if (curStage == "spooky")
        buildSpookyStage();
    else if (curStage == "philly")
        buildPhillyStage();
    else if (curStage == "limo")
        buildLimoStage();
    else if (curStage == "mall")
        buildMallStage();
    else if (curStage == "mallEvil")
        buildEvilMallStage();
    else if (curStage == "school")
        buildSchoolStage();
    else if (curStage == "schoolEvil")
        buildEvilSchoolStage();
    else
        buildPlainStage();
}

// A plain picture prop, not yet added.
std::shared_ptr<FlxSprite> PlayState::makeProp(const std::string& image, double x, double y, double scroll) {
    const auto sprite = std::make_shared<FlxSprite>(x, y);
    sprite->loadGraphic(Paths::image(image));
    // One factor serves both axes: at 0.1 a layer moves a tenth as far as the camera, so it looks
    // distant.
    sprite->scrollFactor.set(scroll, scroll);
    return sprite;
}

void PlayState::buildPlainStage() {
    const auto bg = makeProp("stageback", -600, -200, 0.9);
    bg->antialiasing = true;
    // An inactive sprite is still drawn, but its update is skipped, which a still picture does not
    // need.
    bg->active = false;
    add(bg);

    const auto stageFront = makeProp("stagefront", -650, 600, 0.9);
    widen(*stageFront, 1.1);
    stageFront->antialiasing = true;
    stageFront->active = false;
    add(stageFront);

    // A factor above 1 moves the curtains faster than the camera, so they read as near although
    // they are added with the backdrop.
    const auto stageCurtains = makeProp("stagecurtains", -500, -300, 1.3);
    widen(*stageCurtains, 0.9);
    stageCurtains->antialiasing = true;
    stageCurtains->active = false;
    add(stageCurtains);
}

void PlayState::buildSpookyStage() {
    halloweenLevel = true;
    halloweenBG = atlasProp("halloween_bg", -200, -100);
    halloweenBG->animation.addByPrefix("idle", "halloweem bg0");
    // The false keeps the strike from looping: it plays once and holds its last frame until
    // another animation is played.
    halloweenBG->animation.addByPrefix("lightning", "halloweem bg lightning strike", 24, false);
    halloweenBG->animation.play("idle");
    halloweenBG->antialiasing = true;
    add(halloweenBG);
    isHalloween = true;
}

void PlayState::buildPhillyStage() {
    add(makeProp("philly/sky", -100, 0, 0.1));

    const auto city = makeProp("philly/city", -10, 0, 0.3);
    widen(*city, 0.85);
    add(city);

    phillyCityLights = std::make_shared<SpriteGroup>();
    // The group goes in while still empty to fix its depth between the city and the street; lights
    // put into it later are drawn at that depth.
    add(phillyCityLights);
    for (int i = 0; i < 5; ++i) {
        // The lights share the city's x, scroll factor and 0.85 scale, so they keep in step with
        // it as the camera moves. All five start hidden.
        const auto light = makeProp("philly/win" + std::to_string(i), city->x, 0, 0.3);
        light->visible = false;
        widen(*light, 0.85);
        light->antialiasing = true;
        phillyCityLights->add(light);
    }

    const auto streetBehind = makeProp("philly/behindTrain", -40, 50);
    add(streetBehind);

    // Added between the two street layers, the train is drawn over the rear one and under the near
    // one.
    phillyTrain = makeProp("philly/train", 2000, 360);
    add(phillyTrain);

    trainSound = std::make_shared<flixel::sound::FlxSound>();
    trainSound->loadEmbedded(Paths::sound("train_passes"));
    FlxG::sound.list.add(trainSound);

    add(makeProp("philly/street", -40, streetBehind->y));
}

void PlayState::buildLimoStage() {
    // decayZoom eases the camera back to this value, so it has to hold the stage's own resting
    // zoom.
    defaultCamZoom = 0.9;
    add(makeProp("limo/limoSunset", -120, -50, 0.1));

    const auto bgLimo = atlasProp("limo/bgLimo", -200, 480);
    bgLimo->animation.addByPrefix("drive", "background limo pink", 24);
    bgLimo->animation.play("drive");
    bgLimo->scrollFactor.set(0.4, 0.4);
    add(bgLimo);

    grpLimoDancers = std::make_shared<flixel::FlxTypedGroup<BackgroundDancer>>();
    add(grpLimoDancers);
    for (int i = 0; i < 5; ++i) {
        // The five stand 370 apart, at x 130, 500, 870, 1240 and 1610, all at y 80. Sharing the
        // far limo's scroll factor keeps them in place on it as the camera moves.
        const auto dancer = std::make_shared<BackgroundDancer>(130 + 370 * i, bgLimo->y - 400);
        dancer->scrollFactor.set(0.4, 0.4);
        grpLimoDancers->add(dancer);
    }

    // The near limo and the car are added with the characters, to sit in front of the companion.
    limo = atlasProp("limo/limoDrive", -120, 550);
    limo->animation.addByPrefix("drive", "Limo stage", 24);
    limo->animation.play("drive");
    limo->antialiasing = true;

    fastCar = makeProp("limo/fastCarLol", -300, 160);
}

void PlayState::buildMallStage() {
    defaultCamZoom = 0.8;

    const auto bg = makeProp("christmas/bgWalls", -1000, -500, 0.2);
    bg->antialiasing = true;
    bg->active = false;
    widen(*bg, 0.8);
    add(bg);

    upperBoppers = atlasProp("christmas/upperBop", -240, -90);
    // The bob is neither looped nor started here, so it runs once each time it is played.
    upperBoppers->animation.addByPrefix("bop", "Upper Crowd Bob", 24, false);
    upperBoppers->antialiasing = true;
    upperBoppers->scrollFactor.set(0.33, 0.33);
    widen(*upperBoppers, 0.85);
    add(upperBoppers);

    const auto bgEscalator = makeProp("christmas/bgEscalator", -1100, -600, 0.3);
    bgEscalator->antialiasing = true;
    bgEscalator->active = false;
    widen(*bgEscalator, 0.9);
    add(bgEscalator);

    const auto tree = makeProp("christmas/christmasTree", 370, -250, 0.4);
    tree->antialiasing = true;
    add(tree);

    bottomBoppers = atlasProp("christmas/bottomBop", -300, 140);
    bottomBoppers->animation.addByPrefix("bop", "Bottom Level Boppers", 24, false);
    bottomBoppers->antialiasing = true;
    bottomBoppers->scrollFactor.set(0.9, 0.9);
    widen(*bottomBoppers, 1);
    add(bottomBoppers);

    const auto fgSnow = makeProp("christmas/fgSnow", -600, 700);
    fgSnow->active = false;
    fgSnow->antialiasing = true;
    add(fgSnow);

    santa = atlasProp("christmas/santa", -840, 150);
    santa->animation.addByPrefix("idle", "santa idle in fear", 24, false);
    santa->antialiasing = true;
    add(santa);
}

void PlayState::buildEvilMallStage() {
    const auto bg = makeProp("christmas/evilBG", -400, -500, 0.2);
    bg->antialiasing = true;
    bg->active = false;
    widen(*bg, 0.8);
    add(bg);

    // The tree has the backdrop's scroll factor, so the two move as one picture.
    const auto evilTree = makeProp("christmas/evilTree", 300, -300, 0.2);
    evilTree->antialiasing = true;
    add(evilTree);

    const auto evilSnow = makeProp("christmas/evilSnow", -200, 700);
    evilSnow->antialiasing = true;
    add(evilSnow);
}

void PlayState::buildSchoolStage() {
    const auto bgSky = makeProp("weeb/weebSky", 0, 0, 0.1);
    add(bgSky);

    // Every layer is placed from one horizontal offset.
    const double schoolShiftX = -200;
    const auto bgSchool = makeProp("weeb/weebSchool", schoolShiftX, 0);
    bgSchool->scrollFactor.set(0.6, 0.9);
    add(bgSchool);

    const auto bgStreet = makeProp("weeb/weebStreet", schoolShiftX, 0, 0.95);
    add(bgStreet);

    const auto fgTrees = makeProp("weeb/weebTreesBack", schoolShiftX + 170, 130, 0.9);
    add(fgTrees);

    const auto bgTrees = std::make_shared<FlxSprite>(schoolShiftX - 380, -800);
    bgTrees->setFrames(Paths::getPackerAtlas("weeb/weebTrees"));
    // The frames are numbered 0 to 18; at 12 a second one round of the loop takes about 1.6
    // seconds.
    std::vector<int> treeFrames(19);
    std::iota(treeFrames.begin(), treeFrames.end(), 0);
    bgTrees->animation.add("treeLoop", treeFrames, 12);
    bgTrees->animation.play("treeLoop");
    bgTrees->scrollFactor.set(0.85, 0.85);
    add(bgTrees);

    const auto treeLeaves = atlasProp("weeb/petals", schoolShiftX, -40);
    treeLeaves->scrollFactor.set(0.85, 0.85);
    treeLeaves->animation.addByPrefix("leaves", "PETALS ALL", 24, true);
    treeLeaves->animation.play("leaves");
    add(treeLeaves);

    // The sky is measured before it is resized, and the other layers are sized from that one
    // number. A sky 300 wide gives 1800, with 2520 for bgTrees and 1440 for fgTrees. Reading the
    // width after updateHitbox would multiply by 6 twice.
    const int schoolWidth = static_cast<int>(bgSky->width * 6);
    bgSky->setGraphicSize(schoolWidth);
    bgSchool->setGraphicSize(schoolWidth);
    bgStreet->setGraphicSize(schoolWidth);
    bgTrees->setGraphicSize(static_cast<int>(schoolWidth * 1.4));
    fgTrees->setGraphicSize(static_cast<int>(schoolWidth * 0.8));
    treeLeaves->setGraphicSize(schoolWidth);
    for (const auto& layer : {fgTrees, bgSky, bgSchool, bgStreet, bgTrees, treeLeaves}) layer->updateHitbox();

    bgGirls = std::make_shared<BackgroundGirls>(-100, 190);
    bgGirls->scrollFactor.set(0.9, 0.9);
    if (haxe::StringTools::toLowerCase(SONG["song"].toString()) == "roses") bgGirls->getScared();
    bgGirls->setGraphicSize(static_cast<int>(bgGirls->width * daPixelZoom));
    bgGirls->updateHitbox();
    add(bgGirls);
}

void PlayState::buildEvilSchoolStage() {
    const auto bg = atlasProp("weeb/animatedEvilSchool", 400, 200);
    bg->animation.addByPrefix("idle", "background 2", 24);
    bg->animation.play("idle");
    bg->scrollFactor.set(0.8, 0.9);
    // With no updateHitbox after it, the picture grows about the centre of its unscaled frame, and
    // x and y stay the corner of that smaller frame. Adding the call would shift the picture right
    // and down.
    bg->scale.set(6, 6);
    add(bg);
}
