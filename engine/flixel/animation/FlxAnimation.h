// One named animation: a list of frame indices played at a frame rate, looped or once.
#pragma once

#include <string>
#include <vector>

namespace flixel::animation {

class FlxAnimation {
public:
    FlxAnimation(std::string name, std::vector<int> frames, double frameRate = 30, bool looped = true,
                 bool flipX = false, bool flipY = false);

    std::string name;
    double frameRate;
    bool looped;
    bool flipX;
    bool flipY;
    bool reversed = false;
    bool paused = true;
    bool finished = true;

    const std::vector<int>& frames() const { return frames_; }
    // Replaces the index list; curFrame is clamped to the new length.
    void setFrames(std::vector<int> frames);
    int numFrames() const { return static_cast<int>(frames_.size()); }

    int curFrame() const { return curFrame_; }
    // Negative is ignored; past the end shows the last frame (and finishes a non-looped animation).
    void setCurFrame(int frame);
    // The index into the sprite's frames that is shown now (-1 when the list is empty).
    int frameIndex() const;

    // Starts at `frame` (clamped); a frame rate of 0 counts as finished at once.
    void play(bool reversed = false, int frame = 0);
    void stop();
    // Advances by elapsed; true when the shown frame changed.
    bool update(double elapsed);

private:
    int lastFrame() const { return numFrames() - 1; }

    std::vector<int> frames_;
    int curFrame_ = 0;
    double frameTimer_ = 0;
};

}  // namespace flixel::animation
