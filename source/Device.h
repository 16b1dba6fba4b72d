// The device a binding operation works on: the keyboard, or one pad by its id (-1: every pad).
#pragma once

class Device {
public:
    enum class Case { Keys = 0, Gamepad = 1 };

    static Device Keys() { return Device(Case::Keys, 0); }
    static Device Gamepad(int id) { return Device(Case::Gamepad, id); }

    Case kind() const { return kind_; }
    int index() const { return static_cast<int>(kind_); }
    // The pad id of Gamepad (0 for Keys).
    int gamepadId() const { return id_; }

    bool operator==(const Device& other) const = default;

private:
    Device(Case kind, int id) : kind_(kind), id_(id) {}
    Case kind_;
    int id_;
};
