// Fading copies of a sprite where it was a few updates ago, drawn behind wherever the trail is added.
#pragma once

#include <deque>
#include <memory>

#include "flixel/FlxSprite.h"

namespace flixel::addons::effects {

class FlxTrail : public FlxBasic {
public:
    // Every `delay` updates a snapshot of the target is kept; up to `length` copies are drawn, the newest at
    // `alpha` and each older one `diff` fainter. A graphic, when given, is drawn in place of the target's
    // frames.
    FlxTrail(std::shared_ptr<FlxSprite> target, std::shared_ptr<graphics::FlxGraphic> graphic = nullptr,
             int length = 10, int delay = 3, double alpha = 0.4, double diff = 0.05);

    std::shared_ptr<FlxSprite> target;
    int length;
    int delay;
    double trailAlpha;
    double diff;

    std::size_t copies() const { return snapshots_.size(); }
    void resetTrail();

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

private:
    struct Snapshot {
        double x, y;
        std::shared_ptr<graphics::frames::FlxFramesCollection> frames;
        int frameIndex;
        bool flipX, flipY;
        math::FlxPoint offset, origin, scale;
        double angle;
    };

    std::deque<Snapshot> snapshots_;  // newest first
    int counter_ = 0;
    std::shared_ptr<FlxSprite> ghost_;
    bool ownGraphic_ = false;
};

}  // namespace flixel::addons::effects
