// What each kind of character animation looks like, frame by frame.
#pragma once

#include "visual/Figure.h"

namespace assetgen::visual {

enum class Move {
    Idle,
    SingLeft,
    SingRight,
    SingUp,
    SingDown,
    MissLeft,
    MissRight,
    MissUp,
    MissDown,
    Hey,
    Dies,
    DeadLoop,
    DeadConfirm,
    Hit,
    Scared,
    Cheer,
    Sad,
    SwayDance,  // frames 0-14 sway left, 15-29 right, 30 back to the middle
    HairBlow,
    HairFall,
    StepDance,  // frames 0-7 step left, 8-14 step right
    Float,      // a ghost floating
};

// The pose of frame `pose` of `poses` distinct poses; `index` is the frame number for the dances.
// `facing` is the way the figure looks (-1 left, +1 right, 0 viewer).
Pose poseFor(Move move, int pose, int poses, int facing);
// The pose of one frame of a sway dance, by its frame number 0-30.
Pose swayPose(int frame, double hairBlow);

}  // namespace assetgen::visual
