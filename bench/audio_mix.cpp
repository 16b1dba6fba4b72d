// Mixer cost and clock smoothness: 32 streamed voices mixed for 60 s of audio (at a level the limiter lets
// through, and loud enough that it works all along), and a sound's time read every 8.33 ms frame while
// the sound card's callbacks arrive unevenly.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "backend/audio/AudioEngine.h"
#include "backend/audio/AudioFormat.h"
#include "backend/audio/DecoderThread.h"
#include "backend/audio/Mixer.h"
#include "backend/audio/OutputClock.h"
#include "backend/audio/StreamSource.h"

// Encodes one synthetic track, keeps its bytes in memory and feeds them to two kinds of
// measurement. The mixer runs drive a Mixer directly while a DecoderThread fills one ring per
// voice, and count only the CPU time spent inside render. The clock run goes through AudioEngine
// on a simulated device, so its 59 seconds pass as fast as the machine allows and no sound card is
// needed. Both print their figures beside a target, but the exit status does not depend on them.
extern char** environ;

using namespace backend::audio;

namespace {

constexpr int kRate = 48000;
constexpr double kAudioSeconds = 60;
constexpr int kVoices = 32;

// CPU time of the calling thread alone, so work done by the decoder thread or time spent
// descheduled does not enter the mixer's figure.
double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

double processCpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& v) {
        return static_cast<double>(v.tv_sec) + static_cast<double>(v.tv_usec) * 1e-6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// A minute of music-like sound (two tones and some noise) encoded by oggenc from raw 16-bit PCM.
EncodedBytes encodeTrack(const std::filesystem::path& dir) {
    const auto raw = (dir / "track.raw").string();
    const auto ogg = (dir / "track.ogg").string();
    {
        // The enclosing block closes the stream, which flushes the last samples to disk before
        // oggenc reads the file.
        std::ofstream out(raw, std::ios::binary);
        std::mt19937 random(1);
        std::uniform_real_distribution<double> noise(-0.05, 0.05);
        // One second longer than the measured minute: 61 x 48000 = 2,928,000 frames, so the clock
        // run, which stops at 59 s, does not reach the end.
        for (int f = 0; f < static_cast<int>((kAudioSeconds + 1) * kRate); ++f) {
            const double t = static_cast<double>(f) / kRate;
            for (int c = 0; c < 2; ++c) {
                // The tone peaks at 0.3 x 1.0 and the noise at 0.05, so a sample stays within 0.35
                // x 32767, about 11468, and fits 16 bits. The left channel gets 220 Hz, the right
                // 330 Hz.
                const double v =
                    0.3 * std::sin(2 * M_PI * (c ? 330 : 220) * t) * (0.6 + 0.4 * std::sin(t * 3)) +
                    noise(random);
                const auto s = static_cast<std::int16_t>(std::lround(v * 32767));
                out.write(reinterpret_cast<const char*>(&s), 2);
            }
        }
    }
    // Raw PCM has no header, so -B, -C and -R must match what the loop above wrote; the literal
    // 48000 has to follow kRate if that changes.
    const char* argv[] = {"oggenc", "-Q", "-r", "-B", "16",        "-C",        "2",    "-R",
                          "48000",  "-q", "4",  "-o", ogg.c_str(), raw.c_str(), nullptr};
    pid_t child = 0;
    int status = 0;
    // The order matters: waitpid needs the child that a successful spawn filled in, and
    // WEXITSTATUS means something only after WIFEXITED holds.
    if (posix_spawnp(&child, "oggenc", nullptr, nullptr, const_cast<char**>(argv), environ) != 0 ||
        waitpid(child, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        std::fprintf(stderr, "oggenc failed (vorbis-tools is installed by scripts/setup)\n");
        std::exit(1);
    }
    std::ifstream in(ogg, std::ios::binary);
    return std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                             std::istreambuf_iterator<char>());
}

bool readyToMix(const Voice& voice) {
    if (!voice.ring) return true;  // not started yet: its ring was primed when it was handed over
    // ringOrigin plus position is the voice's place in the ring's count of written frames. Two
    // blocks are asked for beyond it: the one about to be rendered and one to spare. A finished
    // ring gets no more frames, so without that second test the caller would spin forever near its
    // end.
    const auto needed = voice.ringOrigin + static_cast<std::int64_t>(voice.position) + 2 * kMaxBlockFrames;
    return voice.ring->written() > needed || voice.ring->finished();
}

// The mixer as the sound card's thread runs it (no decoding in place), timed block by block; the wait
// for the decoder thread between blocks is not the mixer's time.
void benchmarkMixer(const EncodedBytes& track, float voiceGain, const char* level) {
    Mixer mixer(kRate);
    std::vector<std::shared_ptr<StreamSource>> sources;
    std::vector<std::shared_ptr<StreamRing>> rings;
    std::vector<std::unique_ptr<Voice>> voices;
    std::vector<VoiceUpdate> updates;
    auto decoder = std::make_unique<DecoderThread>();
    for (int i = 0; i < kVoices; ++i) {
        auto source = std::make_shared<StreamSource>(VorbisDecoder::open(track));
        voices.push_back(std::make_unique<Voice>(nullptr, source->sampleRate(), source->totalFrames()));
        // Starts are 1.7 s apart, from 0 for the first voice to 52.7 s for the last, all inside
        // the 61 s track, so the voices play different passages and reach the loop point at
        // different times.
        const auto start = static_cast<std::int64_t>(i * 1.7 * kRate);
        rings.push_back(source->startAt(start, true));
        VoiceUpdate update;
        // The update carries raw pointers; the voices and rings vectors own what they point to and
        // must outlive the mixing loop.
        update.voice = voices.back().get();
        update.playing = true;
        update.reposition = true;
        update.position = static_cast<double>(start);
        update.ring = rings.back().get();
        update.gain = voiceGain;
        update.looped = true;
        updates.push_back(update);
        decoder->serve(source);
        sources.push_back(std::move(source));
    }
    mixer.post(updates, 1.0f);
    std::vector<float> block(kMaxBlockFrames * kChannels);
    // 60 x 48000 / 512 gives 5625 blocks.
    const int blocks = static_cast<int>(kAudioSeconds * kRate / kMaxBlockFrames);
    const double cpuBefore = processCpuSeconds();
    double mixing = 0;
    int stalls = 0;
    float loudest = 0;
    for (int b = 0; b < blocks; ++b) {
        // Blocks are rendered much faster than real time, so without this wait the mixer could
        // outrun the decoder and the timing would cover stalled voices instead of mixed ones.
        for (const auto& voice : voices)
            while (!readyToMix(*voice)) std::this_thread::yield();
        const double start = threadCpuSeconds();
        mixer.render(block.data(), kMaxBlockFrames);
        mixing += threadCpuSeconds() - start;
        for (const float sample : block) loudest = std::max(loudest, std::fabs(sample));
        // Counted per voice and block: three voices stalled in the same block add three.
        for (const auto& voice : voices) stalls += voice->stalled ? 1 : 0;
    }
    const double others = processCpuSeconds() - cpuBefore - threadCpuSeconds();
    decoder.reset();
    // The share is CPU time over audio time: 0.6 s spent mixing 60 s of audio prints as 1 %.
    std::printf(
        "mixer, %s: %d streamed voices, %.0f s of audio, %.3f s CPU = %.2f %% of one core (target < 2 %%), "
        "%d stalled blocks, output peak %.3f\n",
        level, kVoices, kAudioSeconds, mixing, 100 * mixing / kAudioSeconds, stalls, loudest);
    std::printf("decoder thread (for reference): about %.2f s CPU = %.1f %% of one core\n",
                std::max(0.0, others), 100 * std::max(0.0, others) / kAudioSeconds);
}

// A sound card seen through a simulated clock: callbacks of 512 frames at their nominal times, each
// early or late by up to 1.5 ms, sometimes two back to back.
class WobblyCallbackDevice : public AudioDevice {
public:
    WobblyCallbackDevice() : clock_(kRate, kMaxBlockFrames), block_(kMaxBlockFrames * kChannels) {}
    int sampleRate() const override { return kRate; }
    // Must come before the first advance, which renders through the pointer kept here.
    void start(Mixer& mixer) override {
        mixer_ = &mixer;
        mixer.decodeInPlace(true);
    }
    void advance(double elapsed) override {
        now_ += elapsed;
        while (nextCallback_ <= now_) {
            // Usually within 1.5 ms of the nominal time. About one callback in ten is a further
            // block late (512 / 48000 = 10.67 ms), which puts it close to the following one.
            const double late =
                wobble_(random_) + (burst_(random_) < 0.1 ? double(kMaxBlockFrames) / kRate : 0.0);
            // The clock is told the frame count before render raises it, so the count is that of
            // the block's first frame.
            clock_.onCallback(mixer_->renderedFrames(), kMaxBlockFrames, nextCallback_ + late);
            mixer_->render(block_.data(), kMaxBlockFrames);
            // Steps from the nominal time, not the late one, so lateness does not add up. With
            // 8.33 ms frames and 10.67 ms blocks, some advances run no callback: the first four
            // run one each, the fifth none.
            nextCallback_ += double(kMaxBlockFrames) / kRate;
        }
    }
    double heardFrame() override { return clock_.heardFrame(now_); }
    bool lost() override { return false; }

private:
    Mixer* mixer_ = nullptr;
    OutputClock clock_;
    std::vector<float> block_;
    double now_ = 0;
    double nextCallback_ = 0;
    std::mt19937 random_{5};
    std::uniform_real_distribution<double> wobble_{-0.0015, 0.0015};
    std::uniform_real_distribution<double> burst_{0, 1};
};

void benchmarkClock(const EncodedBytes& track) {
    auto engine = AudioEngine::onDevice(std::make_unique<WobblyCallbackDevice>());
    auto channel = engine->open(VorbisDecoder::open(track));
    channel->play();
    engine->commit();
    const double frame = 1.0 / 120;
    double last = -1;
    double worst = 0;
    double sumSquares = 0;
    int reads = 0;
    for (double t = 0; t < kAudioSeconds - 1; t += frame) {
        const double ms = channel->read(engine->advance(frame)).frame * 1000.0 / kRate;
        // The first half second is left out while the clock settles, but last is still updated, so
        // the first counted step has a real predecessor instead of -1.
        if (t > 0.5) {
            // A perfect clock moves 400 frames, 8.33 ms, per read. A step of 8.93 ms is an error
            // of +0.6 ms.
            const double error = (ms - last) - frame * 1000;
            worst = std::max(worst, std::abs(error));
            sumSquares += error * error;
            ++reads;
        }
        last = ms;
    }
    std::printf("time read every %.2f ms: jitter max %.3f ms, rms %.3f ms (target < 1 ms)\n", frame * 1000,
                worst, std::sqrt(sumSquares / std::max(1, reads)));
}

}  // namespace

int main() {
    // A writable array, because mkdtemp replaces the X characters in place.
    char pattern[] = "/tmp/corvanta-bench-audio-XXXXXX";
    if (!mkdtemp(pattern)) return 1;
    const std::filesystem::path dir(pattern);
    const EncodedBytes track = encodeTrack(dir);
    std::filesystem::remove_all(dir);
    // At 1/32 each, 32 voices peaking near 0.35 sum to at most about 0.35. At 8/32 the bound is
    // about 2.8, well above full scale, which gives the limiter work.
    benchmarkMixer(track, 1.0f / kVoices, "quiet");
    benchmarkMixer(track, 8.0f / kVoices, "limited");
    benchmarkClock(track);
    return 0;
}
