/*
 * Starts the program in stages. prepare builds the application, its resources, metadata and
 * window, then sets the preloader going; create runs the loop and ends the process with its code.
 * When the libraries are loaded, the preloader's display is started, and its completion calls
 * start, which runs the main object. The record from windowAttributes supplies the defaults that a
 * configuration may override.
 */
#include "ApplicationMain.h"

#include <exception>
#include <string>

#include "Main.h"
#include "ManifestResources.h"
#include "flixel/system/FlxPreloader.h"
#include "lime/system/System.h"
#include "openfl/display/Preloader.h"
#include "openfl/events/Event.h"
#include "openfl/events/UncaughtErrorEvents.h"

namespace {

const char* const kGameName = "Quindel Vashe Zembra' Corvanta";

void writeMetadata(openfl::display::ApplicationMeta& meta) {
    meta.set("build", "3");
    meta.set("company", "brevik");
    meta.set("file", "Corvanta");
    meta.set("name", kGameName);
    meta.set("packageName", "com.velloquin42.zembra");
    meta.set("version", "0.2-c");
}

haxe::Dynamic contextAttributes() {
    haxe::Dynamic context = haxe::Dynamic::record();
    context.set("antialiasing", 0);
    context.set("background", 0);
    context.set("colorDepth", 32);
    context.set("depth", true);
    context.set("hardware", true);
    context.set("stencil", true);
    context.set("type", nullptr);
    context.set("vsync", false);
    return context;
}

// Each field of the configuration goes where a field of that name is: the window record, else its
// context; any other is dropped.
void mergeConfig(const haxe::Dynamic& config, const haxe::Dynamic& attributes) {
    // A null configuration, as main passes, leaves the defaults as they are.
    if (!config.isRecord()) return;
    const haxe::Dynamic context = attributes["context"];
    for (const auto& [name, value] : config.fields()) {
        if (attributes.has(name))
            attributes.set(name, value);
        else if (context.has(name))
            context.set(name, value);
    }
}

void startPreloader(openfl::display::Application& application, openfl::display::Stage& stage) {
    auto display =
        std::make_shared<openfl::display::Preloader>(std::make_shared<flixel::system::FlxPreloader>());
    auto& libraries = *application.preloader;
    // The callbacks own the display through their copies of the pointer, which keeps it alive
    // after this function returns.
    libraries.onProgress = [display](int loaded, int total) { display->update(loaded, total); };
    libraries.onComplete = [display] { display->start(); };
    // Held weakly, so the callback neither keeps the stage alive nor starts the game on one that
    // has gone.
    const std::weak_ptr<openfl::display::Stage> weakStage =
        std::static_pointer_cast<openfl::display::Stage>(stage.shared_from_this());
    display->onComplete = [weakStage] {
        if (auto stage = weakStage.lock()) ApplicationMain::start(*stage);
    };
    for (const auto& library : ManifestResources::preloadLibraries) libraries.addLibrary(library);
    for (const auto& name : ManifestResources::preloadLibraryNames) libraries.addLibraryName(name);
    // Loading starts last, once the callbacks are set and the libraries added, so no progress or
    // completion goes unheard.
    libraries.load();
}

}  // namespace

void ApplicationMain::main() {
    create(nullptr);
}

void ApplicationMain::create(const haxe::Dynamic& config) {
    auto application = prepare(config);
    // The virtual clock is for the tests' hosts; a headless game run by hand keeps real time.
    application->loop().paceToRealClock();
    lime::app::Application::installSignalHandlers();
    lime::system::System::exit(application->exec());
}

std::unique_ptr<openfl::display::Application> ApplicationMain::prepare(const haxe::Dynamic& config) {
    auto application = std::make_unique<openfl::display::Application>();
    ManifestResources::init(config);
    writeMetadata(application->meta);
    const haxe::Dynamic attributes = windowAttributes();
    if (!application->hasWindow()) {
        mergeConfig(config, attributes);
        // Runs after the merge, so a value it sets wins over the configuration's.
        lime::system::System::parseArguments(attributes);
    }
    application->createWindow(attributes);
    startPreloader(*application, *application->loop().stage());
    return application;
}

void ApplicationMain::start(openfl::display::Stage& stage) {
    try {
        Main::main();
        // Both events wait until Main::main has returned, so listeners registered during it hear
        // them.
        stage.dispatchEvent(openfl::events::Event(openfl::events::Event::RESIZE));
        if (stage.fullscreen) stage.dispatchEvent(openfl::events::Event(openfl::events::Event::FULLSCREEN));
    } catch (...) {
        // This runs inside a preloader callback; an exception is handed to the error handler
        // instead of unwinding through the loader.
        openfl::events::UncaughtErrorEvents::handleStageError(std::current_exception());
    }
}

haxe::Dynamic ApplicationMain::windowAttributes() {
    // The names set here also decide what mergeConfig accepts: a field found neither here nor in
    // the context is dropped. So even entries without a value, such as x and frameRate, need to be
    // listed.
    haxe::Dynamic window = haxe::Dynamic::record();
    window.set("allowHighDPI", false);
    window.set("alwaysOnTop", false);
    window.set("borderless", false);
    window.set("element", nullptr);
    window.set("frameRate", nullptr);
    window.set("fullscreen", false);
    window.set("height", 720);
    window.set("hidden", false);
    window.set("maximized", false);
    window.set("minimized", false);
    window.set("parameters", haxe::Dynamic::record());
    window.set("resizable", true);
    window.set("title", kGameName);
    window.set("width", 1280);
    window.set("x", nullptr);
    window.set("y", nullptr);
    window.set("context", contextAttributes());
    return window;
}
