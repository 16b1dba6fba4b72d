/*
 * Flips the saved flag, then refreshes the label, which reads that flag back.
 */
#include "Options/SongPositionOption.h"

bool SongPositionOption::press() {
    toggleSaveFlag("songPosition");
    display = updateDisplay();
    return true;
}

std::string SongPositionOption::updateDisplay() {
    return "Song Position " + onOff(saveFlag("songPosition"));
}
