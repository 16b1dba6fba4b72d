/*
 * Saves the flipped flag first, then rebinds the keys if controls were given; without them only
 * the flag and label change.
 */
#include "Options/DFJKOption.h"

#include "KeyboardScheme.h"

bool DFJKOption::press() {
    const bool dfjk = toggleSaveFlag("dfjk");
    if (controls)
        controls->setKeyboardScheme(dfjk ? KeyboardScheme::Solo() : KeyboardScheme::Duo(true), true);
    display = updateDisplay();
    return true;
}

std::string DFJKOption::updateDisplay() {
    return saveFlag("dfjk") ? "DFJK" : "WASD";
}
