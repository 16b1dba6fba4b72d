/*
 * Makes test sound as interleaved float samples and carries it through 16-bit PCM WAV files and
 * the oggenc program. The longest path is toneOgg(): synthesize() computes the samples,
 * encodeOgg() has writeWav() store them, run() starts the encoder and waits for it, and readFile()
 * brings the result back. pcm() stops after the first step and touches neither disk nor process.
 * The functions share no variables, only the files they leave in the caller's folder.
 */
#include "TestAudio.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

// POSIX leaves this declaration to the program; run() passes it on so that the child gets this
// process's environment.
extern char** environ;

namespace testaudio {

std::vector<float> synthesize(std::int64_t frames, int channels,
                              const std::function<float(std::int64_t, int)>& signal) {
    std::vector<float> samples(static_cast<std::size_t>(frames * channels));
    // Frame by frame, channels side by side: in stereo, frame 3 of channel 1 lands at index 3 * 2
    // + 1 = 7.
    for (std::int64_t f = 0; f < frames; ++f)
        for (int c = 0; c < channels; ++c) samples[static_cast<std::size_t>(f * channels + c)] = signal(f, c);
    return samples;
}

namespace {

void put16(std::ofstream& out, std::uint16_t v) {
    // Low byte first whatever the host's byte order, as WAV wants it: 0x1234 goes out as 0x34,
    // 0x12.
    const char bytes[2] = {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)};
    out.write(bytes, 2);
}
void put32(std::ofstream& out, std::uint32_t v) {
    put16(out, static_cast<std::uint16_t>(v & 0xffff));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}
std::uint32_t get32(const std::uint8_t* p) {
    // The top byte is made unsigned before the shift, since a value of 0x80 or more moved up 24
    // bits does not fit an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t(p[3]) << 24);
}
std::uint16_t get16(const std::uint8_t* p) {
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

}  // namespace

void writeWav(const std::string& path, const std::vector<float>& samples, int channels, int sampleRate) {
    std::ofstream out(path, std::ios::binary);
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    out.write("RIFF", 4);
    // The RIFF size leaves out its own 8-byte header: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data header make 36. 100 samples give 236.
    put32(out, 36 + dataBytes);
    out.write("WAVEfmt ", 8);
    put32(out, 16);
    put16(out, 1);
    put16(out, static_cast<std::uint16_t>(channels));
    put32(out, static_cast<std::uint32_t>(sampleRate));
    // Bytes a second, then bytes a frame: 44100 Hz stereo gives 176400 and 4.
    put32(out, static_cast<std::uint32_t>(sampleRate * channels * 2));
    put16(out, static_cast<std::uint16_t>(channels * 2));
    put16(out, 16);
    out.write("data", 4);
    put32(out, dataBytes);
    for (float s : samples) {
        // Clamped before scaling so that the result fits 16 bits. 0.5 becomes 16383.5 and rounds
        // to 16384; -1 becomes -32767, so -32768 is never written.
        const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
        put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
    }
}

// Walks the chunks in file order and skips unknown ones. Without a "fmt " chunk the two outputs
// stay untouched; without "data" the result is empty. Dividing by 32768 while writeWav() scales by
// 32767 brings 1.0 back as about 0.99997, so compare with a tolerance.
std::vector<float> readWav(const std::string& path, int* channels, int* sampleRate) {
    const std::vector<std::uint8_t> bytes = readFile(path);
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0)
        throw std::runtime_error("not a WAV file");
    std::vector<float> samples;
    std::size_t at = 12;
    while (at + 8 <= bytes.size()) {
        const std::uint32_t size = get32(&bytes[at + 4]);
        const std::uint8_t* body = &bytes[at + 8];
        if (std::memcmp(&bytes[at], "fmt ", 4) == 0) {
            *channels = get16(body + 2);
            *sampleRate = static_cast<int>(get32(body + 4));
        } else if (std::memcmp(&bytes[at], "data", 4) == 0) {
            // The stated size is capped by the bytes really left, so a file cut short gives the
            // whole samples it still has.
            const std::size_t count = std::min<std::size_t>(size, bytes.size() - at - 8) / 2;
            samples.resize(count);
            for (std::size_t i = 0; i < count; ++i)
                samples[i] = static_cast<float>(static_cast<std::int16_t>(get16(body + 2 * i))) / 32768.0f;
        }
        at += 8 + size + (size & 1);
    }
    return samples;
}

int run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    // The pointers borrow the strings of `arguments`, which outlive the child's start.
    for (const auto& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
    int status = 0;
    if (waitpid(child, &status, 0) < 0) return -1;
    // -1 stands for a program that could not be started or waited for, and for one ended by a
    // signal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A file that cannot be opened gives an empty vector, not an error; readWav() then throws on it.
std::vector<std::uint8_t> readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::vector<std::uint8_t> encodeOgg(const TempDir& dir, const std::string& name,
                                    const std::vector<float>& samples, int channels, int sampleRate) {
    const std::string wav = file(dir, name + ".wav");
    const std::string ogg = file(dir, name + ".ogg");
    writeWav(wav, samples, channels, sampleRate);
    if (run({"oggenc", "-Q", "-q", "4", "-o", ogg, wav}) != 0) throw std::runtime_error("oggenc failed");
    return readFile(ogg);
}

std::vector<std::uint8_t> toneOgg(const TempDir& dir, const std::string& name, double seconds,
                                  int sampleRate) {
    // A part of a frame is cut off.
    const auto frames = static_cast<std::int64_t>(seconds * sampleRate);
    const auto samples = synthesize(frames, 2, [sampleRate](std::int64_t f, int c) {
        // The peak of 0.4 stays clear of the clamp in writeWav().
        return 0.4f * static_cast<float>(std::sin(2 * M_PI * (c == 0 ? 440.0 : 660.0) * f / sampleRate));
    });
    return encodeOgg(dir, name, samples, 2, sampleRate);
}

std::shared_ptr<const backend::audio::PcmBuffer> pcm(std::int64_t frames, int sampleRate,
                                                     const std::function<float(std::int64_t, int)>& signal) {
    auto buffer = std::make_shared<backend::audio::PcmBuffer>();
    buffer->sampleRate = sampleRate;
    buffer->frames = frames;
    buffer->samples = synthesize(frames, 2, signal);
    return buffer;
}

}  // namespace testaudio
