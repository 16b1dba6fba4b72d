/*
 * Turns a loosely typed window record into typed backend settings and opens the application loop
 * with them. createWindow passes the metadata names to the save system, converts the record and
 * keeps the loop that exec later runs. Null fields leave defaults in place, and several unusable
 * values are traced and replaced. A file-level pointer tracks the newest application object.
 */
#include "openfl/display/Application.h"

#include <optional>
#include <string_view>

#include "backend/VideoDevice.h"
#include "flixel/util/FlxSave.h"
#include "haxe/Log.h"

namespace openfl::display {

namespace {

Application* currentApplication = nullptr;

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;

std::optional<int> optionalInt(const haxe::Dynamic& value) {
    if (!value.isNumber()) return std::nullopt;
    return value.toInt();
}

// A null field leaves the target as it was, so the default already in the settings survives; an
// explicit false overrides it.
void readFlag(const haxe::Dynamic& record, std::string_view name, bool& into) {
    const haxe::Dynamic value = record[name];
    if (!value.isNull()) into = value.toBool();
}

// Null takes the fallback silently, while zero or a negative side is traced first: a width of -5
// gives 1280.
int sideOrDefault(const haxe::Dynamic& value, int fallback, std::string_view name) {
    if (value.isNull()) return fallback;
    const int side = value.toInt();
    if (side > 0) return side;
    TRACE("window " + std::string(name) + " " + haxe::Log::sanitize(value.toString()) + " is no size, " +
          std::to_string(fallback) + " used");
    return fallback;
}

// Unlike a side, a bad value here yields no number at all, so the caller leaves its setting alone;
// 0 is traced and ignored.
std::optional<double> positiveNumber(const haxe::Dynamic& value, std::string_view name) {
    if (value.isNull()) return std::nullopt;
    if (value.isNumber() && value.toFloat() > 0) return value.toFloat();
    TRACE("window " + std::string(name) + " " + haxe::Log::sanitize(value.toString()) + " ignored");
    return std::nullopt;
}

void readContext(const haxe::Dynamic& context, backend::WindowSettings& settings) {
    readFlag(context, "vsync", settings.vsync);
    readFlag(context, "depth", settings.depth);
    readFlag(context, "stencil", settings.stencil);
    readFlag(context, "hardware", settings.hardware);
    if (const auto samples = optionalInt(context["antialiasing"]); samples && *samples >= 0)
        settings.antialiasing = *samples;
    // The mask drops the top byte, so an int holding the bits 0xFF102030 is stored as 0x102030.
    if (const auto colour = optionalInt(context["background"]))
        settings.background = static_cast<std::uint32_t>(*colour) & 0xFFFFFF;
    if (const auto bits = optionalInt(context["colorDepth"])) {
        if (*bits == 16 || *bits == 24 || *bits == 32)
            settings.colorDepth = *bits;
        else
            TRACE("colour depth " + std::to_string(*bits) + " is none of 16, 24, 32; 32 used");
    }
    // The one renderer draws with OpenGL; a context of another kind cannot be had.
    const haxe::Dynamic type = context["type"];
    if (!type.isNull() && type.toString() != "opengl")
        TRACE("context type " + haxe::Log::sanitize(type.toString()) + " is not available; OpenGL used");
}

backend::WindowSettings settingsOf(const haxe::Dynamic& attributes) {
    backend::WindowSettings settings;
    if (!attributes["title"].isNull()) settings.title = attributes["title"].toString();
    settings.width = sideOrDefault(attributes["width"], kDefaultWidth, "width");
    settings.height = sideOrDefault(attributes["height"], kDefaultHeight, "height");
    settings.x = optionalInt(attributes["x"]);
    settings.y = optionalInt(attributes["y"]);
    readFlag(attributes, "fullscreen", settings.fullscreen);
    readFlag(attributes, "resizable", settings.resizable);
    readFlag(attributes, "borderless", settings.borderless);
    readFlag(attributes, "maximized", settings.maximized);
    readFlag(attributes, "minimized", settings.minimized);
    readFlag(attributes, "hidden", settings.hidden);
    readFlag(attributes, "alwaysOnTop", settings.alwaysOnTop);
    readFlag(attributes, "allowHighDPI", settings.allowHighDPI);
    if (const auto rate = positiveNumber(attributes["frameRate"], "frame rate")) settings.frameRate = rate;
    const haxe::Dynamic context = attributes["context"];
    if (context.isRecord()) readContext(context, settings);
    return settings;
}

}  // namespace

// Replacing a value in place keeps the entry at its first-written position, and each key appears
// once.
void ApplicationMeta::set(const std::string& key, const std::string& value) {
    for (auto& entry : entries_)
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    entries_.emplace_back(key, value);
}

// A missing key and a stored text "null" read the same here; has() tells them apart.
std::string ApplicationMeta::operator[](const std::string& key) const {
    for (const auto& entry : entries_)
        if (entry.first == key) return entry.second;
    return "null";
}

bool ApplicationMeta::has(const std::string& key) const {
    for (const auto& entry : entries_)
        if (entry.first == key) return true;
    return false;
}

Application::Application() {
    currentApplication = this;
}

Application::~Application() {
    // The preloader's display sits on the stage the loop owns: it goes first.
    preloader = nullptr;
    loop_ = nullptr;
    // An older object must not clear a newer one's registration: create A, then B, destroy A, and
    // current() still gives B. Destroying B leaves null even if A is alive.
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

void Application::createWindow(const haxe::Dynamic& attributes) {
    // The names are read from the metadata at this moment, so "company" and "file" must be set
    // before the window is created; an unset one is passed on as "null".
    flixel::util::FlxSave::setApplicationNames(meta["company"], meta["file"]);
    const backend::WindowSettings settings = settingsOf(attributes);
    loop_ = lime::app::Application::open(settings);
    // A headless surface has no window to make full screen; it keeps the flag all the same.
    if (settings.fullscreen && !loop_->video().fullscreen()) {
        loop_->video().setFullscreen(true);
        loop_->stage()->fullscreen = true;
    }
}

int Application::exec() {
    // Without a window there is no loop to run, and the exit code is 0 at once.
    return loop_ ? loop_->exec() : 0;
}

}  // namespace openfl::display
