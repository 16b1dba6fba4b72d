// A screen for widget tests: built by the test, it logs what it does and every UI event it receives.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "flixel/FlxG.h"
#include "flixel/addons/ui/FlxUIState.h"
#include "headless/HeadlessHost.h"
#include "text/GameFonts.h"

namespace uitest {

// The shared pointer keeps the sending widget alive for as long as the event is stored.
struct ReceivedEvent {
    std::string name;
    std::shared_ptr<flixel::FlxBasic> sender;
    haxe::Dynamic data;
};

class UiScreen : public flixel::addons::ui::FlxUIState {
public:
    // Static because the state is registered by type, which leaves no constructor to pass the
    // builder through. One UiHost at a time can therefore be in use.
    static inline std::function<void(UiScreen&)> build;
    // Not owned; set in create and cleared by ~UiHost.
    static inline UiScreen* current = nullptr;

    std::vector<std::string> log;
    std::vector<ReceivedEvent> events;
    std::function<void(UiScreen&)> beforeMembers;

    void create() override {
        current = this;
        FlxUIState::create();
        if (build) build(*this);
    }
    void update(double elapsed) override {
        log.push_back("screen update");
        // Runs before the base update reaches the widgets, so the hook sees the frame's keys
        // before any field handles them.
        if (beforeMembers) beforeMembers(*this);
        FlxUIState::update(elapsed);
    }
    void getEvent(const std::string& name, const std::shared_ptr<flixel::FlxBasic>& sender,
                  const haxe::Dynamic& data, const haxe::Dynamic&) override {
        log.push_back("event " + name);
        events.push_back({name, sender, data});
    }
};

// The headless game on a UiScreen, with the build's fonts, and mouse helpers in logical pixels.
class UiHost {
public:
    explicit UiHost(std::function<void(UiScreen&)> buildScreen, headless::HostOptions options = {}) {
        testfonts::registerGameFonts();
        UiScreen::build = std::move(buildScreen);
        // Comes last, since starting the game creates the screen, which needs the fonts and the
        // builder.
        host = std::make_unique<headless::HeadlessHost>(flixel::FlxG::registerState<UiScreen>(), options);
    }
    ~UiHost() {
        // The game goes first, while the fonts and statics its screen may use are still there.
        host.reset();
        UiScreen::build = nullptr;
        UiScreen::current = nullptr;
        testfonts::forgetGameFonts();
    }
    UiScreen& screen() { return *UiScreen::current; }

    void moveTo(double x, double y) { host->mouseMove(x, y); }
    void press(double x, double y) {
        host->mouseMove(x, y);
        host->mouseDown();
        host->frames(1);
    }
    void release(double x, double y) {
        host->mouseMove(x, y);
        host->mouseUp();
        host->frames(1);
    }
    // Press and release each get a frame, so the widgets see the button go down and then up.
    void click(double x, double y) {
        press(x, y);
        release(x, y);
    }
    void frames(int count = 1) { host->frames(count); }

    std::unique_ptr<headless::HeadlessHost> host;
};

}  // namespace uitest
