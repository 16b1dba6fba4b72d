// Sound made in code for the audio tests: temporary folders, WAV files, Ogg Vorbis through oggenc.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "backend/audio/PcmBuffer.h"
#include "support/TempFolder.h"

namespace testaudio {

using TempDir = testsupport::TempFolder;

// A file in the folder.
inline std::string file(const TempDir& dir, const std::string& name) {
    return (dir.path() / name).string();
}

// Interleaved float samples in [-1, 1] for `frames` frames, from `signal(frame, channel)`.
std::vector<float> synthesize(std::int64_t frames, int channels,
                              const std::function<float(std::int64_t, int)>& signal);

// A 16-bit PCM WAV file.
void writeWav(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate);
// Reads a 16-bit PCM WAV file as floats; the channel count and rate come back through the pointers.
std::vector<float> readWav(const std::string& path, int* channels, int* sampleRate);

// Runs a program (no shell) and returns its exit status.
int run(const std::vector<std::string>& arguments);
std::vector<std::uint8_t> readFile(const std::string& path);

// The samples written as WAV in `dir` and encoded with oggenc; the bytes of the Ogg Vorbis file.
std::vector<std::uint8_t> encodeOgg(const TempDir& dir, const std::string& name,
                                    const std::vector<float>& samples, int channels, int sampleRate);

// A tone of `seconds` at `sampleRate` (stereo, left and right a little apart), encoded as Ogg Vorbis.
std::vector<std::uint8_t> toneOgg(const TempDir& dir, const std::string& name, double seconds,
                                  int sampleRate);

// A sound decoded whole, made directly: `signal(frame, channel)` at `sampleRate`.
std::shared_ptr<const backend::audio::PcmBuffer> pcm(std::int64_t frames, int sampleRate,
                                                     const std::function<float(std::int64_t, int)>& signal);

}  // namespace testaudio
