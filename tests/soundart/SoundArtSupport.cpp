/*
 * Loads the game's files and measures them for the tests. Charts go from loadSongRecord to
 * viewChart, which lays the sections on a running clock, and tracks go through decodedTrack, which
 * decodes once and keeps the first channel. The measuring functions take a half-open sample range,
 * cut its end to the track's size and return 0 for an empty one. Their frequencies are worked out
 * for 44100 Hz whatever rate the track reports.
 */
#include "SoundArtSupport.h"

#include <vorbis/vorbisfile.h>

#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>
#include <stdexcept>

namespace soundart {

namespace {

constexpr double kPi = 3.14159265358979323846;

DecodedTrack decode(const std::filesystem::path& file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) throw std::runtime_error("cannot decode " + file.string());
    DecodedTrack track;
    // The info belongs to the decoder, so rate and channels are copied out before ov_clear
    // releases it.
    const vorbis_info* info = ov_info(&vorbis, -1);
    track.rate = info->rate;
    track.channels = info->channels;
    track.samples.reserve(static_cast<std::size_t>(ov_pcm_total(&vorbis, -1)));
    for (;;) {
        float** pcm = nullptr;
        int section = 0;
        // Points pcm at the decoder's own buffers, which last until the next call, so the samples
        // are copied at once. A read may give fewer than 4096 samples per channel, and 0 marks the
        // end.
        const long count = ov_read_float(&vorbis, &pcm, 4096, &section);
        if (count < 0) {
            // OggVorbis_File has no destructor to do this, so it must be cleared before the throw
            // as well as after the loop.
            ov_clear(&vorbis);
            throw std::runtime_error("corrupt stream in " + file.string());
        }
        if (count == 0) break;
        track.samples.insert(track.samples.end(), pcm[0], pcm[0] + count);
    }
    ov_clear(&vorbis);
    return track;
}

// Second-order Butterworth sections (cookbook), enough to split bands for energy checks.
struct TwoPole {
    // The last two inputs and outputs begin at 0, as if silence came before. One object serves one
    // pass, fed in sample order.
    double b0, b1, b2, a1, a2, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    TwoPole(double hz, bool highpass) {
        // Holds the corner below 22050 Hz, half the sample rate, where this design stops working.
        hz = std::min(hz, 20000.0);
        const double w = 2 * kPi * hz / 44100.0, alpha = std::sin(w) / std::sqrt(2.0), c = std::cos(w);
        const double a0 = 1 + alpha;
        // Dividing by a0 spares run a division. For a constant input the low-pass gain is 2(1 - c)
        // / (2 - 2c) = 1, while the high-pass b values add up to 0 and remove it.
        b0 = (highpass ? (1 + c) : (1 - c)) / 2 / a0;
        b1 = (highpass ? -(1 + c) : (1 - c)) / a0;
        b2 = b0;
        a1 = -2 * c / a0;
        a2 = (1 - alpha) / a0;
    }
    double run(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // Order matters: x2 and y2 must take the old values before x1 and y1 are overwritten.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

}  // namespace

std::filesystem::path gameFile(const std::string& relativePath) {
    // The build must define this macro as a string. An absolute relativePath would replace the
    // folder instead of being joined to it.
    return std::filesystem::path(CORVANTA_GAME_DIR) / relativePath;
}

nlohmann::json loadSongRecord(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("no chart at " + file.string());
    std::stringstream text;
    text << in.rdbuf();
    // Bad JSON or a missing "song" key throws, so the caller never gets an empty record.
    return nlohmann::json::parse(text.str()).at("song");
}

ChartView viewChart(const nlohmann::json& record) {
    ChartView view;
    view.record = record;
    // The tempo is a whole number and carries over from section to section until one changes it.
    int tempo = record.at("bpm").get<int>();
    double start = 0.0;
    const auto& sections = record.at("notes");
    for (std::size_t s = 0; s < sections.size(); ++s) {
        const auto& section = sections[s];
        // Applied before the step length is worked out, so a change already counts for its own
        // section. A fraction is cut off: 102.5 runs as 102.
        if (section.value("changeBPM", false) && section.at("bpm").get<double>() != tempo) {
            tempo = static_cast<int>(section.at("bpm").get<double>());
        }
        // A quarter of a beat: at 150 BPM a beat is 400 ms and a step 100 ms, so 16 steps last
        // 1600 ms.
        const double stepMs = 60.0 / tempo * 1000.0 / 4.0;
        view.sectionStartMs.push_back(start);
        view.sectionStepMs.push_back(stepMs);
        const bool mustHit = section.value("mustHitSection", false);
        for (const auto& entry : section.at("sectionNotes")) {
            const int lane = entry.at(1).get<int>();
            // Lanes 0-3 are the player's when mustHitSection is set, and the upper lanes when it
            // is not. Lane 5 in a section without it gives false == false, so the note is the
            // player's, in direction 1.
            const bool low = lane < 4;
            view.notes.push_back({entry.at(0).get<double>(), lane, entry.at(2).get<double>(),
                                  static_cast<int>(s), low == mustHit, lane % 4});
        }
        // A section without lengthInSteps adds no time, so the next one starts at the same moment.
        start += stepMs * section.value("lengthInSteps", 0);
    }
    // Closes the last section. It also gives totalMs an element to read when the chart has no
    // sections, and the total is then 0.
    view.sectionStartMs.push_back(start);
    return view;
}

const DecodedTrack& decodedTrack(const std::filesystem::path& file) {
    static std::mutex mutex;
    // Holding each track by pointer and never erasing it keeps returned references valid until the
    // process ends. The key is the path as spelled, and a file rewritten later under the same path
    // is not decoded again.
    static std::map<std::string, std::unique_ptr<DecodedTrack>> cache;
    // Held while decoding too, so a second thread asking for the same file waits instead of
    // decoding it again.
    std::lock_guard lock(mutex);
    auto& slot = cache[file.string()];
    // If decode throws, the slot stays empty and the next call tries again.
    if (!slot) slot = std::make_unique<DecodedTrack>(decode(file));
    return *slot;
}

double seconds(const DecodedTrack& track) {
    return static_cast<double>(track.samples.size()) / static_cast<double>(track.rate);
}

std::size_t msToSample(double ms) {
    // Rounds to the nearest sample, so 60 ms is 2646. The argument must not be negative, because
    // the result is unsigned.
    return static_cast<std::size_t>(std::llround(ms * 44.1));
}

double rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    to = std::min(to, samples.size());
    if (from >= to) return 0.0;
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) sum += double(samples[i]) * samples[i];
    return std::sqrt(sum / static_cast<double>(to - from));
}

double toneAmplitude(const std::vector<float>& samples, std::size_t from, std::size_t to, double hz) {
    to = std::min(to, samples.size());
    if (from >= to) return 0.0;
    const double n = static_cast<double>(to - from);
    const double coefficient = 2.0 * std::cos(2.0 * kPi * hz / 44100.0);
    double s1 = 0.0, s2 = 0.0, windowSum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        // The window fades both ends to zero, which keeps strong tones at other frequencies from
        // leaking into this one. Its sum is kept to undo the loss of level.
        const double window = 0.5 - 0.5 * std::cos(2.0 * kPi * static_cast<double>(i - from) / n);
        windowSum += window;
        const double s = samples[i] * window + coefficient * s1 - s2;
        s2 = s1;
        s1 = s;
    }
    const double power = s1 * s1 + s2 * s2 - coefficient * s1 * s2;
    // A sinusoid of amplitude A comes out with magnitude A * windowSum / 2, hence the factor 2 /
    // windowSum. Rounding can push the power slightly below 0, so it is clamped before the root.
    return 2.0 * std::sqrt(std::max(power, 0.0)) / windowSum;
}

namespace {

double correlationAt(const std::vector<float>& samples, std::size_t from, std::size_t to, std::size_t lag) {
    double product = 0.0, first = 0.0, second = 0.0;
    for (std::size_t i = from; i + lag < to; ++i) {
        product += double(samples[i]) * samples[i + lag];
        first += double(samples[i]) * samples[i];
        second += double(samples[i + lag]) * samples[i + lag];
    }
    // Dividing by the energy of both stretches keeps the result between -1 and 1, so a fading tone
    // still scores high. Silence gives 0 instead of a division by zero.
    return first > 0 && second > 0 ? product / std::sqrt(first * second) : 0.0;
}

}  // namespace

double estimatePitchHz(const std::vector<float>& samples, std::size_t from, std::size_t to, double lowestHz,
                       double highestHz) {
    to = std::min(to, samples.size());
    // Lag is the inverse of pitch, so the highest frequency sets the shortest lag: 1000 Hz gives
    // 44 samples and 80 Hz gives 551.
    const auto shortest = static_cast<std::size_t>(44100.0 / highestHz);
    const auto longest = static_cast<std::size_t>(44100.0 / lowestHz);
    // Asks for at least two of the longest periods, so even the largest lag has a full period to
    // compare.
    if (from + 2 * longest > to) return 0.0;
    // Indexed directly by lag. The extra room lets the last candidate read its right neighbour at
    // longest + 1.
    std::vector<double> correlation(longest + 2, 0.0);
    double best = 0.0;
    for (std::size_t lag = shortest; lag <= longest + 1; ++lag) {
        correlation[lag] = correlationAt(samples, from, to, lag);
        best = std::max(best, correlation[lag]);
    }
    if (best < 0.5) return 0.0;
    // The shortest lag that nearly matches the best one: the period, not a multiple of it.
    for (std::size_t lag = shortest + 1; lag <= longest; ++lag) {
        const bool peak =
            correlation[lag] >= correlation[lag - 1] && correlation[lag] >= correlation[lag + 1];
        // A 441 Hz tone repeats after 100 samples and equally well after 200 or 300. Taking the
        // first peak within 90 percent of the best returns 100 and not an octave below.
        if (peak && correlation[lag] >= 0.9 * best) {
            // Parabolic interpolation between the neighbouring lags.
            const double left = correlation[lag - 1], middle = correlation[lag], right = correlation[lag + 1];
            const double denominator = left - 2 * middle + right;
            // Moves the peak towards its higher neighbour. With 0.90, 1.00 and 0.96 the shift is
            // 0.5 * -0.06 / -0.14 = 0.21, so lag 100 becomes 100.21 and the pitch 440.1 Hz. Three
            // equal values make the denominator 0 and leave the lag alone.
            const double shift = denominator != 0 ? 0.5 * (left - right) / denominator : 0.0;
            return 44100.0 / (static_cast<double>(lag) + shift);
        }
    }
    return 0.0;
}

double bandRms(const std::vector<float>& samples, std::size_t from, std::size_t to, double lowHz,
               double highHz) {
    to = std::min(to, samples.size());
    if (from >= to) return 0.0;
    // Two sections each side: 24 dB an octave outside the band.
    TwoPole lowA(highHz, false), lowB(highHz, false), highA(lowHz, true), highB(lowHz, true);
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        // The filters start from silence on every call, so their settling at the start of the
        // range is part of the result and weighs more in a short one.
        const double band = highB.run(highA.run(lowB.run(lowA.run(samples[i]))));
        sum += band * band;
    }
    return std::sqrt(sum / static_cast<double>(to - from));
}

}  // namespace soundart
