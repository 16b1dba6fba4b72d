/*
 * Composes each song, then renders and encodes songs, music and sounds as jobs on a thread pool.
 * Scores and charts are made on the calling thread; a song's two tracks are rendered in parallel,
 * and whichever job ends last masters both and starts the encoding. Jobs submit further jobs and
 * hold the pool by reference, so the pool must outlive them all.
 */
#include "audio/Audio.h"

#include <algorithm>
#include <atomic>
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
        // Compares sections times the length of a beat: 100 sections at 150 bpm give 40000 and go
        // before 60 at 100 bpm, with 36000.
        return a->sections * 60000 / a->bpm > b->sections * 60000 / b->bpm;
    });
    return songs;
}

// A song's two tracks, each rendered in a job of its own.
struct SongPair {
    std::shared_ptr<const Score> score;
    Samples instrumental;
    Samples vocals;
    std::atomic<int> rendering{2};
};

// Run by each render job when done: the second masters the two together and has each encoded in a job of
// its own.
void trackRendered(const std::filesystem::path& gameDir, ThreadPool& pool,
                   const std::shared_ptr<SongPair>& pair) {
    // fetch_sub returns the count before the step: the first job gets 2 and leaves, the second
    // gets 1 and goes on. acq_rel lets the second see the samples the first wrote.
    if (pair->rendering.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    masterTogether(pair->instrumental, pair->vocals);
    const SongInfo& info = pair->score->song;
    // The job's copy of pair keeps the score, from which info is taken, alive after this function
    // returns.
    pool.submit([gameDir, pair, &info] {
        writeOgg(gameDir, songTrackPath(info, "Voices"), songTrackId(info, "Voices"), pair->vocals);
    });
    writeOgg(gameDir, songTrackPath(info, "Inst"), songTrackId(info, "Inst"), pair->instrumental);
}

void queueSong(const std::filesystem::path& gameDir, ThreadPool& pool, const SongInfo& song) {
    auto pair = std::make_shared<SongPair>();
    pair->score = std::make_shared<const Score>(composeScore(song));
    writeCharts(gameDir, *pair->score);
    pool.submit([gameDir, &pool, pair] {
        pair->instrumental = renderInstrumental(*pair->score);
        trackRendered(gameDir, pool, pair);
    });
    pool.submit([gameDir, &pool, pair] {
        pair->vocals = renderVocals(*pair->score);
        trackRendered(gameDir, pool, pair);
    });
}

void queueSounds(const std::filesystem::path& gameDir, ThreadPool& pool) {
    for (const SoundDesign& design : soundDesigns()) {
        // The design is captured by reference, so the list must stay in place until the job has
        // run.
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
