// Helpers for the sound-art tests: charts read like the game reads them, tracks decoded once, and measures.
#pragma once

#include <cstddef>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace soundart {

// A file of the generated game folder.
std::filesystem::path gameFile(const std::string& relativePath);

// The song record of a chart file. One place to switch to the game's own chart loader.
nlohmann::json loadSongRecord(const std::filesystem::path& file);

// A chart's notes placed on its tempo map, counted the way the song clock counts it.
struct ChartNote {
    double time;
    int lane;
    double hold;
    int section;
    bool player;    // whose note: lanes 0-3 belong to the section's singer
    int direction;  // lane mod 4
};

struct ChartView {
    nlohmann::json record;
    std::vector<double> sectionStartMs;  // one more than the sections: the end
    std::vector<double> sectionStepMs;
    std::vector<ChartNote> notes;  // in file order
    double totalMs() const { return sectionStartMs.back(); }
};

ChartView viewChart(const nlohmann::json& record);

struct DecodedTrack {
    long rate = 0;
    int channels = 0;
    std::vector<float> samples;  // the first channel
};

// Decodes an Ogg Vorbis file; each file is decoded once per test process.
const DecodedTrack& decodedTrack(const std::filesystem::path& file);

double seconds(const DecodedTrack& track);
std::size_t msToSample(double ms);

// Root mean square of samples [from, to).
double rms(const std::vector<float>& samples, std::size_t from, std::size_t to);
// Amplitude of the sinusoid at `hz` in samples [from, to) (Goertzel, Hann window).
double toneAmplitude(const std::vector<float>& samples, std::size_t from, std::size_t to, double hz);

// The fundamental of a periodic stretch [from, to), by normalised autocorrelation; 0 when none is found.
double estimatePitchHz(const std::vector<float>& samples, std::size_t from, std::size_t to, double lowestHz,
                       double highestHz);

// Energy in a band, from a crude two-pole filter pair run over [from, to).
double bandRms(const std::vector<float>& samples, std::size_t from, std::size_t to, double lowHz,
               double highHz);

}  // namespace soundart
