// One sound's place in the mixer: what it plays, where it is, and what it reports back.
#pragma once

#include <cstdint>

#include "backend/audio/PcmBuffer.h"
#include "backend/audio/Seqlock.h"
#include "backend/audio/StreamRing.h"

namespace backend::audio {

// A stretch of output over which a voice moves evenly: from output frame `outFrame` on, it is at
// `sourceFrame` + (frame - outFrame) * `step`. The mixer starts a new one whenever that changes.
struct Segment {
    double outFrame = 0;
    double sourceFrame = 0;
    double step = 0;          // 0 while still
    std::uint32_t loops = 0;  // wraps of a looped voice so far
    bool commanded = false;   // began with a command: it holds at once, even before it is heard
    bool ended = false;       // ran off the end, not looped
};

// The two latest segments, so that a change the mixer made ahead of the listener waits to be heard.
struct VoiceReport {
    Segment older;
    Segment newer;
};

// The main thread's wishes for a voice, committed with the rest of the step's.
struct VoiceUpdate {
    struct Voice* voice = nullptr;
    bool detach = false;
    bool playing = false;
    bool reposition = false;
    double position = 0;         // source frame, when repositioning
    StreamRing* ring = nullptr;  // a stream's ring starting near `position`
    // When repositioning: take this voice's place instead, as the mixer has it in the block the batch
    // is applied in (`position` only chose where the ring starts).
    const struct Voice* leader = nullptr;
    float gain = 1;
    bool looped = false;
};

struct Voice {
    Voice(const PcmBuffer* pcm, int sampleRate, std::int64_t frames)
        : pcm(pcm), sampleRate(sampleRate), frames(frames) {}

    // Fixed at creation.
    const PcmBuffer* pcm;  // null for a stream
    int sampleRate;
    std::int64_t frames;

    // Mixer thread only.
    bool attached = false;
    bool playing = false;
    bool looped = false;
    bool ended = false;
    bool stalled = false;
    double position = 0;
    double step = 1;
    StreamRing* ring = nullptr;
    std::int64_t ringOrigin = 0;  // ring index of source frame 0 in the current pass
    float gain = 1;
    float heardGain = 0;  // the gain the last block ended on; changes ramp over a block
    std::uint32_t loops = 0;
    Voice* next = nullptr;
    Segment latest;

    // Written by the mixer, read by the main thread.
    Seqlock<VoiceReport> report;
};

}  // namespace backend::audio
