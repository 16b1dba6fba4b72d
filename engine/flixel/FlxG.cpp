/*
 * Holds the engine's global state and forwards state requests to the current FlxGame. Without a
 * game, the queries give zero or null and switch requests are dropped. A registry from class to
 * factory lets resetState build a new instance of the current state.
 */
#include "flixel/FlxG.h"

#include <map>

#include "flixel/FlxGame.h"
#include "flixel/FlxState.h"
#include "haxe/Log.h"
#include "openfl/net/NavigateToURL.h"

namespace flixel {

int FlxG::width = 0;
int FlxG::height = 0;
double FlxG::elapsed = 0;
bool FlxG::fixedTimestep = true;
// In fixed mode this also caps the backlog: 0.1 s at 60 updates per second allows six steps in one
// frame.
double FlxG::maxElapsed = 0.1;
int FlxG::updateFramerate = 60;
int FlxG::drawFramerate = 60;
bool FlxG::fullscreen = false;
FlxGame* FlxG::game = nullptr;
std::shared_ptr<FlxCamera> FlxG::camera;
system::frontEnds::CameraFrontEnd FlxG::cameras;
system::frontEnds::BitmapFrontEnd FlxG::bitmap;
math::FlxRandom FlxG::random;
util::FlxSave FlxG::save;
math::FlxRect FlxG::worldBounds;

namespace {
std::map<std::type_index, StateFactory>& factories() {
    // Built on first use, so static initializers elsewhere can already register.
    static std::map<std::type_index, StateFactory> registry;
    return registry;
}
}  // namespace

void FlxG::openURL(const std::string& url, const std::string& target) {
    openfl::net::navigateToURL(url, target);
}

std::uint64_t FlxG::stepCount() {
    return game ? game->stepCount() : 0;
}

std::shared_ptr<FlxState> FlxG::state() {
    return game ? game->state() : nullptr;
}

void FlxG::switchState(std::shared_ptr<FlxState> next) {
    if (game) game->requestSwitch(std::move(next));
}

void FlxG::resetState() {
    const auto current = state();
    if (!current) return;
    const auto factory = factoryOf(*current);
    if (!factory) {
        TRACE(std::string("resetState: no factory registered for ") + typeid(*current).name());
        return;
    }
    // The instance is built now, but the current state may still refuse the switch.
    switchState(factory());
}

void FlxG::registerStateFactory(std::type_index type, StateFactory factory) {
    factories()[type] = std::move(factory);
}

StateFactory FlxG::factoryOf(const FlxState& state) {
    // Looks up the object's exact class; a factory registered for its base is not found.
    const auto found = factories().find(typeid(state));
    return found == factories().end() ? nullptr : found->second;
}

}  // namespace flixel
