/*
 * Builds a song's file paths and writes its charts and encoded tracks below the game folder. The
 * path functions return relative paths, which the writers join to gameDir.
 */
#include "audio/SongFiles.h"

#include "audio/ChartWriter.h"
#include "audio/VorbisEncoder.h"
#include "common/Files.h"
#include "common/Rng.h"

namespace assetgen::audio {

std::filesystem::path chartPath(const SongInfo& song, Difficulty difficulty) {
    return std::filesystem::path("assets/data") / song.folder /
           (song.folder + chartSuffix(difficulty) + ".json");
}

std::filesystem::path songTrackPath(const SongInfo& song, const std::string& track) {
    return std::filesystem::path("assets/songs") / song.folder / (track + ".ogg");
}

std::filesystem::path fallbackChartPath() {
    return "assets/data/tutorial.json";
}

void writeCharts(const std::filesystem::path& gameDir, const Score& score) {
    const SongInfo& song = score.song;
    // A single chart is written at Normal only, and the return skips both the three-chart loop and
    // the fallback copy.
    if (song.singleChart) {
        writeTextFile(gameDir / chartPath(song, Difficulty::Normal), chartJson(score, Difficulty::Normal));
        return;
    }
    for (Difficulty difficulty : {Difficulty::Easy, Difficulty::Normal, Difficulty::Hard}) {
        const std::string text = chartJson(score, difficulty);
        writeTextFile(gameDir / chartPath(song, difficulty), text);
        // Reuses the text just written, so the fallback matches the Normal chart.
        if (song.folder == "tutorial" && difficulty == Difficulty::Normal) {
            writeTextFile(gameDir / fallbackChartPath(), text);
        }
    }
}

std::uint32_t streamSerialOf(const std::string& id) {
    const std::uint64_t hash = Rng::hash(id);
    // Folds both halves of the 64-bit hash into the 32 bits of the serial: 0x0000000500000003
    // gives 5 ^ 3 = 6.
    return static_cast<std::uint32_t>(hash ^ (hash >> 32));
}

void writeOgg(const std::filesystem::path& gameDir, const std::filesystem::path& relativePath,
              const std::string& id, const Samples& track) {
    // relativePath must really be relative: joining an absolute path with / would drop gameDir.
    writeBinaryFile(gameDir / relativePath, encodeVorbis(track, streamSerialOf(id)));
}

}  // namespace assetgen::audio
