/*
 * Toggles its save field before rebuilding the label that reads it.
 */
#include "Options/NPSDisplayOption.h"

bool NPSDisplayOption::press() {
    toggleSaveFlag("npsDisplay");
    display = updateDisplay();
    return true;
}

std::string NPSDisplayOption::updateDisplay() {
    return "NPS Display " + onOff(saveFlag("npsDisplay"));
}
