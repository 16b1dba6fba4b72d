// The play screen: one chart played on its stage, from the countdown to the song's end, and the song
// selection every screen fills before entering it.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "MusicBeatState.h"
#include "dynamic/Dynamic.h"
#include "flixel/FlxObject.h"
#include "flixel/FlxSprite.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/text/FlxTextFormat.h"

class BackgroundDancer;
class BackgroundGirls;
class Boyfriend;
class Character;
class DialogueBox;
class HealthIcon;
class Note;
class WiggleEffect;

namespace flixel {
class FlxCamera;
class FlxSubState;
}  // namespace flixel
namespace flixel::graphics {
class FlxGraphic;
}
namespace flixel::sound {
class FlxSound;
}
namespace openfl::media {
class Sound;
}
namespace flixel::text {
class FlxText;
}
namespace flixel::ui {
class FlxBar;
}
namespace flixel::util {
class FlxTimer;
}

// The implementation is split by concern: set-up (PlayState.cpp), stages (PlayStateStages.cpp), notes
// and receptors (PlayStateNotes.cpp), judging (PlayStateInput.cpp), the frame (PlayStateUpdate.cpp), the
// song's flow (PlayStateSong.cpp), beats and stage events (PlayStateEvents.cpp), the moments on fixed
// beats (PlayStateScript.cpp), the school intro (PlayStateIntro.cpp).
class PlayState : public MusicBeatState {
public:
    using SpriteGroup = flixel::FlxTypedGroup<flixel::FlxSprite>;

    // ---- The song selection, in declaration order; it outlives every screen. ----
    static std::string curStage;
    // The chart to play: the parsed record itself, shared with whoever loaded it. Null at start.
    static haxe::Dynamic SONG;
    static bool isStoryMode;
    static int storyWeek;
    static std::vector<std::string> storyPlaylist;
    // 0 easy, 1 normal, 2 hard.
    static int storyDifficulty;
    static bool carGf;
    static std::shared_ptr<flixel::FlxObject> prevCamFollow;
    static int campaignScore;
    static double daPixelZoom;

    // The start values; carGf copies Config.CONFIGGfCar, so Config comes first.
    static void initStatics();

    // ---- The screen ----
    // Sets every field to its start value and reads the character list; builds nothing.
    PlayState();
    ~PlayState() override;

    // Character names; a name's index selects its health-bar colour in `col`.
    std::vector<std::string> characterCol;
    std::vector<std::uint32_t> col;
    bool halloweenLevel = false;
    std::shared_ptr<flixel::sound::FlxSound> vocals;
    std::shared_ptr<Character> dad;
    std::shared_ptr<Character> gf;
    std::shared_ptr<Boyfriend> boyfriend;
    std::shared_ptr<flixel::FlxTypedGroup<Note>> notes;
    // Not yet on screen, by time.
    std::deque<std::shared_ptr<Note>> unspawnNotes;
    // Invisible; its y is the receptor line.
    std::shared_ptr<flixel::FlxSprite> strumLine;
    // Counts rated hits.
    int curSection = 0;
    std::shared_ptr<flixel::FlxObject> camFollow;
    // The opponent's four receptors, then the player's.
    std::shared_ptr<SpriteGroup> strumLineNotes;
    std::shared_ptr<SpriteGroup> playerStrums;
    std::shared_ptr<SpriteGroup> player2Strums;
    // Opponent receptor kept lit, per lane.
    std::array<bool, 4> strumming2 = {false, false, false, false};
    bool camZooming = false;
    std::string curSong;
    int gfSpeed = 1;
    double health = 1;
    int combo = 0;
    std::shared_ptr<flixel::FlxSprite> healthBarBG;
    std::shared_ptr<flixel::ui::FlxBar> healthBar;
    bool generatedMusic = false;
    bool startingSong = false;
    std::shared_ptr<HealthIcon> iconP1;
    std::shared_ptr<HealthIcon> iconP2;
    std::shared_ptr<flixel::FlxCamera> camHUD;
    std::shared_ptr<flixel::FlxCamera> camGame;
    std::vector<std::string> dialogue = {"blah blah blah", "coolswag"};
    std::shared_ptr<flixel::FlxSprite> halloweenBG;
    bool isHalloween = false;
    std::shared_ptr<SpriteGroup> phillyCityLights;
    std::shared_ptr<flixel::FlxSprite> phillyTrain;
    std::shared_ptr<flixel::sound::FlxSound> trainSound;
    std::shared_ptr<flixel::FlxSprite> limo;
    std::shared_ptr<flixel::FlxTypedGroup<BackgroundDancer>> grpLimoDancers;
    std::shared_ptr<flixel::FlxSprite> fastCar;
    std::shared_ptr<flixel::FlxSprite> upperBoppers;
    std::shared_ptr<flixel::FlxSprite> bottomBoppers;
    std::shared_ptr<flixel::FlxSprite> santa;
    std::shared_ptr<BackgroundGirls> bgGirls;
    std::shared_ptr<WiggleEffect> wiggleShit;
    bool talking = true;
    int songScore = 0;
    double songNotesMissed = 0;
    double songNotesHit = 0;
    std::shared_ptr<flixel::text::FlxText> infoTxt;
    std::shared_ptr<flixel::FlxSprite> funnySexBox;
    // Never created or shown.
    std::shared_ptr<flixel::text::FlxText> timerTxt;
    double defaultCamZoom = 1.05;
    bool inCutscene = false;
    std::string storyDifficultyText;
    std::string iconRPC;
    // The instrumental's length in ms.
    double songLength = 0;
    std::string detailsText;
    std::string detailsPausedText;
    std::shared_ptr<flixel::FlxSprite> block;
    bool swapped = false;
    std::shared_ptr<flixel::util::FlxTimer> startTimer;
    bool perfectMode = false;
    int previousFrameTime = 0;
    int lastReportedPlayheadPosition = 0;
    double songTime = 0;
    int debugNum = 0;
    bool paused = false;
    bool startedCountdown = false;
    bool canPause = true;
    flixel::text::FlxTextFormat fullClearFormat{0xFF00FFFF};
    flixel::text::FlxTextFormat sFormat{0xFFFF00FF};
    flixel::text::FlxTextFormat aFormat{0xFF00FF00};
    flixel::text::FlxTextFormat bFormat{0xFF008000};
    flixel::text::FlxTextFormat cFormat{0xFFFFFF00};
    flixel::text::FlxTextFormat dFormat{0xFFFFA500};
    flixel::text::FlxTextFormat eFormat{0xFF0000FF};
    flixel::text::FlxTextFormat fFormat{0xFF800080};
    bool endingSong = false;
    // Ms of the instrumental that really decode; short of songLength when its data breaks off.
    double playableLength = 0;
    // The instrumental's file is cut short: its end is no end of the song.
    bool musicCutShort = false;
    bool fastCarCanDrive = true;
    bool trainMoving = false;
    double trainFrameTiming = 0;
    int trainCars = 8;
    bool trainFinishing = false;
    int trainCooldown = 0;
    bool startedMoving = false;
    int lightningStrikeBeat = 0;
    int lightningOffset = 8;
    int curLight = 0;

    // ---- Set-up (PlayState.cpp) ----
    void create() override;
    // The stage a lower-cased song name is played on, and the camera's resting zoom there.
    struct StageChoice {
        std::string stage;
        double zoom;
    };
    static StageChoice stageForSong(const std::string& lowerSongName);
    // The companion's character on a stage.
    static std::string companionFor(const std::string& stage, bool carGf);
    // The health-bar colour of a character: 0 (transparent) for a name missing from the list.
    std::uint32_t healthColorOf(const std::string& character) const;

    // ---- Notes and receptors (PlayStateNotes.cpp) ----
    // Builds the vocals, the note group and the sorted note list from SONG. The name is not used.
    void generateSong(const std::string& dataPath);
    static int sortByShit(const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b);
    // Side 0 the opponent's row, 1 the player's.
    void generateStaticArrows(int player);
    // Lights an opponent receptor for a played note.
    void sustain2(int strum, const std::shared_ptr<flixel::FlxSprite>& spr,
                  const std::shared_ptr<Note>& note);
    // Every note song play has built, owned for the screen's whole life (a note's prevNote points here).
    const std::vector<std::shared_ptr<Note>>& builtNotes() const { return builtNotes_; }
    // What the countdown shows and plays at its ticks (loaded with the song's set-up).
    std::vector<std::string> countdownPictures() const;
    std::vector<std::string> countdownSounds() const;

    // ---- Judging (PlayStateInput.cpp) ----
    struct Rating {
        const char* name;
        int points;
    };
    // By the distance in ms between a hit and its note's time.
    static Rating rateHit(double distance);
    void popUpScore(double strumtime);
    void keyShit();
    void noteMiss(int direction = 1);
    void badNoteCheck();
    void noteCheck(bool keyP, const std::shared_ptr<Note>& note);
    void goodNoteHit(const std::shared_ptr<Note>& note);

    // ---- The frame (PlayStateUpdate.cpp) ----
    void update(double elapsed) override;
    // The info line's rating for an accuracy in percent (NaN before any note was judged) and the
    // marker that encloses it.
    struct AccuracyRating {
        std::string text;
        char marker;
    };
    static AccuracyRating accuracyRating(double accuracy);
    // "Rating: ... // Accuracy: ...%" as shown, the range of the rating word in it and its marker.
    std::string infoLine(std::size_t& ratingStart, std::size_t& ratingEnd, char& ratingMarker) const;

    // ---- The song's flow (PlayStateSong.cpp) ----
    void startCountdown();
    void startSong();
    // Schedules the next presence refresh.
    void updateLoop();
    void resyncVocals();
    void stepHit() override;
    // The check of a step just hit: beyond 20 ms between the instrumental and the clock, resync. It runs
    // once the frame has moved the clock, so both say where the song is as the frame began.
    void checkVocalDrift();
    // The drift check's resyncs so far.
    int driftResyncs = 0;
    void openSubState(std::shared_ptr<flixel::FlxSubState> sub) override;
    void closeSubState() override;
    void onFocus() override;
    void onFocusLost() override;
    void endSong();
    // "Score: ... / Accuracy: ...%" of the presence status.
    std::string presenceState() const;

    // ---- Beats and stage events (PlayStateEvents.cpp) ----
    void beatHit() override;
    void tweenCamIn();
    void resetFastCar();
    void fastCarDrive();
    void trainStart();
    void updateTrainPos();
    void trainReset();
    void lightningStrikeShit();

    // ---- The school intro (PlayStateIntro.cpp) ----
    // The box is shown when the intro is over; without one the countdown starts instead.
    void schoolIntro(std::shared_ptr<DialogueBox> dialogueBox);

private:
    // What timers and callbacks hold: they never keep the screen alive.
    std::weak_ptr<PlayState> weakSelf();

    // Set-up steps.
    void setUpCameras();
    void chooseDialogue(const std::string& lowerSong);
    void setPresenceTexts();
    void buildCharacters(flixel::math::FlxPoint& camPos);
    void placeOpponent(flixel::math::FlxPoint& camPos);
    void placeStageCharacters();
    // Decodes, during set-up, every picture and short sound the song shows or plays later (the scripted
    // sequence's, the ratings', the misses'), so no frame of the song decodes a file.
    void preloadForTheSong();
    // The rating word or combo digit picture of this stage ("sick", "num7").
    std::string ratingPicture(const std::string& name) const;
    void setUpCameraFollow(const flixel::math::FlxPoint& camPos);
    void buildHud();
    void startIntro(const std::shared_ptr<DialogueBox>& dialogueBox);
    void storyIntro(std::uint32_t coverColor, int coverScale, const std::string& sound,
                    std::function<void(PlayState&)> aimCamera);
    void lightsOnIntro();
    void thunderIntro();
    void introStepTwo();
    void senpaiExplodes(const std::shared_ptr<flixel::FlxSprite>& senpaiEvil,
                        const std::shared_ptr<flixel::FlxSprite>& red,
                        const std::shared_ptr<DialogueBox>& dialogueBox);

    // Stages (PlayStateStages.cpp).
    void buildStage();
    void buildPlainStage();
    void buildSpookyStage();
    void buildPhillyStage();
    void buildLimoStage();
    void buildMallStage();
    void buildEvilMallStage();
    void buildSchoolStage();
    void buildEvilSchoolStage();
    std::shared_ptr<flixel::FlxSprite> makeProp(const std::string& image, double x, double y,
                                                double scroll = 1);

    // Notes.
    double songEndTime() const;
    void addChartNote(const haxe::Dynamic& section, const haxe::Dynamic& entry, double lastAllowedTime);
    std::shared_ptr<Note> buildNote(double time, int lane, bool sustain);
    void spawnNextNote();
    void updateNotes();
    void stickToReceptor(Note& note);
    void clipHold(Note& note) const;
    void opponentPlays(const std::shared_ptr<Note>& note);
    void refreshOpponentReceptors();
    void noteLeftScreen(const std::shared_ptr<Note>& note);
    void removeNote(const std::shared_ptr<Note>& note);
    void missEffects(int direction);
    static void centerReceptorOffsets(flixel::FlxSprite& receptor);
    std::shared_ptr<flixel::FlxSprite> buildReceptor(int lane, int player);

    // Judging.
    void judgePresses(const std::array<bool, 4>& pressed);
    void judgeHolds(const std::array<bool, 4>& held);
    void showRatingSprites(const Rating& rating);
    void showReceptorFeedback(const std::array<bool, 4>& pressed, const std::array<bool, 4>& released);

    // The frame.
    void updateInfoLine();
    void updateIcons();
    void advanceSongClock();
    void followSinger();
    void decayZoom();
    void songBeatReactions();
    void pauseGame();
    void gameOver();
    void moveStrumLine();

    // Beats (PlayStateEvents.cpp, PlayStateScript.cpp).
    void changeTempoTo(int bpm);
    void songMoments();
    void scriptedBeat();
    void stageBeat();
    void phillyBeat();
    void forEachReceptor(const std::function<void(const std::shared_ptr<flixel::FlxSprite>&)>& move);
    void swapRows();
    void sendOpponentRowAway();
    void putBehindSingers(const std::shared_ptr<flixel::FlxBasic>& backdrop);
    void flyUpBeforeThePlane();
    void comeBackDown();
    void coverWithTheBlock();
    void letTheSkyFall();

    // Song flow.
    void countdownTick(int tick);
    void showPlayingPresence(bool withTimeLeft);
    void addCountdownPicture(const std::string& image, bool updateHitboxFirst, bool updateHitboxAfterResize);
    void finishStoryWeek();
    void loadNextStorySong();
    void abandonStoryRun(const std::string& reason);
    // How much of the instrumental decodes, and whether its file is cut short.
    void measureInstrumental();
    // The instrumental stopped decoding before its end: the song ends there.
    bool musicBrokeOff() const;
    // The song ends where its music broke off or its file was cut.
    void endBrokenSong();
    void coverForNextSong(std::uint32_t color, int sizeFactor, const std::string& sound);

    std::vector<std::shared_ptr<Note>> builtNotes_;
    bool driftCheckDue_ = false;      // a step was hit this frame
    bool instrumentalHeard_ = false;  // the clock has been put on the instrumental once it was heard
    std::shared_ptr<DialogueBox> dialogueBox_;
    // Held for the screen's life, so the graphics cache keeps them until the song has shown them.
    std::vector<std::shared_ptr<flixel::graphics::FlxGraphic>> preloadedPictures_;
    std::vector<std::shared_ptr<openfl::media::Sound>> preloadedSounds_;
    // The last beat whose events ran; a beat seen again after the clock was put back is skipped.
    int lastBeatHandled_ = 0;
};
