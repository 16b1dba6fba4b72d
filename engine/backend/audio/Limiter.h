// The master output's limiter: untouched below -1 dBFS, a smooth gain above it, never past full scale.
#pragma once

namespace backend::audio {

// Zero latency, so the output frame the clock counts is the frame the mixer made. Stereo-linked: one
// gain for both channels, so a loud side does not pull the image over. The gain follows the louder
// channel's peak, held for a short while and released slowly; what the attack has not caught yet goes
// through a soft knee that bends from the threshold towards full scale without ever reaching it.
class Limiter {
public:
    // Where the limiter starts to act: -1 dBFS.
    static constexpr float kThreshold = 0.891250938f;
    // Nothing comes out at or beyond this.
    static constexpr float kCeiling = 1.0f;
    // The limiter adds no delay: what the mixer renders as frame F is heard as frame F.
    static constexpr int delayFrames() { return 0; }

    explicit Limiter(int sampleRate);

    // Limits `frames` interleaved stereo frames in place. Below the threshold, with no gain reduction
    // left over, each sample comes out bit for bit as it went in. A sample that is not a number, or is
    // infinite, comes out as silence and leaves the gain alone.
    void process(float* samples, int frames);

    // The gain applied to the last frame; 1 when the limiter is at rest.
    float gain() const { return gain_; }

private:
    void limitFrame(float* frame);
    static float bend(float sample);

    float attack_;         // share of the way to a lower gain covered per frame
    float releaseFactor_;  // the held peak's decay per frame once the hold is over
    int holdFrames_;
    float level_ = 0;  // the peak the gain answers to
    int holdLeft_ = 0;
    float gain_ = 1;
};

}  // namespace backend::audio
