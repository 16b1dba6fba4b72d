// The free-play list: one song and a difficulty chosen from every listed song, with the song's best
// score and a preview of its instrumental, then played on its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Alphabet.h"
#include "HealthIcon.h"
#include "MusicBeatState.h"
#include "SongLoadErrorText.h"
#include "SongMetadata.h"
#include "flixel/group/FlxGroup.h"
#include "flixel/text/FlxText.h"

class FreeplayState : public MusicBeatState {
public:
    explicit FreeplayState(std::shared_ptr<TransitionData> transIn = nullptr,
                           std::shared_ptr<TransitionData> transOut = nullptr);

    std::vector<SongMetadata> songs;
    int curSelected = 0;
    // 0 easy, 1 normal, 2 hard.
    int curDifficulty = 1;
    std::shared_ptr<flixel::text::FlxText> scoreText;
    std::shared_ptr<flixel::text::FlxText> diffText;
    // The score shown, counting towards intendedScore.
    int lerpScore = 0;
    int intendedScore = 0;
    std::shared_ptr<flixel::group::FlxTypedGroup<Alphabet>> grpSongs;
    std::vector<std::shared_ptr<HealthIcon>> iconArray;
    // Why the last song chosen could not be started; hidden until then.
    std::shared_ptr<SongLoadErrorText> errorText;

    void create() override;
    void update(double elapsed) override;

    // Appends the entry and keeps its instrumental in the asset cache (still encoded) when there is one.
    void addSong(const std::string& songName, int weekNum, const std::string& songCharacter);
    // A one-entry character list serves every song; a longer one gives its k-th entry to the k-th song.
    void addWeek(const std::vector<std::string>& weekSongs, int weekNum,
                 const std::vector<std::string>& songCharacters = {"bf"});
    void changeSelection(int change = 0);
    void changeDiff(int change = 0);

private:
    void readSongList();
    void addUnlockedWeeks();
    void addRows();
    void addScoreLine();
    void takeInput();
    void startSelectedSong();
    const SongMetadata* selectedSong() const;
};
