/*
 * Flips the flag in the save and refreshes the label to match.
 */
#include "Options/EtternaModeOption.h"

bool EtternaModeOption::press() {
    toggleSaveFlag("etternaMode");
    display = updateDisplay();
    return true;
}

std::string EtternaModeOption::updateDisplay() {
    return "Etterna Mode " + onOff(saveFlag("etternaMode"));
}
