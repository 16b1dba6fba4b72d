/*
 * Flips the saved flag and passes the new value to the counter when a Main exists.
 */
#include "Options/FPSOption.h"

#include "Main.h"

bool FPSOption::press() {
    const bool shown = toggleSaveFlag("fps");
    if (const auto main = Main::current()) main->toggleFPS(shown);
    display = updateDisplay();
    return true;
}

std::string FPSOption::updateDisplay() {
    return "FPS Counter " + onOff(saveFlag("fps"));
}
