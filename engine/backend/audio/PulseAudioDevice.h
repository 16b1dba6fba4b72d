// The sound server through libpulse (PulseAudio, or PipeWire's pulse server): 48 kHz stereo float mixed
// on the connection's thread, with the server's own output latency counted in what is heard.
#pragma once

#include <pulse/pulseaudio.h>

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

#include "backend/audio/AudioDevice.h"
#include "backend/audio/OutputClock.h"

namespace backend::audio {

class PulseAudioDevice : public AudioDevice {
public:
    // Null, after one log line, when no server answers (a server is never started for us).
    static std::unique_ptr<PulseAudioDevice> open();
    ~PulseAudioDevice() override;
    PulseAudioDevice(const PulseAudioDevice&) = delete;
    PulseAudioDevice& operator=(const PulseAudioDevice&) = delete;

    int sampleRate() const override;
    void start(Mixer& mixer) override;
    void advance(double) override {}
    double heardFrame() override;
    bool lost() override { return lost_.load(std::memory_order_acquire); }

    // The server's latency as last read by the mixing thread: frames still held ahead of the listener.
    double heldFrames() const { return held_.load(std::memory_order_relaxed); }
    // Times the server ran dry (the mixing thread was late); what was heard stood still meanwhile.
    int underruns() const { return underruns_.load(std::memory_order_relaxed); }

private:
    PulseAudioDevice() = default;
    bool connect();
    bool connectStream();
    void waitUntilReady(bool (*settled)(PulseAudioDevice&));
    static void onContextState(pa_context* context, void* self);
    static void onStreamState(pa_stream* stream, void* self);
    static void onWritable(pa_stream* stream, std::size_t bytes, void* self);
    static void onUnderflow(pa_stream* stream, void* self);
    void write(std::size_t bytes);
    double serverHeldFrames(std::size_t askedFrames);

    pa_threaded_mainloop* loop_ = nullptr;
    pa_context* context_ = nullptr;
    pa_stream* stream_ = nullptr;
    Mixer* mixer_ = nullptr;
    std::optional<OutputClock> clock_;
    std::atomic<double> held_{0};
    std::atomic<bool> lost_{false};
    std::atomic<int> underruns_{0};
};

}  // namespace backend::audio
