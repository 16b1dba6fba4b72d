/*
 * The label is read back from the save, so the flip comes first.
 */
#include "Options/DownscrollOption.h"

bool DownscrollOption::press() {
    toggleSaveFlag("downscroll");
    display = updateDisplay();
    return true;
}

std::string DownscrollOption::updateDisplay() {
    return saveFlag("downscroll") ? "Downscroll" : "Upscroll";
}
