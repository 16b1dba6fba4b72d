/*
 * Records the target's pose in update() and replays the records in draw() through one sprite,
 * ghost_, which is posed anew for each copy. Both sides share snapshots_, with the newest record
 * at the front, so an index tells how old a copy is.
 */
#include "flixel/addons/effects/FlxTrail.h"

namespace flixel::addons::effects {

FlxTrail::FlxTrail(std::shared_ptr<FlxSprite> target, std::shared_ptr<graphics::FlxGraphic> graphic,
                   int length, int delay, double alpha, double diff)
    : target(std::move(target)),
      length(length),
      delay(delay),
      trailAlpha(alpha),
      diff(diff),
      ghost_(std::make_shared<FlxSprite>()),
      ownGraphic_(graphic != nullptr) {
    // ownGraphic_ was already set from graphic above, before the pointer is moved away here.
    if (graphic) ghost_->loadGraphic(std::move(graphic));
}

void FlxTrail::resetTrail() {
    snapshots_.clear();
    counter_ = 0;
}

void FlxTrail::update(double elapsed) {
    FlxBasic::update(elapsed);
    if (!target || length <= 0) return;
    // With a delay of 3 the third, sixth and ninth updates record; a delay of 1 or less records on
    // every update.
    if (++counter_ < delay) return;
    counter_ = 0;
    snapshots_.push_front({target->x, target->y, target->frames(), target->frameIndex(), target->flipX,
                           target->flipY, target->offset, target->origin, target->scale, target->angle});
    while (snapshots_.size() > static_cast<std::size_t>(length)) snapshots_.pop_back();
}

void FlxTrail::draw() {
    if (!visible || !exists || destroyed() || !target) return;
    ghost_->cameras = cameras;
    ghost_->scrollFactor = target->scrollFactor;
    ghost_->antialiasing = target->antialiasing;
    // Oldest first, so the newest copy lies on top.
    for (std::size_t k = snapshots_.size(); k-- > 0;) {
        const Snapshot& shot = snapshots_[k];
        if (!ownGraphic_ && shot.frames) {
            if (ghost_->frames() != shot.frames) ghost_->setFrames(shot.frames);
            ghost_->showFrame(shot.frameIndex);
        }
        ghost_->x = shot.x;
        ghost_->y = shot.y;
        ghost_->flipX = shot.flipX;
        ghost_->flipY = shot.flipY;
        ghost_->offset = shot.offset;
        ghost_->origin = shot.origin;
        ghost_->scale = shot.scale;
        ghost_->angle = shot.angle;
        // At alpha 0.4 and diff 0.05 copy 0 gets 0.4, copy 7 gets 0.05 and copy 8 reaches 0, so it
        // is not drawn however long the trail is.
        ghost_->alpha = trailAlpha - static_cast<double>(k) * diff;
        if (ghost_->alpha > 0) ghost_->draw();
    }
}

void FlxTrail::destroy() {
    snapshots_.clear();
    target = nullptr;
    if (ghost_) ghost_->destroy();
    FlxBasic::destroy();
}

}  // namespace flixel::addons::effects
