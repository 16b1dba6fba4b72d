/*
 * Sets up song play: create prepares cameras, chart, stage, characters, notes and HUD, then starts
 * an intro that leads to the countdown. The steps depend on each other, since the song name picks
 * the stage, the stage picks the companion and the placements, and the opponent decides where the
 * camera first looks. The chart, story progress and a camera target live in statics that outlast
 * the screen. Callbacks for the dialogue, health bar, timers and tweens hold the screen weakly, so
 * none of them keeps it alive after it is left.
 */
#include "PlayState.h"
#include "TweenSettings.h"

#include <algorithm>

#include "Boyfriend.h"
#include "Character.h"
#include "Conductor.h"
#include "Config.h"
#include "CoolUtil.h"
#include "DialogueBox.h"
#include "Discord/DiscordClient.h"
#include "HealthIcon.h"
#include "ModCharts.h"
#include "Note.h"
#include "Paths.h"
#include "Song.h"
#include "WiggleEffect.h"
#include "flixel/FlxCamera.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSubState.h"
#include "flixel/addons/effects/FlxTrail.h"
#include "flixel/sound/FlxSound.h"
#include "flixel/text/FlxText.h"
#include "flixel/tweens/FlxEase.h"
#include "flixel/tweens/FlxTween.h"
#include "flixel/ui/FlxBar.h"
#include "flixel/util/FlxTimer.h"
#include "haxe/Log.h"
#include "haxe/StringTools.h"
#include "openfl/media/Sound.h"
#include "openfl/utils/Assets.h"

using flixel::FlxCamera;
using flixel::FlxG;
using flixel::FlxSprite;
using flixel::tweens::FlxEase;
using flixel::tweens::FlxTween;
using flixel::util::FlxTimer;

std::string PlayState::curStage;
haxe::Dynamic PlayState::SONG;
bool PlayState::isStoryMode = false;
int PlayState::storyWeek = 0;
std::vector<std::string> PlayState::storyPlaylist;
int PlayState::storyDifficulty = 1;
bool PlayState::carGf = false;
std::shared_ptr<flixel::FlxObject> PlayState::prevCamFollow;
int PlayState::campaignScore = 0;
double PlayState::daPixelZoom = 6;

void PlayState::initStatics() {
    curStage.clear();
    SONG = nullptr;
    isStoryMode = false;
    storyWeek = 0;
    storyPlaylist.clear();
    storyDifficulty = 1;
    // Config must already hold its value when this runs, because the setting is copied here.
    carGf = Config::CONFIGGfCar;
    prevCamFollow = nullptr;
    campaignScore = 0;
    daPixelZoom = 6;
    // "Restart Song" builds the screen anew through its factory.
    FlxG::registerState<PlayState>();
}

namespace {

// Health-bar colours, by a character's index in the character list.
const std::vector<std::uint32_t> kHealthColors = {0xFF51D8FB, 0xFF9FE6FF, 0xFF51D8FB, 0xFF51D8FB, 0xFFCA1F6F,
                                                  0xFFCA1F6F, 0xFFC885E5, 0xFFEC7AAC, 0xFFEC7AAC, 0xFFFFFFFF,
                                                  0xFFF9A326, 0xFFCEEC75, 0xFFF5FF8A, 0xFFF5FF8A, 0xFFFFAA6F,
                                                  0xFFFFAA6F, 0xFFFF5D87};

// The presence picture of an opponent, where it is not named after the character.
std::string presenceIconOf(const std::string& opponent) {
    // A name without a case of its own passes through unchanged, so "pico" gives "pico".
    if (opponent == "senpai-angry") return "senpaipissed";
    if (opponent == "monster" || opponent == "monster-christmas") return "lemon";
    if (opponent == "parents-christmas") return "mom_and_dad";
    if (opponent == "mom-car") return "mom";
    return opponent;
}

// Without the character list every bar colour is transparent; song play still starts.
std::vector<std::string> readCharacterList() {
    // This runs while the constructor initialises its members, so an exception let through would
    // stop the screen from being made at all.
    try {
        return CoolUtil::coolTextFile(Paths::txt("characterList"));
    } catch (const std::exception& error) {
        TRACE(std::string("no health-bar colours: ") + error.what());
        return {};
    }
}

// Without its dialogue file a song keeps the placeholder lines; song play still starts.
std::vector<std::string> readDialogue(const std::string& lowerSong, std::vector<std::string> placeholder) {
    try {
        return CoolUtil::coolTextFile(Paths::txt(lowerSong + "/" + lowerSong + "Dialogue"));
    } catch (const std::exception& error) {
        TRACE("no dialogue for " + lowerSong + ": " + error.what());
        return placeholder;
    }
}

}  // namespace

// Scene building waits for create, because weakSelf needs a screen that a shared_ptr already owns,
// which is not yet so during construction.
PlayState::PlayState()
    : characterCol(readCharacterList()), col(kHealthColors), wiggleShit(std::make_shared<WiggleEffect>()) {}

PlayState::~PlayState() = default;

std::weak_ptr<PlayState> PlayState::weakSelf() {
    return std::static_pointer_cast<PlayState>(shared_from_this());
}

std::uint32_t PlayState::healthColorOf(const std::string& character) const {
    // The position in the list is the index into the colours: the fifth name has index 4 and gets
    // 0xFFCA1F6F. An unknown name, or one past the 17 colours, gets 0, which is fully transparent.
    const auto found = std::find(characterCol.begin(), characterCol.end(), character);
    const auto index = static_cast<std::size_t>(found - characterCol.begin());
    return found != characterCol.end() && index < col.size() ? col[index] : 0;
}

// The comparison is exact, so the caller must lower-case the name first. "milf" gives the limo
// stage at zoom 0.9, and a name in no group falls through to "stage" at 1.05.
PlayState::StageChoice PlayState::stageForSong(const std::string& lowerSongName) {
    const auto is = [&](std::initializer_list<const char*> names) {
        return std::any_of(names.begin(), names.end(),
                           [&](const char* name) { return lowerSongName == name; });
    };
    if (lowerSongName.empty()) return {"mallEvil", 1.05};
    if (is({"cocoa", "eggnog"})) return {"mall", 0.8};
    if (is({"monster", "south", "spookeez"})) return {"spooky", 1.05};
    if (is({"blammed", "philly", "pico"})) return {"philly", 1.05};
    if (is({"high", "milf", "satin-panties"})) return {"limo", 0.9};
    if (is({"roses", "senpai"})) return {"school", 1.05};
    if (is({"thorns"})) return {"schoolEvil", 1.05};
    return {"stage", 1.05};
}

std::string PlayState::companionFor(const std::string& stage, bool withLimoGf) {
    // The flag matters on the limo stage only; the other stages ignore it.
    if (stage == "limo") return withLimoGf ? "gf-limo" : "gf-car";
    if (stage == "mall" || stage == "mallEvil") return "gf-christmas";
    if (stage == "school" || stage == "schoolEvil") return "gf-pixel";
    return "gf";
}

void PlayState::create() {
    if (FlxG::sound.music) FlxG::sound.music->stop();
    // These flags live outside the screen, so a value left by an earlier song would otherwise
    // carry over into this one.
    ModCharts::dadNotesVisible = true;
    ModCharts::bfNotesVisible = true;

    // Cameras come first: the later steps rely on the default camera and hand the HUD items to
    // camHUD.
    setUpCameras();
    persistentUpdate = true;
    persistentDraw = true;

    // Everything below reads the chart, so a missing one is replaced before any field is touched.
    if (SONG.isNull()) SONG = Song::loadFromJson("tutorial");
    // A chart that names no singer (or null) has the default ones, as a new chart does.
    if (SONG["player1"].isNull()) SONG.set("player1", "bf");
    // The presence text, characters and health icons all read the singers, so the defaults must be
    // in place before those steps.
    if (SONG["player2"].isNull()) SONG.set("player2", "dad");
    measureInstrumental();
    Conductor::mapBPMChanges(SONG);
    Conductor::changeBPM(SONG["bpm"].toInt());

    const std::string lowerSong = haxe::StringTools::toLowerCase(SONG["song"].toString());
    chooseDialogue(lowerSong);
    // The range check guards the array index: 1 gives "Normal", and a value outside 0 to 2 leaves
    // the text as it was.
    if (storyDifficulty >= 0 && storyDifficulty <= 2)
        storyDifficultyText = std::array<const char*, 3>{"Easy", "Normal", "Hard"}[storyDifficulty];
    setPresenceTexts();

    const StageChoice stage = stageForSong(lowerSong);
    // curStage must be set before the characters are built, because it chooses the companion, the
    // offsets and the extra scenery.
    curStage = stage.stage;
    defaultCamZoom = stage.zoom;
    buildStage();

    // Filled in by buildCharacters from the opponent's place and used afterwards to aim the
    // camera.
    flixel::math::FlxPoint camPos;
    buildCharacters(camPos);

    dialogueBox_ = std::make_shared<DialogueBox>(false, dialogue);
    dialogueBox_->scrollFactor.set(0, 0);
    // The screen owns the dialogue box and the box owns this callback; a strong pointer here would
    // form a cycle that keeps both alive.
    const auto screen = weakSelf();
    dialogueBox_->finishThing = [screen] {
        if (const auto self = screen.lock()) self->startCountdown();
    };

    Conductor::songPosition = -5000;

    strumLine = std::make_shared<FlxSprite>(0, 50);
    strumLine->makeGraphic(FlxG::width, 10);
    strumLine->scrollFactor.set(0, 0);
    strumLineNotes = std::make_shared<SpriteGroup>();
    add(strumLineNotes);
    playerStrums = std::make_shared<SpriteGroup>();
    player2Strums = std::make_shared<SpriteGroup>();

    // Must run before buildHud, which dereferences the notes group to put it on the HUD camera.
    generateSong(SONG["song"].toString());
    setUpCameraFollow(camPos);
    FlxG::fixedTimestep = false;
    buildHud();

    preloadForTheSong();

    // Set before the intro starts, since outside story mode startIntro calls the countdown
    // immediately.
    startingSong = true;
    startIntro(dialogueBox_);
    MusicBeatState::create();
}

// Loads pictures and sounds before play and keeps a reference to each in a member, so they stay
// held as long as the screen does. A picture or sound that cannot be had is skipped and does not
// stop the song.
void PlayState::preloadForTheSong() {
    // The plane and the sky are large: decoded when their beats come they cost several frames.
    std::vector<std::string> pictures = {"planeVashe", "sky", ratingPicture("sick"), ratingPicture("good"),
                                         ratingPicture("bad"), ratingPicture("shit")};
    // Adds the ten digit pictures, num0 to num9, each under the name ratingPicture gives it.
    for (int digit = 0; digit <= 9; ++digit) pictures.push_back(ratingPicture("num" + std::to_string(digit)));
    for (const auto& picture : countdownPictures()) pictures.push_back(picture);
    // On the GPU too: an upload at the first frame that shows them costs that frame as much as a decode.
    for (const auto& picture : pictures)
        if (auto graphic = FlxG::bitmap.add(Paths::image(picture))) {
            FlxG::bitmap.upload(*graphic);
            preloadedPictures_.push_back(graphic);
        }

    std::vector<std::string> sounds = countdownSounds();
    for (int miss = 1; miss <= 3; ++miss) sounds.push_back("missnote" + std::to_string(miss));
    for (const auto& key : sounds) {
        auto sound = openfl::utils::Assets::getSound(Paths::sound(key));
        if (!sound) continue;
        // Only a sound that plays from memory is decoded ahead; any other is just held.
        if (sound->playsFromMemory()) sound->decoded();
        preloadedSounds_.push_back(std::move(sound));
    }
}

void PlayState::setUpCameras() {
    camGame = std::make_shared<FlxCamera>();
    camHUD = std::make_shared<FlxCamera>();
    // Clears the alpha byte and keeps the colour, so 0xFF000000 becomes 0x00000000. An opaque
    // background would hide the game camera beneath the HUD.
    camHUD->bgColor = camHUD->bgColor & 0x00FFFFFFu;
    // Order matters: reset makes camGame the main camera, and camHUD added after it draws on top.
    FlxG::cameras.reset(camGame);
    FlxG::cameras.add(camHUD);
    // Objects given no camera of their own draw on camGame alone, which is why HUD items are
    // assigned to camHUD explicitly.
    FlxCamera::defaultCameras = {camGame};
}

void PlayState::chooseDialogue(const std::string& lowerSong) {
    // The name must be lower-case already. A song without a branch keeps the lines the member
    // already holds, and the last branch passes those same lines as the fallback for an unreadable
    // file.
    if (lowerSong == "razozor")
        dialogue = {"HEY!", "You think you can just sing\nwith my daughter like that?",
                    "If you want to date her...", "You're going to have to go \nthrough ME first!"};
    else if (lowerSong == "dadbattle")
        dialogue = {"gah you think you're hot stuff?", "If you can beat me here...",
                    "Only then I will even CONSIDER letting you\ndate my daughter!"};
    else if (lowerSong == "fresh")
        dialogue = {"Not too shabby boy.", ""};
    else if (lowerSong == "tutorial")
        dialogue = {"Hey you're pretty cute.", "Use the arrow keys to keep up \nwith me singing."};
    else if (lowerSong == "roses" || lowerSong == "senpai" || lowerSong == "thorns")
        dialogue = readDialogue(lowerSong, dialogue);
}

void PlayState::setPresenceTexts() {
    iconRPC = presenceIconOf(SONG["player2"].toString());
    detailsText = (isStoryMode ? "Story Mode: " : "Free Play: ") + SONG["song"].toString();
    // Built from the line above, so it must follow it: "Story Mode: Fresh" becomes "Paused on
    // Story Mode: Fresh".
    detailsPausedText = "Paused on " + detailsText;
    Discord::DiscordClient::changePresence(detailsText, "Score: " + std::to_string(songScore), iconRPC);
}

void PlayState::buildCharacters(flixel::math::FlxPoint& camPos) {
    // The companion is made before the opponent is placed, because an opponent "gf" takes over her
    // position and hides her.
    gf = std::make_shared<Character>(400, 130, companionFor(curStage, carGf));
    gf->scrollFactor.set(0.95, 0.95);

    dad = std::make_shared<Character>(100, 100, SONG["player2"].toString());
    // Measured before the opponent is shifted, so a later move of dad does not move the camera
    // point unless the point is changed too.
    camPos = dad->getGraphicMidpoint();
    placeOpponent(camPos);

    boyfriend = std::make_shared<Boyfriend>(770, 450, SONG["player1"].toString());
    placeStageCharacters();

    // Draw order follows the order of adding: the companion is at the back, then the limo, with
    // the two singers in front.
    add(gf);
    if (curStage == "limo") add(limo);
    add(dad);
    add(boyfriend);
}

void PlayState::placeOpponent(flixel::math::FlxPoint& camPos) {
    const std::string opponent = SONG["player2"].toString();
    // Measures the midpoint again after the opponent has moved and replaces camPos, where most
    // other branches only adjust it or leave it. A midpoint of 400, 500 gives a camera point of
    // 700, 500.
    const auto lookFromRightOfOpponent = [&] {
        const auto mid = dad->getGraphicMidpoint();
        camPos.set(mid.x + 300, mid.y);
    };
    if (opponent == "bf" || opponent == "bf-pixel" || opponent == "pico") {
        // The camera shifts sideways only; its y stays at the midpoint taken before the opponent
        // was lowered by 300.
        camPos.x += 600;
        dad->y += 300;
    } else if (opponent == "dad") {
        camPos.x += 400;
    } else if (opponent == "gf") {
        // The opponent stands exactly where the companion is, and hiding her avoids showing two
        // figures in one spot.
        dad->setPosition(gf->x, gf->y);
        gf->visible = false;
        if (isStoryMode) {
            camPos.x += 600;
            tweenCamIn();
        }
    } else if (opponent == "monster") {
        dad->y += 100;
    } else if (opponent == "monster-christmas") {
        dad->y += 130;
    } else if (opponent == "parents-christmas") {
        dad->x -= 500;
    } else if (opponent == "senpai" || opponent == "senpai-angry") {
        dad->x += 150;
        dad->y += 360;
        lookFromRightOfOpponent();
    } else if (opponent == "spirit") {
        dad->x -= 150;
        dad->y += 100;
        lookFromRightOfOpponent();
    } else if (opponent == "spooky") {
        dad->y += 200;
    }
}

// The offsets add to whatever position the characters already have, including the shift from
// placeOpponent, so this must run once per build.
void PlayState::placeStageCharacters() {
    const auto schoolMoves = [this] {
        boyfriend->x += 200;
        boyfriend->y += 220;
        gf->x += 180;
        gf->y += 300;
    };
    if (curStage == "limo") {
        // A boyfriend standing at 770, 450 ends up at 1030, 230.
        boyfriend->y -= 220;
        boyfriend->x += 260;
        if (carGf) {
            gf->y += 80;
            gf->x += 80;
            gf->scale.x -= 0.1;
            gf->scale.y -= 0.1;
            // Replaces the 0.95 set when she was made, so she moves much less with the camera than
            // the singers do.
            gf->scrollFactor.set(0.4, 0.4);
        }
        resetFastCar();
        // Added before the characters and the limo, so the car passes behind them.
        add(fastCar);
    } else if (curStage == "mall") {
        boyfriend->x += 200;
    } else if (curStage == "mallEvil") {
        boyfriend->x += 320;
        dad->y -= 80;
    } else if (curStage == "school") {
        schoolMoves();
    } else if (curStage == "schoolEvil") {
        // The trail is added before dad is, which keeps it behind him.
        add(std::make_shared<flixel::addons::effects::FlxTrail>(dad, nullptr, 4, 24, 0.3, 0.069));
        schoolMoves();
    }
}

void PlayState::setUpCameraFollow(const flixel::math::FlxPoint& camPos) {
    camFollow = std::make_shared<flixel::FlxObject>(0, 0, 1, 1);
    camFollow->setPosition(camPos.x, camPos.y);
    // A target left by an earlier screen takes precedence over camPos, so the view continues from
    // where it was. Clearing the static makes the handover happen once.
    if (prevCamFollow) {
        camFollow = prevCamFollow;
        prevCamFollow = nullptr;
    }
    add(camFollow);
    FlxG::camera->follow(camFollow, flixel::FlxCameraFollowStyle::LOCKON, 0.04);
    FlxG::camera->zoom = defaultCamZoom;
    // Jumps straight to the target; with follow alone, at a lerp of 0.04, the camera would drift
    // there over many frames.
    FlxG::camera->focusOn(camFollow->getPosition());
    FlxG::worldBounds.set(0, 0, FlxG::width, FlxG::height);
}

// The rest of the HUD takes its position from the health bar's background, directly or through the
// bar, so that is built first. The characters must exist too, as their names select the bar
// colours.
void PlayState::buildHud() {
    healthBarBG = std::make_shared<FlxSprite>(0, FlxG::height * 0.88);
    healthBarBG->loadGraphic(Paths::image("healthBar"));
    healthBarBG->screenCenter(flixel::util::FlxAxes::X);
    healthBarBG->scrollFactor.set(0, 0);
    add(healthBarBG);

    const auto screen = weakSelf();
    healthBar = std::make_shared<flixel::ui::FlxBar>(
        healthBarBG->x + 4, healthBarBG->y + 4, flixel::ui::FlxBarFillDirection::RIGHT_TO_LEFT,
        static_cast<int>(healthBarBG->width - 8), static_cast<int>(healthBarBG->height - 8),
        [screen] {
            // The bar asks for the health through this callback and shows 0 once the screen is
            // gone. Its range is 0 to 2, so a health of 1 fills half.
            const auto self = screen.lock();
            return self ? self->health : 0.0;
        },
        0, 2);
    healthBar->scrollFactor.set(0, 0);
    // The first colour is the empty part and the second the filled part. As the bar fills from the
    // right, the opponent's colour lies on the left and the player's on the right.
    healthBar->createFilledBar(healthColorOf(dad->curCharacter), healthColorOf(boyfriend->curCharacter));
    add(healthBar);

    funnySexBox = std::make_shared<FlxSprite>(healthBarBG->x + healthBarBG->width - 545, healthBarBG->y + 55);
    funnySexBox->makeGraphic(500, 20, 0xFF000000);
    funnySexBox->alpha = 0.3;
    // The dark strip goes in before the text so that the text is drawn over it.
    add(funnySexBox);
    funnySexBox->setCameras(flixel::CameraList{camHUD});

    infoTxt = std::make_shared<flixel::text::FlxText>(healthBarBG->x + healthBarBG->width - 610,
                                                      healthBarBG->y + 55, 0, "", 20);
    infoTxt->setBold(true);
    infoTxt->setFormat(Paths::font("vcr.ttf"), 16, 0xFFFFFFFF, "left",
                       flixel::text::FlxTextBorderStyle::SHADOW, 0xFF000000);
    infoTxt->setBorderStyle(flixel::text::FlxTextBorderStyle::SHADOW, 0xFF000000, 1, 1);
    add(infoTxt);
    funnySexBox->scale.x = infoTxt->fieldWidth();

    iconP1 = std::make_shared<HealthIcon>(SONG["player1"].toString(), true);
    // Centres the icon on the bar's top edge: with the bar at y 640 and an icon 150 high, the icon
    // starts at 565.
    iconP1->y = healthBar->y - iconP1->height / 2;
    add(iconP1);
    iconP2 = std::make_shared<HealthIcon>(SONG["player2"].toString(), false);
    iconP2->y = healthBar->y - iconP2->height / 2;
    add(iconP2);

    const flixel::CameraList hud{camHUD};
    // Every pointer here is dereferenced, so the strum notes, notes and dialogue box must have
    // been made before buildHud is called.
    for (flixel::FlxBasic* item : std::initializer_list<flixel::FlxBasic*>{
             strumLineNotes.get(), notes.get(), healthBar.get(), healthBarBG.get(), iconP1.get(),
             iconP2.get(), infoTxt.get(), dialogueBox_.get()})
        item->setCameras(hud);
}

void PlayState::startIntro(const std::shared_ptr<DialogueBox>& dialogueBox) {
    // Intros belong to story mode; free play goes straight to the countdown.
    if (!isStoryMode) {
        startCountdown();
        return;
    }
    const std::string song = haxe::StringTools::toLowerCase(curSong);
    if (song.empty()) {
        lightsOnIntro();
    } else if (song == "monster") {
        thunderIntro();
    } else if (song == "roses") {
        FlxG::sound.play(Paths::sound("ANGRY"));
        // Passes the box on; its finishThing callback is what starts the countdown when the
        // dialogue ends.
        schoolIntro(dialogueBox);
    } else if (song == "senpai" || song == "thorns") {
        schoolIntro(dialogueBox);
    } else {
        startCountdown();
    }
}

// Both story intros cover the screen, show the stage from afar, then zoom to it and count down.
void PlayState::storyIntro(std::uint32_t coverColor, int coverScale, const std::string& sound,
                           std::function<void(PlayState&)> aimCamera) {
    const auto cover = std::make_shared<FlxSprite>(0, 0);
    cover->makeGraphic(FlxG::width * coverScale, FlxG::height * coverScale, coverColor);
    add(cover);
    cover->scrollFactor.set(0, 0);
    // Stays hidden until introStepTwo shows it again, so an intro that skipped that step would
    // leave the player without a HUD.
    camHUD->visible = false;

    // The timer holds the cover strongly, as it has to remove it, but the screen only weakly, so
    // leaving within the 0.1 s turns the callback into a no-op.
    std::make_shared<FlxTimer>()->start(0.1, [screen = weakSelf(), cover, sound, aimCamera](FlxTimer&) {
        const auto self = screen.lock();
        if (!self) return;
        self->remove(cover);
        FlxG::sound.play(Paths::sound(sound));
        // Aiming comes before the second step, whose tween starts from the zoom set here.
        aimCamera(*self);
        self->introStepTwo();
    });
}

void PlayState::lightsOnIntro() {
    storyIntro(0xFF000000, 2, "Lights_Turn_On", [](PlayState& self) {
        // The height is absolute while the sideways shift is relative to the current target.
        self.camFollow->y = -2050;
        self.camFollow->x += 200;
        // Moving the target alone would make the camera glide there, so focusOn places it at once.
        FlxG::camera->focusOn(self.camFollow->getPosition());
        FlxG::camera->zoom = 1.5;
    });
}

void PlayState::thunderIntro() {
    storyIntro(0xFFFFFFFF, 10, "BIGTHUNDER", [](PlayState& self) {
        self.camFollow->setPosition(self.boyfriend->x, self.boyfriend->y - 200);
        FlxG::camera->focusOn(self.camFollow->getPosition());
        // "monster" plays on the spooky stage at zoom 1.05, so the second step pulls the camera
        // back from 2.7 to 1.05.
        FlxG::camera->zoom = 2.7;
        self.boyfriend->playAnim("scared", true);
        self.gf->playAnim("scared", true);
    });
}

// Waits 0.8 s, shows the HUD and eases the zoom to the stage's own value over 2.5 s. With the
// first 0.1 s, the countdown begins about 3.4 s after the intro starts.
void PlayState::introStepTwo() {
    const auto screen = weakSelf();
    std::make_shared<FlxTimer>()->start(0.8, [screen](FlxTimer&) {
        const auto self = screen.lock();
        if (!self) return;
        self->camHUD->visible = true;
        // The countdown hangs on the tween's completion, so it cannot begin while the camera is
        // still zooming. The weak pointer is locked again there because the screen may have gone
        // in the meantime.
        FlxTween::tween(FlxG::camera, {{"zoom", self->defaultCamZoom}}, 2.5,
                        TweenSettings::of(FlxEase::quadInOut, 0, [screen](flixel::tweens::FlxTween&) {
                            if (const auto again = screen.lock()) again->startCountdown();
                        }));
    });
}
