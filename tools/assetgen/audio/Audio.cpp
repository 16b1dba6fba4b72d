#include "audio/Audio.h"

#include <algorithm>
#include <memory>

#include "audio/Composer.h"
#include "audio/MenuMusic.h"
#include "audio/SongCatalog.h"
#include "audio/SongFiles.h"
#include "audio/SongRenderer.h"
#include "audio/SoundEffects.h"

namespace assetgen::audio {

namespace {

std::string songTrackId(const SongInfo& song, const std::string& track) {
    return "songs:" + songTrackPath(song, track).generic_string();
}

// Longest songs first, so the pool ends together.
std::vector<const SongInfo*> songsLongestFirst() {
    std::vector<const SongInfo*> songs;
    for (const SongInfo& song : songCatalog()) songs.push_back(&song);
    std::stable_sort(songs.begin(), songs.end(), [](const SongInfo* a, const SongInfo* b) {
        return a->sections * 60000 / a->bpm > b->sections * 60000 / b->bpm;
    });
    return songs;
}

void queueSong(const std::filesystem::path& gameDir, ThreadPool& pool, const SongInfo& song) {
    auto score = std::make_shared<const Score>(composeScore(song));
    writeCharts(gameDir, *score);
    // The two tracks are mastered together, so they are made in one job; each is encoded in a job of its own.
    pool.submit([gameDir, score, &pool] {
        const SongInfo& info = score->song;
        auto tracks = std::make_shared<const SongTracks>(renderSongTracks(*score));
        pool.submit([gameDir, score, tracks] {
            const SongInfo& song = score->song;
            writeOgg(gameDir, songTrackPath(song, "Voices"), songTrackId(song, "Voices"), tracks->vocals);
        });
        writeOgg(gameDir, songTrackPath(info, "Inst"), songTrackId(info, "Inst"), tracks->instrumental);
    });
}

void queueSounds(const std::filesystem::path& gameDir, ThreadPool& pool) {
    for (const SoundDesign& design : soundDesigns()) {
        pool.submit([gameDir, &design] {
            const std::filesystem::path path = "assets/sounds/" + design.key + ".ogg";
            writeOgg(gameDir, path, path.generic_string(), design.render());
        });
    }
}

void queueMusic(const std::filesystem::path& gameDir, ThreadPool& pool) {
    for (const MusicDesign& design : musicDesigns()) {
        pool.submit([gameDir, &design] {
            const std::filesystem::path path = "assets/music/" + design.key + ".ogg";
            writeOgg(gameDir, path, path.generic_string(), design.render());
        });
    }
}

}  // namespace

void generateAll(const std::filesystem::path& gameDir, ThreadPool& pool) {
    for (const SongInfo* song : songsLongestFirst()) queueSong(gameDir, pool, *song);
    queueMusic(gameDir, pool);
    queueSounds(gameDir, pool);
}

}  // namespace assetgen::audio
