/*
 * Turns a move and a pose number into the lean, squash, arm angles and face of a figure; nothing
 * is drawn here. poseFor first maps the pose number to a progress t from 0 to 1, then fills a Pose
 * itself or calls a helper. Misses are built by altering the matching sung pose, and the hair
 * moves start from swayPose's rest frame. Fields that a move leaves alone keep Pose's defaults.
 */
#include "visual/Poses.h"

#include <algorithm>
#include <cmath>

namespace assetgen::visual {

namespace {

// The first pose gives 0 and the last 1, so four poses give 0, 1/3, 2/3 and 1. A single pose gives
// 0 and avoids dividing by zero.
double progress(int pose, int poses) {
    return poses <= 1 ? 0.0 : double(pose) / (poses - 1);
}
// Eases in and out: 0 and 1 stay put and the slope is zero at both, while 0.25 becomes about 0.16.
double smooth(double t) {
    return t * t * (3 - 2 * t);
}
double shake(int pose) {
    return (pose % 2 == 0 ? 1.0 : -1.0);
}

// side must be -1 or 1, as it gives both the direction and the arm that reaches. The pose starts
// strongest and relaxes: the lean falls from 0.16 to 0.104 and the arm from 99 to 85.5 degrees.
Pose singSideways(int side, double t) {
    Pose p;
    double settle = 1 - 0.35 * t;
    // Leaning about the feet keeps them where the game expects them.
    p.lean = 0.16 * side * settle;
    p.lookX = side;
    p.mouth = 0.95 - 0.4 * t;
    p.headTilt = 0.12 * side * settle;
    double reach = side * (M_PI / 2) * (1.1 - 0.15 * t);
    if (side < 0) {
        p.armLeft = reach;
        p.armRight = 0.35;
    } else {
        p.armRight = reach;
        p.armLeft = -0.35;
    }
    return p;
}

Pose singUp(double t, int facing) {
    Pose p;
    p.stretch = 1 - 0.4 * t;
    p.lookY = -1;
    p.headTilt = -0.08 * (facing == 0 ? 1 : facing);
    p.mouth = 1.0 - 0.4 * t;
    double raise = M_PI * (0.97 - 0.1 * t);
    // A facing of 0 takes the else branch and raises the left arm, though the head tilt above
    // treats it as 1.
    if (facing > 0) {
        p.armRight = raise;
        p.armLeft = -0.5;
    } else {
        p.armLeft = -raise;
        p.armRight = 0.5;
    }
    return p;
}

Pose singDown(double t) {
    Pose p;
    p.squash = 0.6 * (1 - 0.35 * t);
    p.lookY = 1;
    p.mouth = 0.85 - 0.3 * t;
    p.armLeft = -0.75;
    p.armRight = 0.75;
    p.elbowLeft = -0.6;
    p.elbowRight = -0.6;
    return p;
}

// Works on its own copy of the sung pose, keeping its arms, squash and look. A miss to the left
// shifts right by 0.03 and trembles by 0.012, giving dx 0.042 and 0.018 in turn; with side 0 only
// the tremble is left.
Pose missOf(Pose p, int side, int pose) {
    p.lean *= 0.5;
    p.grey = 1;
    p.eyesShut = true;
    p.mouth = -0.6;
    p.dx = p.dx * 0.5 - 0.03 * side + 0.012 * shake(pose);
    p.headTilt = -0.12 * (side == 0 ? 1 : side);
    return p;
}

Pose lyingDown(int facing, double t) {
    Pose p;
    int fallSide = facing == 0 ? 1 : -facing;  // falls backwards
    double e = smooth(t);
    p.fall = fallSide * 1.45 * e;
    p.dx = -fallSide * 0.44 * e;  // keeps the body lying in the middle of the frame
    p.dy = -0.17 * e;             // and on the floor: the turn about the feet would sink its front side
    p.squash = 0.25 * e;
    p.drain = t;
    // The eyes are wide up to a quarter of the fall and shut from then on. The two tests are
    // complementary, so both are never set.
    p.eyesShut = t > 0.25;
    p.wideEyes = t <= 0.25;
    p.mouth = t < 0.5 ? 0.8 : -0.3;
    p.armLeft = -2.4 * (1 - e) - 0.4 * e;
    p.armRight = 2.4 * (1 - e) + 0.4 * e;
    return p;
}

}  // namespace

Pose swayPose(int frame, double hairBlow) {
    Pose p;
    p.hairBlow = hairBlow;
    if (frame >= 30) return p;
    int side = frame < 15 ? -1 : 1;
    // Dividing by 14 makes a half's first and last frames 0 and 1, where the sine is zero. The
    // body is upright wherever the sides change, and leans furthest at frames 7 and 22.
    double u = (frame % 15) / 14.0;
    double amount = std::sin(M_PI * u);
    p.lean = 0.09 * side * amount;
    p.dx = 0.035 * side * amount;
    p.squash = 0.12 * amount;
    p.headTilt = 0.14 * side * amount;
    // The hair swings against the body and later: it stays still until u passes 0.15 and peaks at
    // 0.65, near frame 9 of the half, where the body peaks at 7.
    p.hairSwing = -side * std::sin(M_PI * std::clamp(u - 0.15, 0.0, 1.0));
    p.lookX = side * amount;
    p.armLeft = -0.4 - 0.5 * amount * (side < 0 ? 1.6 : 0.4);
    p.armRight = 0.4 + 0.5 * amount * (side > 0 ? 1.6 : 0.4);
    p.elbowLeft = -0.4 * amount;
    p.elbowRight = -0.4 * amount;
    p.mouth = 0.0;
    return p;
}

Pose poseFor(Move move, int pose, int poses, int facing) {
    double t = progress(pose, poses);
    int side = facing == 0 ? 1 : facing;
    switch (move) {
        case Move::Idle: {
            Pose p;
            // The bob is zero at the first and last pose, so the idle loop joins up. Four poses
            // give 0, 0.87, 0.87 and 0.
            double bob = std::sin(M_PI * t);
            p.squash = 0.14 * bob;
            p.dy = 0.0;
            p.armLeft = -0.25 - 0.15 * bob;
            p.armRight = 0.25 + 0.15 * bob;
            p.headTilt = 0.05 * side * bob;
            return p;
        }
        case Move::SingLeft:
            return singSideways(-1, t);
        case Move::SingRight:
            return singSideways(1, t);
        case Move::SingUp:
            return singUp(t, facing);
        case Move::SingDown:
            return singDown(t);
        case Move::MissLeft:
            return missOf(singSideways(-1, t), -1, pose);
        case Move::MissRight:
            return missOf(singSideways(1, t), 1, pose);
        case Move::MissUp:
            return missOf(singUp(t, facing), 0, pose);
        case Move::MissDown:
            return missOf(singDown(t), 0, pose);
        case Move::Hey: {
            Pose p;
            p.thumbsUp = true;
            p.happyEyes = true;
            p.mouth = 0.55;
            p.dy = -0.04 * std::sin(M_PI * t);
            if (side > 0) {
                p.armRight = 2.3 - 0.2 * t;
                p.elbowRight = 0.5;
            } else {
                p.armLeft = -2.3 + 0.2 * t;
                p.elbowLeft = 0.5;
            }
            return p;
        }
        case Move::Dies:
            return lyingDown(facing, t);
        case Move::DeadLoop: {
            // Starts from the last pose of Dies, so the body does not jump when the loop takes
            // over.
            Pose p = lyingDown(facing, 1.0);
            p.drain = 0.8;
            // Divides by poses, not poses - 1, so the last pose leads on to the first. Four poses
            // give 0.25, 0.30, 0.25 and 0.20.
            p.squash = 0.25 + 0.05 * std::sin(2 * M_PI * pose / std::max(1, poses));
            return p;
        }
        case Move::DeadConfirm: {
            Pose p;
            p.glow = 1 - 0.7 * t;
            // The hop is over at t 0.625, where the product reaches 1; the min holds it there, so
            // the figure stays down while the glow goes on fading.
            p.dy = -0.09 * std::sin(M_PI * std::min(1.0, t * 1.6));
            p.armLeft = -2.7;
            p.armRight = 2.7;
            p.happyEyes = true;
            p.mouth = 0.7;
            return p;
        }
        case Move::Hit: {
            Pose p;
            p.lean = -side * 0.28 * (1 - 0.4 * t);
            p.dx = -side * 0.05 * (1 - 0.4 * t);
            p.eyesShut = true;
            p.mouth = 0.5;
            p.armLeft = side * 1.3 - 0.3;
            p.armRight = side * 1.3 + 0.3;
            return p;
        }
        case Move::Scared: {
            Pose p;
            p.dx = 0.015 * shake(pose);
            p.squash = 0.18;
            p.wideEyes = true;
            p.mouth = 0.3;
            p.armLeft = -2.2;
            p.armRight = 2.2;
            p.elbowLeft = 1.2;
            p.elbowRight = 1.2;
            return p;
        }
        case Move::Cheer: {
            Pose p;
            double hop = std::sin(M_PI * t);
            p.dy = -0.06 * hop;
            p.armLeft = -2.6 - 0.2 * hop;
            p.armRight = 2.6 + 0.2 * hop;
            p.mouth = 1.0;
            p.happyEyes = true;
            return p;
        }
        case Move::Sad: {
            Pose p;
            p.squash = 0.12;
            p.lookY = 1;
            p.eyesShut = true;
            // In the first half tears show on even poses only, after that on all of them.
            p.tears = pose % 2 == 0 || t > 0.5;
            p.mouth = -0.7;
            p.headTilt = 0.12 * std::sin(M_PI * t);
            p.armLeft = -0.08;
            p.armRight = 0.08;
            p.dy = 0.01 * shake(pose);
            return p;
        }
        case Move::SwayDance:
            // Spreads the poses over the 31 frames of the sway: four poses take frames 0, 7, 15
            // and 23. The result stays at 30 or below while pose is less than poses.
            return swayPose(pose * 31 / std::max(1, poses), 0);
        case Move::HairBlow: {
            Pose p = swayPose(30, 0.85 + 0.15 * shake(pose));
            p.lookX = -0.5;
            p.squash = 0.04 * (pose % 2);
            return p;
        }
        case Move::HairFall: {
            // The hair strength runs from 1, the peak of HairBlow, down to 0.
            Pose p = swayPose(30, 1 - smooth(t));
            p.squash = 0.1 * std::sin(M_PI * t);
            return p;
        }
        case Move::StepDance: {
            Pose p;
            int stepSide = t < 0.5 ? -1 : 1;
            // Each half of t holds one full step, out and back, with u reaching 1 at t 0.25 and
            // 0.75. The comparisons below count as 0 or 1, so only the arm on the stepping side
            // lifts.
            double u = std::sin(M_PI * std::fmod(t * 2, 1.0));
            p.dx = 0.06 * stepSide * u;
            p.lean = 0.08 * stepSide * u;
            p.squash = 0.12 * (1 - u);
            p.armLeft = -0.6 - 0.8 * u * (stepSide < 0);
            p.armRight = 0.6 + 0.8 * u * (stepSide > 0);
            p.lookX = stepSide;
            return p;
        }
        case Move::Float: {
            Pose p;
            p.dy = -0.03 * std::sin(2 * M_PI * t);
            p.armLeft = -0.6 - 0.2 * std::sin(2 * M_PI * t);
            p.armRight = 0.6 + 0.2 * std::sin(2 * M_PI * t);
            p.glow = 0.25 * (pose % 2);
            return p;
        }
    }
    // Reached by a move that has no case above, which then gets the default pose.
    return {};
}

}  // namespace assetgen::visual
