/*
 * Plays the mixer through a PulseAudio server, with libpulse's threaded main loop as the mixing
 * thread. open() connects the context and creates the clock, then start() hands over the mixer and
 * connects the stream. From there each write request reads the server's latency, feeds it to the
 * clock and renders the asked frames straight into memory the server lends. Callbacks run with the
 * loop locked, and start() takes the same lock to set mixer_ and stream_. What other threads read
 * (lost_, held_, underruns_) is atomic.
 */
#include "backend/audio/PulseAudioDevice.h"

#include <algorithm>
#include <string>

#include "backend/audio/AudioFormat.h"
#include "backend/audio/Mixer.h"
#include "haxe/Log.h"

namespace backend::audio {

namespace {

// Interleaved stereo float: 4 bytes * 2 channels = 8 bytes a frame.
constexpr std::size_t kFrameBytes = sizeof(float) * kChannels;
// The server is asked to keep four blocks queued (about 43 ms at 48 kHz), refilled 512 frames at a time:
// room for a mixing thread woken late on a busy machine. What it holds counts as not yet heard, so the
// judge is not moved by it.
constexpr std::uint32_t kTargetFrames = 4 * kMaxBlockFrames;

const pa_sample_spec kFormat = {PA_SAMPLE_FLOAT32NE, kPreferredRate, kChannels};

// True on failure as well as on success, so a wait for it cannot hang on a server that refuses;
// the caller then checks which of the two it was.
bool contextSettled(pa_context* context) {
    const pa_context_state_t state = pa_context_get_state(context);
    return state == PA_CONTEXT_READY || !PA_CONTEXT_IS_GOOD(state);
}

bool streamSettled(pa_stream* stream) {
    const pa_stream_state_t state = pa_stream_get_state(stream);
    return state == PA_STREAM_READY || !PA_STREAM_IS_GOOD(state);
}

}  // namespace

std::unique_ptr<PulseAudioDevice> PulseAudioDevice::open() {
    std::unique_ptr<PulseAudioDevice> self(new PulseAudioDevice());
    // Dropping `self` here runs the destructor, which frees whatever connect() had made before it
    // failed.
    if (!self->connect()) return nullptr;
    // Has to exist before start(): write() and heardFrame() use it without a check.
    self->clock_.emplace(kPreferredRate, static_cast<int>(kTargetFrames));
    return self;
}

bool PulseAudioDevice::connect() {
    loop_ = pa_threaded_mainloop_new();
    if (!loop_) return false;
    context_ = pa_context_new(pa_threaded_mainloop_get_api(loop_), "Corvanta");
    if (!context_) return false;
    pa_context_set_state_callback(context_, &PulseAudioDevice::onContextState, this);
    // Locked before the loop's thread starts, so no state change can slip in between the check
    // below and the wait, which gives up the lock while it sleeps.
    pa_threaded_mainloop_lock(loop_);
    bool ready = pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) >= 0 &&
                 pa_threaded_mainloop_start(loop_) >= 0;
    if (ready) {
        while (!contextSettled(context_)) pa_threaded_mainloop_wait(loop_);
        ready = pa_context_get_state(context_) == PA_CONTEXT_READY;
    }
    if (!ready) TRACE(std::string("No sound server: ") + pa_strerror(pa_context_errno(context_)));
    pa_threaded_mainloop_unlock(loop_);
    return ready;
}

// Releases in reverse order of creation: stream, context, loop. A connect() that failed halfway
// ends here too, hence the null checks. The loop must not be locked by the caller, as stopping it
// joins its thread.
PulseAudioDevice::~PulseAudioDevice() {
    if (!loop_) return;
    pa_threaded_mainloop_stop(loop_);  // no callback runs past this point
    if (stream_) {
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
    }
    if (context_) {
        pa_context_disconnect(context_);
        pa_context_unref(context_);
    }
    pa_threaded_mainloop_free(loop_);
}

int PulseAudioDevice::sampleRate() const {
    return kPreferredRate;
}

// Returns once the stream is ready or refused; a refusal shows only through lost(). The mixer is
// set first because write requests can already arrive while connectStream() waits.
void PulseAudioDevice::start(Mixer& mixer) {
    pa_threaded_mainloop_lock(loop_);
    mixer_ = &mixer;
    if (!connectStream()) {
        TRACE(std::string("The sound server refused a stream: ") + pa_strerror(pa_context_errno(context_)));
        lost_.store(true, std::memory_order_release);
    }
    pa_threaded_mainloop_unlock(loop_);
}

// With the loop locked.
bool PulseAudioDevice::connectStream() {
    stream_ = pa_stream_new(context_, "Corvanta", &kFormat, nullptr);
    if (!stream_) return false;
    // Callbacks go in before the stream connects, so that no state change or first write request
    // is missed.
    pa_stream_set_state_callback(stream_, &PulseAudioDevice::onStreamState, this);
    pa_stream_set_write_callback(stream_, &PulseAudioDevice::onWritable, this);
    pa_stream_set_underflow_callback(stream_, &PulseAudioDevice::onUnderflow, this);
    pa_buffer_attr attributes{};
    // -1 leaves a field to the server's default; fragsize matters only to recording streams.
    attributes.maxlength = static_cast<std::uint32_t>(-1);
    // In bytes: 2048 frames * 8 = 16384. With PA_STREAM_ADJUST_LATENCY the server aims for this as
    // the whole latency, its sink included.
    attributes.tlength = kTargetFrames * kFrameBytes;
    attributes.prebuf = static_cast<std::uint32_t>(-1);
    attributes.minreq = kMaxBlockFrames * kFrameBytes;
    attributes.fragsize = static_cast<std::uint32_t>(-1);
    // Timing updates come on their own and are carried forward between them, so a latency read in a
    // write request is current.
    const auto flags = static_cast<pa_stream_flags_t>(PA_STREAM_ADJUST_LATENCY | PA_STREAM_INTERPOLATE_TIMING |
                                                      PA_STREAM_AUTO_TIMING_UPDATE);
    if (pa_stream_connect_playback(stream_, nullptr, &attributes, flags, nullptr, nullptr) < 0) return false;
    while (!streamSettled(stream_)) pa_threaded_mainloop_wait(loop_);
    return pa_stream_get_state(stream_) == PA_STREAM_READY;
}

// Runs on the loop's thread. Besides waking connect(), it catches a server that goes away later;
// lost_ is never set back.
void PulseAudioDevice::onContextState(pa_context* context, void* self) {
    auto& device = *static_cast<PulseAudioDevice*>(self);
    if (!PA_CONTEXT_IS_GOOD(pa_context_get_state(context))) device.lost_.store(true, std::memory_order_release);
    pa_threaded_mainloop_signal(device.loop_, 0);
}

void PulseAudioDevice::onStreamState(pa_stream* stream, void* self) {
    auto& device = *static_cast<PulseAudioDevice*>(self);
    if (!PA_STREAM_IS_GOOD(pa_stream_get_state(stream))) device.lost_.store(true, std::memory_order_release);
    pa_threaded_mainloop_signal(device.loop_, 0);
}

void PulseAudioDevice::onWritable(pa_stream*, std::size_t bytes, void* self) {
    static_cast<PulseAudioDevice*>(self)->write(bytes);
}

// Relaxed is enough: the count guards no other data.
void PulseAudioDevice::onUnderflow(pa_stream*, void* self) {
    static_cast<PulseAudioDevice*>(self)->underruns_.fetch_add(1, std::memory_order_relaxed);
}

// What the server still holds ahead of the listener: its queue and the sink's latency. Before its first
// timing report, the queue it asked to keep full.
double PulseAudioDevice::serverHeldFrames(std::size_t askedFrames) {
    pa_usec_t latency = 0;
    int negative = 0;
    // Fails while there is no timing data yet. If the server asks for 512 frames, 2048 - 512 =
    // 1536 are taken as still queued.
    if (pa_stream_get_latency(stream_, &latency, &negative) < 0)
        return static_cast<double>(kTargetFrames) - static_cast<double>(askedFrames);
    // Microseconds to frames: 20000 us * 48000 / 1e6 = 960.
    const double frames = static_cast<double>(latency) * kPreferredRate / 1e6;
    // libpulse gives the size and the sign of the latency apart.
    return negative ? -frames : frames;
}

// The connection's thread, with the loop locked: the server wants `bytes` more.
void PulseAudioDevice::write(std::size_t bytes) {
    if (!mixer_) return;
    const std::size_t asked = bytes / kFrameBytes;
    const double held = serverHeldFrames(asked);
    held_.store(held, std::memory_order_relaxed);
    // Before any render() below, because the clock needs the count of frames rendered ahead of
    // this request.
    clock_->onCallback(mixer_->renderedFrames(), static_cast<std::int64_t>(asked), OutputClock::monotonicNow(),
                       held);
    std::size_t left = asked;
    while (left > 0) {
        void* data = nullptr;
        // In and out: the server may lend less than is asked for, and the outer loop then comes
        // back for the rest.
        std::size_t size = left * kFrameBytes;
        if (pa_stream_begin_write(stream_, &data, &size) < 0 || !data) return;
        const std::size_t frames = std::min(left, size / kFrameBytes);
        if (frames == 0) {
            // A begun write must be either committed or cancelled.
            pa_stream_cancel_write(stream_);
            return;
        }
        auto* out = static_cast<float*>(data);
        for (std::size_t done = 0; done < frames;) {
            // The mixer gets at most kMaxBlockFrames at a time: 1200 frames go as 512, 512 and
            // 176.
            const int block = static_cast<int>(std::min<std::size_t>(frames - done, kMaxBlockFrames));
            mixer_->render(out + done * kChannels, block);
            done += static_cast<std::size_t>(block);
        }
        // Commits the lent memory, so there is no free callback to pass.
        if (pa_stream_write(stream_, data, frames * kFrameBytes, nullptr, 0, PA_SEEK_RELATIVE) < 0) return;
        left -= frames;
    }
}

// Needs no loop lock: the clock hands its estimate across threads through a Seqlock.
double PulseAudioDevice::heardFrame() {
    return clock_->heardFrame(OutputClock::monotonicNow());
}

}  // namespace backend::audio
