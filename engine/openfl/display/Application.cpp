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

void readFlag(const haxe::Dynamic& record, std::string_view name, bool& into) {
    const haxe::Dynamic value = record[name];
    if (!value.isNull()) into = value.toBool();
}

int sideOrDefault(const haxe::Dynamic& value, int fallback, std::string_view name) {
    if (value.isNull()) return fallback;
    const int side = value.toInt();
    if (side > 0) return side;
    TRACE("window " + std::string(name) + " " + haxe::Log::sanitize(value.toString()) + " is no size, " +
          std::to_string(fallback) + " used");
    return fallback;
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
    const haxe::Dynamic context = attributes["context"];
    if (context.isRecord()) readFlag(context, "vsync", settings.vsync);
    return settings;
}

}  // namespace

void ApplicationMeta::set(const std::string& key, const std::string& value) {
    for (auto& entry : entries_)
        if (entry.first == key) {
            entry.second = value;
            return;
        }
    entries_.emplace_back(key, value);
}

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
    if (currentApplication == this) currentApplication = nullptr;
}

Application* Application::current() {
    return currentApplication;
}

void Application::createWindow(const haxe::Dynamic& attributes) {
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
    return loop_ ? loop_->exec() : 0;
}

}  // namespace openfl::display
