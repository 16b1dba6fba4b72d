/*
 * Builds one song list from a text file, the unlocked built-in weeks and a test entry, then makes
 * a text row and an icon for each song. The list must be complete before addRows runs, because
 * songs, rows and icons are matched by index from then on. Each frame raises the preview's volume,
 * counts the shown score towards the best one and reads the keys. Those lead to changeSelection
 * and changeDiff, which refresh intendedScore, or to startSelectedSong, which hands the chart to
 * PlayState.
 */
#include "FreeplayState.h"

#include <cmath>
#include <cstdlib>
#include <exception>

#include "CoolUtil.h"
#include "Discord/DiscordClient.h"
#include "Highscore.h"
#include "LoadingState.h"
#include "MainMenuState.h"
#include "NGio.h"
#include "Paths.h"
#include "PlayState.h"
#include "ScoreCountUp.h"
#include "StoryMenuState.h"
#include "flixel/FlxG.h"
#include "flixel/FlxSprite.h"
#include "flixel/sound/FlxSound.h"
#include "haxe/Log.h"
#include "haxe/StringTools.h"
#include "openfl/utils/Assets.h"

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::text::FlxText;
using lime::utils::AssetType;

namespace {

// The icons are either a single name for the whole week or one per song in the same order, the two
// forms addWeek understands.
struct BuiltInWeek {
    int number;
    std::vector<std::string> songs;
    std::vector<std::string> icons;
};

const std::vector<BuiltInWeek>& builtInWeeks() {
    static const std::vector<BuiltInWeek> weeks = {
        {1, {"Razozor", "Fresh", "Dadbattle"}, {"dad"}},
        {2, {"Spookeez", "South", "Monster"}, {"spooky", "spooky", "monster"}},
        {3, {"Pico", "Philly", "Blammed"}, {"pico"}},
        {4, {"Satin-Panties", "High", "Milf"}, {"mom"}},
        {5,
         {"Cocoa", "Eggnog", "Winter-Horrorland"},
         {"parents-christmas", "parents-christmas", "monster-christmas"}},
        {6, {"Senpai", "Roses", "Thorns"}, {"senpai", "senpai-angry", "spirit"}},
    };
    return weeks;
}

// The default case serves 1 as well as any value outside the range.
const char* difficultyName(int difficulty) {
    switch (difficulty) {
        case 0:
            return "EASY";
        case 2:
            return "HARD";
        default:
            return "NORMAL";
    }
}

}  // namespace

FreeplayState::FreeplayState(std::shared_ptr<TransitionData> transIn,
                             std::shared_ptr<TransitionData> transOut)
    : MusicBeatState(std::move(transIn), std::move(transOut)) {}

void FreeplayState::create() {
    // Has to exist before readSongList, which reports a failed read into it; it joins the screen
    // last so that it is drawn over the rows.
    errorText = std::make_shared<SongLoadErrorText>(FlxG::height - 60);
    readSongList();
    Discord::DiscordClient::changePresence("Browsing Songs", std::nullopt);
    addUnlockedWeeks();
    // Listed whatever weeks are unlocked.
    addWeek({"test"}, 7, {"bf"});

    add(std::make_shared<FlxSprite>(0, 0, Paths::image("menuBGBlue")));
    addRows();
    addScoreLine();
    add(errorText);

    // A step of 0 applies the starting choice: it dims the other rows, fetches the score and
    // starts the preview. It needs the rows and icons made above, and changeDiff needs diffText.
    changeSelection(0);
    changeDiff(0);
    MusicBeatState::create();
}

// The file's songs are listed without preloading their music. A file that cannot be read leaves the
// built-in weeks listed, with the reason on screen.
void FreeplayState::readSongList() {
    try {
        // The file is read before the first entry is appended, so a failed read adds nothing.
        // Every line becomes a week 1 song with the same icon.
        for (const auto& line : CoolUtil::coolTextFile(Paths::txt("freeplaySonglist")))
            songs.emplace_back(line, 1, "gf");
    } catch (const std::exception& error) {
        errorText->report(error.what());
    }
}

void FreeplayState::addUnlockedWeeks() {
    for (const auto& week : builtInWeeks())
        if (StoryMenuState::isWeekUnlocked(week.number)) addWeek(week.songs, week.number, week.icons);
}

void FreeplayState::addRows() {
    grpSongs = std::make_shared<flixel::group::FlxTypedGroup<Alphabet>>();
    add(grpSongs);
    for (std::size_t i = 0; i < songs.size(); ++i) {
        // Rows start 70 pixels apart, so the third one begins at 30 + 140 = 170.
        auto row = std::make_shared<Alphabet>(0, 30 + 70.0 * i, songs[i].songName, true, false);
        row->isMenuItem = true;
        row->targetY = static_cast<double>(i);
        grpSongs->add(row);

        auto icon = std::make_shared<HealthIcon>(songs[i].songCharacter, false);
        icon->sprTracker = row;
        // Pushed in song order, which lets changeSelection find the selected icon by curSelected.
        iconArray.push_back(icon);
        add(icon);
    }
}

void FreeplayState::addScoreLine() {
    scoreText = std::make_shared<FlxText>(FlxG::width * 0.7, 5, 0, "", 32);
    scoreText->setFormat(Paths::font("vcr.ttf"), 32, 0xFFFFFFFF, "right");

    auto scoreBG = std::make_shared<FlxSprite>(scoreText->x - 6, 0);
    // Starting near 70% of the width and spanning 55% of it, the backdrop runs past the right
    // edge, leaving no gap beside a long score.
    scoreBG->makeGraphic(static_cast<int>(FlxG::width * 0.55), 80, 0xFF000000);
    scoreBG->alpha = 0.6;
    add(scoreBG);

    diffText = std::make_shared<FlxText>(scoreText->x, scoreText->y + 36, 0, "", 24);
    diffText->setFont(scoreText->font());
    add(diffText);
    // Over its backdrop.
    add(scoreText);
}

void FreeplayState::addSong(const std::string& songName, int weekNum, const std::string& songCharacter) {
    songs.emplace_back(songName, weekNum, songCharacter);
    const std::string instrumental = Paths::inst(songName);
    // The instrumental may be registered under either type. A song without one is still listed,
    // just not preloaded.
    if (openfl::utils::Assets::exists(instrumental, AssetType::SOUND) ||
        openfl::utils::Assets::exists(instrumental, AssetType::MUSIC))
        openfl::utils::Assets::getSound(instrumental, true);
}

void FreeplayState::addWeek(const std::vector<std::string>& weekSongs, int weekNum,
                            const std::vector<std::string>& songCharacters) {
    std::size_t character = 0;
    for (const auto& song : weekSongs) {
        addSong(song, weekNum, character < songCharacters.size() ? songCharacters[character] : "");
        // With a single icon the index stays at 0 and every song gets it. Otherwise it moves on
        // with each song, so week 2 yields spooky, spooky, monster, and songs beyond the end of
        // the list get an empty name.
        if (songCharacters.size() != 1) ++character;
    }
}

// Returns null when the list is empty, where curSelected can be 0 or -1. The pointer goes stale
// once songs grows.
const SongMetadata* FreeplayState::selectedSong() const {
    if (curSelected < 0 || static_cast<std::size_t>(curSelected) >= songs.size()) return nullptr;
    return &songs[static_cast<std::size_t>(curSelected)];
}

void FreeplayState::changeSelection(int change) {
    NGio::logEvent("Fresh");
    FlxG::sound.play(Paths::sound("scrollMenu"), 0.4);

    const int count = static_cast<int>(songs.size());
    curSelected += change;
    // Steps past either end wrap round: with 10 songs, -1 becomes 9 and 10 becomes 0. A larger
    // step also lands on the end entry rather than carrying its remainder over.
    if (curSelected < 0) curSelected = count - 1;
    if (curSelected >= count) curSelected = 0;

    const SongMetadata* song = selectedSong();
    if (!song) return;
    intendedScore = Highscore::getScore(song->songName, curDifficulty);
    // Starts silent; update then fades it in.
    FlxG::sound.playMusic(Paths::inst(song->songName), 0);

    for (const auto& icon : iconArray) icon->alpha = 0.6;
    iconArray[static_cast<std::size_t>(curSelected)]->alpha = 1;

    int k = 0;
    for (const auto& row : grpSongs->members) {
        if (!row) continue;
        // Stores each row's distance from the selection: with entry 3 selected, the first row gets
        // -3 and the selected one 0, which also decides its full opacity.
        row->targetY = k - curSelected;
        row->alpha = row->targetY == 0 ? 1.0 : 0.6;
        ++k;
    }
}

void FreeplayState::changeDiff(int change) {
    curDifficulty += change;
    if (curDifficulty < 0) curDifficulty = 2;
    if (curDifficulty > 2) curDifficulty = 0;
    // Scores are kept per song and difficulty, so a new difficulty needs a new lookup. The label
    // below is set even when no song is selected.
    if (const SongMetadata* song = selectedSong())
        intendedScore = Highscore::getScore(song->songName, curDifficulty);
    diffText->setText(difficultyName(curDifficulty));
}

void FreeplayState::update(double elapsed) {
    MusicBeatState::update(elapsed);

    const auto& music = FlxG::sound.music;
    // Gains 0.5 per second, so a new preview takes about 1.4 s to reach 0.7.
    if (music && music->volume < 0.7) music->volume += 0.5 * FlxG::elapsed;

    lerpScore = ScoreCountUp::next(lerpScore, intendedScore, 0.4);
    scoreText->setText("PERSONAL BEST:" + std::to_string(lerpScore));

    takeInput();
}

void FreeplayState::takeInput() {
    Controls& input = controls();
    // The tests are independent and run in this order, so a move and an accept in the same frame
    // start the newly selected song.
    if (input.UP_P()) changeSelection(-1);
    if (input.DOWN_P()) changeSelection(1);
    if (input.LEFT_P()) changeDiff(-1);
    if (input.RIGHT_P()) changeDiff(1);
    if (input.BACK()) FlxG::switchState(std::make_shared<MainMenuState>());
    if (input.ACCEPT()) startSelectedSong();
}

// A chart or instrumental that cannot be had keeps the player on the list with the reason shown.
void FreeplayState::startSelectedSong() {
    const SongMetadata* song = selectedSong();
    if (!song) return;
    const std::string songName = haxe::StringTools::toLowerCase(song->songName);
    const std::string chartName = Highscore::formatSong(songName, curDifficulty);
    TRACE(haxe::Log::sanitize(chartName));

    const auto chart = errorText->playableChart(chartName, songName);
    // Leaves before any of PlayState's statics are touched.
    if (!chart) return;

    // These statics carry the choice into song play and must be set before the new PlayState is
    // made. Clearing isStoryMode also makes the game-over screen return to this list.
    PlayState::SONG = *chart;
    PlayState::isStoryMode = false;
    PlayState::storyDifficulty = curDifficulty;
    PlayState::storyWeek = song->week;
    TRACE("CUR WEEK" + std::to_string(PlayState::storyWeek));
    LoadingState::loadAndSwitchState(std::make_shared<PlayState>(), false);
}
