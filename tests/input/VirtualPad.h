// A game controller made through SDL's virtual joystick driver: real device events with no hardware.
#pragma once

#include <SDL2/SDL.h>

#include "headless/HeadlessHost.h"

class VirtualPad {
public:
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Corvanta test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return;
        joystick_ = SDL_JoystickOpen(index);
        if (joystick_) instance_ = SDL_JoystickInstanceID(joystick_);
    }
    ~VirtualPad() { unplug(); }
    VirtualPad(const VirtualPad&) = delete;
    VirtualPad& operator=(const VirtualPad&) = delete;

    bool ok() const { return joystick_ != nullptr; }
    void button(SDL_GameControllerButton which, bool down) {
        if (joystick_) SDL_JoystickSetVirtualButton(joystick_, which, down ? 1 : 0);
    }
    void axis(SDL_GameControllerAxis which, Sint16 value) {
        if (joystick_) SDL_JoystickSetVirtualAxis(joystick_, which, value);
    }
    // Detached from SDL: the game sees the pad go away.
    void unplug() {
        if (!joystick_) return;
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == instance_) {
                SDL_JoystickDetachVirtual(i);
                break;
            }
        SDL_JoystickClose(joystick_);
        joystick_ = nullptr;
    }

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID instance_ = -1;
};

// A host whose events come from SDL itself (the offscreen driver); null video has no SDL events.
inline headless::HostOptions sdlEvents() {
    headless::HostOptions options;
    options.wantGL = true;
    options.width = 320;
    options.height = 180;
    return options;
}

inline bool hasSdlEvents(headless::HeadlessHost& host) {
    return std::string(host.app().video().kind()) == "offscreen";
}
