#include "lime/system/EntryPoint.h"

#include <csignal>
#include <cstdlib>
#include <cstring>
#include <exception>

#include "backend/ErrorBox.h"
#include "backend/Process.h"
#include "haxe/Exception.h"

namespace lime::system {

namespace {

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value && std::strcmp(value, "0") != 0;
}

// The frame loop that heeded SIGINT and SIGTERM is gone (and SDL would only queue them as events the box
// never reads): while the box waits, a stop signal ends the process as it would any other.
void letStopSignalsEndTheProcess() {
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
}

}  // namespace

bool EntryPoint::displayAvailable() {
    if (isSet("CORVANTA_HEADLESS")) return false;
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"))
        if (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0) return false;
    return backend::desktopSessionPresent();
}

void EntryPoint::showErrorBox(const std::string& text) {
    if (!displayAvailable()) return;
    letStopSignalsEndTheProcess();
    backend::ErrorBox::show("Error", text);
}

int EntryPoint::run(const std::function<int()>& entry) {
    backend::prepareProcess();
    try {
        return entry();
    } catch (...) {
        const std::string text = haxe::Exception::textOf(std::current_exception());
        backend::writeStandardError(text + "\n");
        showErrorBox(text);
        return -1;
    }
}

}  // namespace lime::system
