#include "flixel/tweens/FlxEase.h"

#include <cmath>
#include <numbers>

namespace flixel::tweens {

namespace {

constexpr double pi = std::numbers::pi;
constexpr double backOvershoot = 1.70158;
constexpr double backInOutOvershoot = backOvershoot * 1.525;

double smoothStep(double t) {
    return t * t * (3 - 2 * t);
}
double smootherStep(double t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

}  // namespace

double FlxEase::linear(double t) {
    return t;
}

double FlxEase::quadIn(double t) {
    return t * t;
}
double FlxEase::quadOut(double t) {
    return 1 - (1 - t) * (1 - t);
}
double FlxEase::quadInOut(double t) {
    return t <= 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
}

double FlxEase::cubeIn(double t) {
    return t * t * t;
}
double FlxEase::cubeOut(double t) {
    return 1 - std::pow(1 - t, 3);
}
double FlxEase::cubeInOut(double t) {
    return t <= 0.5 ? 4 * t * t * t : 1 - 4 * std::pow(1 - t, 3);
}

double FlxEase::quartIn(double t) {
    return std::pow(t, 4);
}
double FlxEase::quartOut(double t) {
    return 1 - std::pow(1 - t, 4);
}
double FlxEase::quartInOut(double t) {
    return t <= 0.5 ? 8 * std::pow(t, 4) : 1 - 8 * std::pow(1 - t, 4);
}

double FlxEase::quintIn(double t) {
    return std::pow(t, 5);
}
double FlxEase::quintOut(double t) {
    return 1 - std::pow(1 - t, 5);
}
double FlxEase::quintInOut(double t) {
    return t <= 0.5 ? 16 * std::pow(t, 5) : 1 - 16 * std::pow(1 - t, 5);
}

// The In and Out halves of the smooth steps are the halves of the symmetric curve, stretched to [0, 1].
double FlxEase::smoothStepIn(double t) {
    return 2 * smoothStep(t / 2);
}
double FlxEase::smoothStepOut(double t) {
    return 2 * smoothStep(t / 2 + 0.5) - 1;
}
double FlxEase::smoothStepInOut(double t) {
    return smoothStep(t);
}

double FlxEase::smootherStepIn(double t) {
    return 2 * smootherStep(t / 2);
}
double FlxEase::smootherStepOut(double t) {
    return 2 * smootherStep(t / 2 + 0.5) - 1;
}
double FlxEase::smootherStepInOut(double t) {
    return smootherStep(t);
}

double FlxEase::sineIn(double t) {
    return 1 - std::cos(t * pi / 2);
}
double FlxEase::sineOut(double t) {
    return std::sin(t * pi / 2);
}
double FlxEase::sineInOut(double t) {
    return (1 - std::cos(pi * t)) / 2;
}

double FlxEase::bounceOut(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double FlxEase::bounceIn(double t) {
    return 1 - bounceOut(1 - t);
}
double FlxEase::bounceInOut(double t) {
    return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2;
}

double FlxEase::circIn(double t) {
    return 1 - std::sqrt(1 - t * t);
}
double FlxEase::circOut(double t) {
    return std::sqrt(1 - (t - 1) * (t - 1));
}
double FlxEase::circInOut(double t) {
    return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(2 - 2 * t, 2)) + 1) / 2;
}

double FlxEase::expoIn(double t) {
    return t <= 0 ? 0 : std::pow(2, 10 * t - 10);
}
double FlxEase::expoOut(double t) {
    return t >= 1 ? 1 : 1 - std::pow(2, -10 * t);
}
double FlxEase::expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, 10 - 20 * t)) / 2;
}

double FlxEase::backIn(double t) {
    return (backOvershoot + 1) * t * t * t - backOvershoot * t * t;
}
double FlxEase::backOut(double t) {
    const double u = t - 1;
    return 1 + (backOvershoot + 1) * u * u * u + backOvershoot * u * u;
}
double FlxEase::backInOut(double t) {
    constexpr double c = backInOutOvershoot;
    if (t < 0.5) return std::pow(2 * t, 2) * ((c + 1) * 2 * t - c) / 2;
    return (std::pow(2 * t - 2, 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
}

double FlxEase::elasticIn(double t) {
    constexpr double c = 2 * pi / 3;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * c);
}
double FlxEase::elasticOut(double t) {
    constexpr double c = 2 * pi / 3;
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * c) + 1;
}
double FlxEase::elasticInOut(double t) {
    constexpr double c = 2 * pi / 4.5;
    if (t < 0.5) return -std::pow(2, 20 * t - 10) * std::sin((20 * t - 11.125) * c) / 2;
    return std::pow(2, 10 - 20 * t) * std::sin((20 * t - 11.125) * c) / 2 + 1;
}

}  // namespace flixel::tweens
