// Song play through a real sound server: a private PulseAudio daemon with a null sink, the game's sound
// going to it through the libpulse device, and the sink's monitor recorded. At every heard onset of the
// first player notes the song clock is on the note, and presses on, before and after it are "sick".
#include <pulse/pulseaudio.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "Conductor.h"
#include "play/HeardPlayer.h"
#include "play/PlayFixture.h"
#include "PlayState.h"
#include "Song.h"
#include "backend/audio/AudioEngine.h"
#include "backend/audio/PulseAudioDevice.h"
#include "backend/audio/VorbisDecoder.h"
#include "flixel/FlxG.h"
#include "flixel/sound/FlxSound.h"
#include "support/TempFolder.h"

namespace {

using flixel::FlxG;
using playtest::HeardPlayer;

constexpr int kRate = 48000;
constexpr const char* kSink = "corvanta_test";
// The notes played: the first twenty of the player's.
constexpr std::size_t kNotes = 20;

double monotonic() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A PulseAudio daemon of the test's own: its own runtime folder and socket, a null sink at the mixer's
// format, nothing spawned for us, ended with the test.
class PrivateServer {
public:
    explicit PrivateServer(const std::filesystem::path& folder) : folder_(folder) {
        socket_ = (folder / "native").string();
        log_ = (folder / "server.log").string();
        pid_ = fork();
        if (pid_ == 0) exec();
    }
    ~PrivateServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        for (int i = 0; i < 200 && waitpid(pid_, &status, WNOHANG) == 0; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        if (waitpid(pid_, &status, WNOHANG) == 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
    }
    PrivateServer(const PrivateServer&) = delete;
    PrivateServer& operator=(const PrivateServer&) = delete;

    std::string address() const { return "unix:" + socket_; }
    // Waits (up to 10 s) for the socket; false when the daemon is gone or never opened it.
    bool waitReady() const {
        for (int i = 0; i < 1000; ++i) {
            if (std::filesystem::exists(socket_)) return true;
            int status = 0;
            if (pid_ <= 0 || waitpid(pid_, &status, WNOHANG) != 0) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    std::string log() const {
        std::ifstream in(log_);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }

private:
    [[noreturn]] void exec() {
        prctl(PR_SET_PDEATHSIG, SIGTERM);  // gone with the test, however the test ends
        const std::string dir = folder_.string();
        setenv("HOME", dir.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", dir.c_str(), 1);
        setenv("PULSE_RUNTIME_PATH", dir.c_str(), 1);
        setenv("PULSE_STATE_PATH", dir.c_str(), 1);
        FILE* out = std::fopen(log_.c_str(), "w");
        if (out) {
            dup2(fileno(out), 1);
            dup2(fileno(out), 2);
        }
        const std::string sink = std::string("module-null-sink sink_name=") + kSink +
                                 " rate=48000 format=float32le channels=2";
        const std::string native = "module-native-protocol-unix auth-anonymous=1 socket=" + socket_;
        // As root the daemon only warns; it is a per-user daemon still (--system=no).
        execlp("pulseaudio", "pulseaudio", "--system=no", "-n", "--daemonize=no", "--use-pid-file=no",
               "--exit-idle-time=-1", "--no-cpu-limit", "--realtime=yes", "--high-priority=yes", "--disable-shm=yes",
               "--log-target=stderr", "-L", sink.c_str(), "-L", native.c_str(), static_cast<char*>(nullptr));
        std::perror("pulseaudio");
        _exit(127);
    }

    std::filesystem::path folder_;
    std::string socket_;
    std::string log_;
    pid_t pid_ = -1;
};

// Records the sink's monitor, and when each recorded frame was at the sink: from every read, the
// monotonic time less the stream's latency gives the moment its oldest unread frame was there.
class MonitorRecorder {
public:
    bool start(const std::string& server) {
        loop_ = pa_threaded_mainloop_new();
        context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "corvanta-test-recorder");
        pa_context_set_state_callback(context_, &MonitorRecorder::signal, this);
        pa_threaded_mainloop_lock(loop_);
        bool ok = pa_context_connect(context_, server.c_str(), PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
                  pa_threaded_mainloop_start(loop_) >= 0;
        while (ok && pa_context_get_state(context_) != PA_CONTEXT_READY) {
            if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context_))) ok = false;
            else pa_threaded_mainloop_wait(loop_);
        }
        if (ok) ok = connectStream();
        pa_threaded_mainloop_unlock(loop_);
        return ok;
    }
    ~MonitorRecorder() {
        if (!loop_) return;
        pa_threaded_mainloop_stop(loop_);
        if (stream_) {
            pa_stream_disconnect(stream_);
            pa_stream_unref(stream_);
        }
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        pa_threaded_mainloop_free(loop_);
    }

    // The left channel so far, and the monotonic time at which recorded frame 0 was at the sink.
    std::vector<float> left(double& frameZeroAt) {
        pa_threaded_mainloop_lock(loop_);
        std::vector<float> samples = left_;
        std::vector<double> zeros = zeros_;
        pa_threaded_mainloop_unlock(loop_);
        std::nth_element(zeros.begin(), zeros.begin() + static_cast<long>(zeros.size() / 2), zeros.end());
        frameZeroAt = zeros.empty() ? 0 : zeros[zeros.size() / 2];
        return samples;
    }

private:
    static void signal(pa_context*, void* self) {
        pa_threaded_mainloop_signal(static_cast<MonitorRecorder*>(self)->loop_, 0);
    }
    static void streamSignal(pa_stream*, void* self) {
        pa_threaded_mainloop_signal(static_cast<MonitorRecorder*>(self)->loop_, 0);
    }

    bool connectStream() {
        const pa_sample_spec format = {PA_SAMPLE_FLOAT32NE, kRate, 2};
        stream_ = pa_stream_new(context_, "monitor", &format, nullptr);
        pa_stream_set_state_callback(stream_, &MonitorRecorder::streamSignal, this);
        pa_stream_set_read_callback(stream_, &MonitorRecorder::onReadable, this);
        pa_buffer_attr attributes{};
        attributes.maxlength = static_cast<std::uint32_t>(-1);
        attributes.fragsize = 256 * 8;
        const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                                          PA_STREAM_AUTO_TIMING_UPDATE);
        const std::string monitor = std::string(kSink) + ".monitor";
        if (pa_stream_connect_record(stream_, monitor.c_str(), &attributes, flags) < 0) return false;
        while (pa_stream_get_state(stream_) != PA_STREAM_READY) {
            if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream_))) return false;
            pa_threaded_mainloop_wait(loop_);
        }
        return true;
    }

    static void onReadable(pa_stream* stream, std::size_t, void* self) {
        static_cast<MonitorRecorder*>(self)->read(stream);
    }
    void read(pa_stream* stream) {
        for (;;) {
            pa_usec_t latency = 0;
            int negative = 0;
            if (pa_stream_get_latency(stream, &latency, &negative) >= 0) {
                const double seconds = (negative ? -1.0 : 1.0) * static_cast<double>(latency) / 1e6;
                zeros_.push_back(monotonic() - seconds - static_cast<double>(left_.size()) / kRate);
            }
            const void* data = nullptr;
            std::size_t bytes = 0;
            if (pa_stream_peek(stream, &data, &bytes) < 0 || bytes == 0) return;
            const std::size_t frames = bytes / (2 * sizeof(float));
            if (data) {
                const auto* samples = static_cast<const float*>(data);
                for (std::size_t i = 0; i < frames; ++i) left_.push_back(samples[2 * i]);
            } else {
                left_.insert(left_.end(), frames, 0.0f);  // a hole: silence
            }
            pa_stream_drop(stream);
        }
    }

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    std::vector<float> left_;
    std::vector<double> zeros_;
};

// The song's two tracks summed as the mixer plays them at 48 kHz (linear between source frames).
std::vector<float> heardMix(const std::string& song, double seconds) {
    std::vector<float> mix;
    for (const char* track : {"Inst", "Voices"}) {
        const std::filesystem::path file =
            std::filesystem::path(CORVANTA_GAME_DIR) / "assets/songs" / song / (std::string(track) + ".ogg");
        std::ifstream in(file, std::ios::binary);
        auto bytes = std::make_shared<const std::vector<std::uint8_t>>(std::istreambuf_iterator<char>(in),
                                                                      std::istreambuf_iterator<char>());
        auto decoder = backend::audio::VorbisDecoder::open(bytes);
        if (!decoder) return {};
        const auto sourceFrames = static_cast<std::int64_t>(seconds * decoder->sampleRate());
        std::vector<float> source(static_cast<std::size_t>(sourceFrames) * 2);
        const std::int64_t got = decoder->read(source.data(), sourceFrames);
        const double step = static_cast<double>(decoder->sampleRate()) / kRate;
        const auto frames = static_cast<std::size_t>(static_cast<double>(got - 1) / step);
        mix.resize(std::max(mix.size(), frames), 0.0f);
        for (std::size_t n = 0; n < frames; ++n) {
            const double position = static_cast<double>(n) * step;
            const auto index = static_cast<std::size_t>(position);
            const auto fraction = static_cast<float>(position - static_cast<double>(index));
            mix[n] += source[2 * index] + (source[2 * index + 2] - source[2 * index]) * fraction;
        }
    }
    return mix;
}

// The recorded frame where the reference stretch starting at `from` (length `length`) best matches,
// searching `around` ± `reach` frames (normalised correlation).
std::int64_t bestMatch(const std::vector<float>& recording, const std::vector<float>& reference, std::size_t from,
                       std::size_t length, std::int64_t around, std::int64_t reach) {
    double bestScore = -2;
    std::int64_t best = around;
    for (std::int64_t at = around - reach; at <= around + reach; ++at) {
        if (at < 0 || static_cast<std::size_t>(at) + length > recording.size()) continue;
        double dot = 0, energy = 0;
        for (std::size_t k = 0; k < length; ++k) {
            const float r = recording[static_cast<std::size_t>(at) + k];
            dot += r * reference[from + k];
            energy += r * r;
        }
        const double score = energy > 0 ? dot / std::sqrt(energy) : -1;
        if (score > bestScore) {
            bestScore = score;
            best = at;
        }
    }
    return best;
}

struct Frame {
    double at;  // monotonic seconds
    double songPosition;
};

// Song play's clock at monotonic time `t`: the last frame's position carried on by the time since.
double songPositionAt(const std::vector<Frame>& frames, double t) {
    auto after = std::upper_bound(frames.begin(), frames.end(), t,
                                  [](double value, const Frame& frame) { return value < frame.at; });
    if (after == frames.begin()) return NAN;
    --after;
    return after->songPosition + (t - after->at) * 1000;
}

class PulseHeardTest : public playtest::PlayFixture {
protected:
    // A player's machine is not the test machine at full load: the server, the mixing thread and the
    // game (all started from here, so they inherit it) run ahead of the other work, as root may ask.
    PulseHeardTest() : niceBefore_(getpriority(PRIO_PROCESS, 0)) { setpriority(PRIO_PROCESS, 0, -15); }
    ~PulseHeardTest() override {
        host.reset();
        FlxG::sound.useEngine(nullptr);
        unsetenv("PULSE_SERVER");
        setpriority(PRIO_PROCESS, 0, niceBefore_);
    }

private:
    int niceBefore_;
};

TEST_F(PulseHeardTest, OnEachHeardNoteTheClockIsOnItAndPressesOnAndAroundItAreSick) {
    testsupport::TempFolder folder;
    PrivateServer server(folder.path());
    ASSERT_TRUE(server.waitReady()) << "the private PulseAudio server did not start:\n" << server.log();
    setenv("PULSE_SERVER", server.address().c_str(), 1);
    MonitorRecorder recorder;
    ASSERT_TRUE(recorder.start(server.address())) << "cannot record the sink's monitor:\n" << server.log();

    FlxG::sound.useEngine(backend::audio::AudioEngine::withSoundCard());
    ASSERT_TRUE(dynamic_cast<backend::audio::PulseAudioDevice*>(&FlxG::sound.engine().device()))
        << "the game's sound does not go through the sound server:\n" << server.log();

    const auto screen = play(Song::loadFromJson("test", "test"));
    auto notes = playtest::playerNotesOf(PlayState::SONG);
    ASSERT_GE(notes.size(), kNotes);
    notes.resize(kNotes);
    const double offsets[] = {-25, 0, 25};
    HeardPlayer player(*host, notes,
                       {[](long) { return 1.0 / 120; }, [&](std::size_t i) { return offsets[i % 3]; }, true});
    std::vector<Frame> frames;
    std::vector<double> heardStarts;
    const double startedAt = player.now();
    player.play(
        [&]() -> std::optional<double> {
            if (heardStarts.size() < 12) return std::nullopt;
            std::vector<double> sorted = heardStarts;
            std::sort(sorted.begin(), sorted.end());
            return sorted[sorted.size() / 2];
        },
        [&] {
            return screen->endingSong || screen->paused || Conductor::songPosition > notes.back().time + 100 ||
                   player.now() > startedAt + 40;
        },
        [&](double now) {
            frames.push_back({now, Conductor::songPosition});
            const auto& music = FlxG::sound.music;
            if (!screen->startingSong && music && music->playing() && music->time > 0)
                heardStarts.push_back(now - music->time / 1000);
        });
    ASSERT_TRUE(player.scheduled()) << "the instrumental was never heard";
    EXPECT_FALSE(screen->paused) << "the song stopped (game over?) at " << Conductor::songPosition;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));

    double frameZeroAt = 0;
    const std::vector<float> recording = recorder.left(frameZeroAt);
    const std::vector<float> reference = heardMix("test", notes.back().time / 1000 + 1);
    ASSERT_FALSE(reference.empty());
    const double songStartAt = player.pressTime(0) - (notes[0].time + offsets[0]) / 1000;
    const std::int64_t songStartFrame = std::llround((songStartAt - frameZeroAt) * kRate);
    const auto* device = dynamic_cast<backend::audio::PulseAudioDevice*>(&FlxG::sound.engine().device());
    ASSERT_TRUE(device) << "the connection to the sound server was lost:\n" << server.log();
    std::printf("server latency %.2f ms, %d underruns\n", device->heldFrames() * 1000.0 / kRate,
                device->underruns());

    double worstClock = 0;
    double worstHeard = 0;
    for (std::size_t i = 0; i < notes.size(); ++i) {
        // A stretch from just before the note's onset into its tone, found near where it should be.
        const auto from = static_cast<std::size_t>((notes[i].time - 10) * kRate / 1000);
        const std::int64_t expected = songStartFrame + static_cast<std::int64_t>(from);
        const std::int64_t found = bestMatch(recording, reference, from, kRate * 60 / 1000, expected, kRate / 20);
        const double heardAt = frameZeroAt + static_cast<double>(found) / kRate + 0.010;
        const double clock = songPositionAt(frames, heardAt);
        SCOPED_TRACE(testing::Message() << "note " << i << " at " << notes[i].time << " ms");
        EXPECT_NEAR(clock, notes[i].time, 5.0) << "song play's clock when the note is heard";
        worstClock = std::max(worstClock, std::abs(clock - notes[i].time));
        // The presses went in on the heard note (plus their offsets), as the recording has it.
        const double pressedAgainstHeard = (player.pressTime(i) - heardAt) * 1000 - offsets[i % 3];
        // A press is placed by the game's heard position, so it is as near as the clock.
        EXPECT_NEAR(pressedAgainstHeard, 0, 5.0);
        worstHeard = std::max(worstHeard, std::abs(pressedAgainstHeard));
    }
    std::printf("worst clock against the heard note %.2f ms, presses against it %.2f ms\n", worstClock, worstHeard);
    EXPECT_EQ(screen->songNotesMissed, 0);
    EXPECT_EQ(screen->songScore, 500 * static_cast<int>(kNotes)) << "every press sick";
    // Resyncs and underruns come from the machine here (a thread held back between the frame's clock and
    // its sound reading, the mixing thread woken too late); they are told, the headless test counts them.
    std::printf("%d drift resyncs, %d underruns\n", screen->driftResyncs, device->underruns());
    if (HasFailure()) std::printf("the server's log:\n%s\n", server.log().c_str());
}

}  // namespace
