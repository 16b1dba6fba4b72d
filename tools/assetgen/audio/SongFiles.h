// Writes one song's files: its charts (with the Tutorial fallback copy) and its two audio tracks.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

#include "audio/Score.h"
#include "audio/Synth.h"

namespace assetgen::audio {

// Where each file of a song goes, relative to the game folder.
std::filesystem::path chartPath(const SongInfo& song, Difficulty difficulty);
std::filesystem::path songTrackPath(const SongInfo& song, const std::string& track);  // "Inst" or "Voices"
// The copy song play loads when no chart is chosen.
std::filesystem::path fallbackChartPath();

void writeCharts(const std::filesystem::path& gameDir, const Score& score);

// Encodes a track and writes it; the stream serial comes from the file's id.
void writeOgg(const std::filesystem::path& gameDir, const std::filesystem::path& relativePath,
              const std::string& id, const Samples& track);
std::uint32_t streamSerialOf(const std::string& id);

}  // namespace assetgen::audio
