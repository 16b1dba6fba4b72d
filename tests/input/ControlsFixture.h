// A headless engine and a way to read which of a player's control properties are true.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "Controls.h"
#include "PlayerSettings.h"
#include "headless/HeadlessHost.h"

// The names of the properties that read true, in field order, space-separated.
inline std::string trueProperties(Controls& controls) {
    using Getter = bool (Controls::*)();
    static const std::vector<std::pair<const char*, Getter>> properties = {
        {"UP", &Controls::UP},           {"LEFT", &Controls::LEFT},       {"RIGHT", &Controls::RIGHT},
        {"DOWN", &Controls::DOWN},       {"UP_P", &Controls::UP_P},       {"LEFT_P", &Controls::LEFT_P},
        {"RIGHT_P", &Controls::RIGHT_P}, {"DOWN_P", &Controls::DOWN_P},   {"UP_R", &Controls::UP_R},
        {"LEFT_R", &Controls::LEFT_R},   {"RIGHT_R", &Controls::RIGHT_R}, {"DOWN_R", &Controls::DOWN_R},
        {"ACCEPT", &Controls::ACCEPT},   {"BACK", &Controls::BACK},       {"PAUSE", &Controls::PAUSE},
        {"RESET", &Controls::RESET},     {"CHEAT", &Controls::CHEAT},
    };
    std::string names;
    for (const auto& [name, getter] : properties)
        if ((controls.*getter)()) names += (names.empty() ? "" : " ") + std::string(name);
    return names;
}

// Counts one action's inputs by device.
inline int countInputs(const Controls::Action& action, flixel::input::FlxInputDevice device) {
    int count = 0;
    for (const auto& input : action->inputs) count += input->device == device;
    return count;
}

// Pad inputs over every action of the set.
inline int padInputs(const Controls& controls) {
    int count = 0;
    for (const auto& action : controls.digitalActions)
        count += countInputs(action, flixel::input::FlxInputDevice::GAMEPAD);
    return count;
}

class ControlsTest : public ::testing::Test {
protected:
    void SetUp() override { PlayerSettings::reset(); }
    void TearDown() override { PlayerSettings::reset(); }

    headless::HeadlessHost host{nullptr};
};
