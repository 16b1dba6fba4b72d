/*
 * Flips the saved flag, then rebuilds the label from the new value.
 */
#include "Options/AccuracyOption.h"

bool AccuracyOption::press() {
    toggleSaveFlag("accuracyDisplay");
    display = updateDisplay();
    return true;
}

std::string AccuracyOption::updateDisplay() {
    return "Accuracy " + onOff(saveFlag("accuracyDisplay"));
}
