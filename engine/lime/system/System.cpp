/*
 * Keeps the command line in one process-wide list and lays its "--window-" options over a window
 * record. setArguments() has to run before parseArguments(), which otherwise finds an empty list.
 * Options are applied in order, so the last valid one for a name wins, and a refused one leaves
 * the record's value as it was.
 */
#include "lime/system/System.h"

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string_view>

#include "haxe/Log.h"

namespace lime::system {

namespace {

constexpr std::string_view kWindowPrefix = "--window-";

std::vector<std::string>& commandLine() {
    static std::vector<std::string> arguments;
    return arguments;
}

// from_chars accepts a leading minus but no plus sign or space, and reports a number too large for
// int as an error. Comparing `stop` with `end` refuses leftovers: "800px" stops at "p" and gives
// nothing.
std::optional<int> readWholeNumber(std::string_view text) {
    int value = 0;
    const auto* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

std::optional<bool> readFlag(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

bool isSizeOption(std::string_view name) {
    return name == "width" || name == "height";
}

bool isPositionOption(std::string_view name) {
    return name == "x" || name == "y";
}

bool isFlagOption(std::string_view name) {
    for (std::string_view flag :
         {"fullscreen", "maximized", "minimized", "borderless", "resizable", "hidden", "alwaysOnTop", "allowHighDPI"})
        if (name == flag) return true;
    return false;
}

void ignore(std::string_view argument, std::string_view why) {
    TRACE("window option ignored (" + std::string(why) + "): " + haxe::Log::sanitize(argument));
}

// Callers set values on the returned handle, so this relies on it sharing the record just stored
// in the window.
haxe::Dynamic contextOf(const haxe::Dynamic& window) {
    haxe::Dynamic context = window["context"];
    if (!context.isRecord()) {
        context = haxe::Dynamic::record();
        window.set("context", context);
    }
    return context;
}

void applyWindowOption(const haxe::Dynamic& window, std::string_view argument) {
    const std::string_view option = argument.substr(kWindowPrefix.size());
    const auto equals = option.find('=');
    if (equals == std::string_view::npos) return ignore(argument, "no value");
    // The split is at the first '=', so a title may contain more of them: "--window-title=a=b"
    // gives the name "title" and the value "a=b".
    const std::string name(option.substr(0, equals));
    const std::string_view value = option.substr(equals + 1);

    if (name == "title") {
        window.set(name, std::string(value));
        return;
    }
    if (name == "antialiasing") {
        const auto samples = readWholeNumber(value);
        if (!samples || *samples < 0) return ignore(argument, "not a whole number of 0 or more");
        contextOf(window).set(name, *samples);
        return;
    }
    if (isSizeOption(name) || isPositionOption(name)) {
        const auto number = readWholeNumber(value);
        if (!number) return ignore(argument, "not a whole number");
        // Only sizes must be above 0; a position may be negative, so "--window-x=-20" is kept
        // while "--window-width=0" is refused.
        if (isSizeOption(name) && *number <= 0) return ignore(argument, "not above 0");
        window.set(name, *number);
        return;
    }
    if (isFlagOption(name) || name == "vsync") {
        const auto flag = readFlag(value);
        if (!flag) return ignore(argument, "neither true nor false");
        if (name == "vsync") {
            contextOf(window).set(name, *flag);
        } else {
            window.set(name, *flag);
        }
        return;
    }
    ignore(argument, "unknown option");
}

}  // namespace

void System::setArguments(std::vector<std::string> arguments) {
    commandLine() = std::move(arguments);
}

const std::vector<std::string>& System::arguments() {
    return commandLine();
}

void System::parseArguments(const haxe::Dynamic& windowAttributes) {
    if (!windowAttributes.isRecord()) return;
    for (const auto& argument : commandLine())
        if (std::string_view(argument).starts_with(kWindowPrefix))
            applyWindowOption(windowAttributes, argument);
}

void System::exit(int code) {
    // _Exit runs no exit handlers or static destructors and need not flush open streams, so the
    // two standard streams are flushed by hand first.
    std::fflush(stdout);
    std::fflush(stderr);
    std::_Exit(code);
}

}  // namespace lime::system
