#include "NGio.h"

#include <memory>

#include "flixel/FlxG.h"
#include "flixel/util/FlxTimer.h"
#include "haxe/Log.h"
#include "haxe/StringTools.h"
#include "online/NG.h"
#include "openfl/display/Application.h"

using online::NG;

namespace {

// The version the start-up wrote into the application's metadata ("null" when there is none).
std::string applicationVersion() {
    const auto* application = openfl::display::Application::current();
    return application ? application->meta["version"] : "null";
}

void onVersionReply(const haxe::Dynamic& reply) {
    if (!reply.has("result")) return;
    // A reply that does not name a version is no answer.
    const haxe::Dynamic version = reply["result"]["data"]["current_version"];
    if (!version.isString()) return;
    NGio::GAME_VER = version.toString();
    NGio::GAME_VER_NUMS = haxe::StringTools::trim(NGio::GAME_VER.substr(0, NGio::GAME_VER.find(' ')));
    TRACE("CURRENT NG VERSION: " + haxe::Log::sanitize(NGio::GAME_VER));
    TRACE("CURRENT NG VERSION: " + haxe::Log::sanitize(NGio::GAME_VER_NUMS));
    NGio::gotOnlineVer = true;
}

// The service's login page goes to the player's browser, and only an https page does.
void openLoginPage(const std::string& url) {
    if (url.rfind("https://", 0) != 0) {
        TRACE("online: refused to open the login page " + haxe::Log::sanitize(url) +
              ": not an https address");
        return;
    }
    flixel::FlxG::openURL(url);
}

}  // namespace

bool NGio::isLoggedIn = false;
bool NGio::scoreboardsLoaded = false;
haxe::Dynamic NGio::scoreboardArray = haxe::Dynamic::array();
flixel::util::FlxSignal NGio::ngDataLoaded;
flixel::util::FlxSignal NGio::ngScoresLoaded;
std::string NGio::GAME_VER = "";
std::string NGio::GAME_VER_NUMS = "";
bool NGio::gotOnlineVer = false;

void NGio::noLogin(const std::string& api) {
    TRACE("INIT NOLOGIN");
    GAME_VER = "v" + applicationVersion();
    NG::pageOpener = openLoginPage;
    NG::create(api);
    // An engine timer: a screen switch before it fires drops the query.
    std::make_shared<flixel::util::FlxTimer>()->start(2, [](flixel::util::FlxTimer&) {
        if (!NG::core) return;
        NG::core->calls.app.getCurrentVersion(GAME_VER).addDataHandler(onVersionReply).send();
    });
}

void NGio::logEvent(const std::string& event) {
    // With no online session there is nothing to send it through; the log line is the same.
    if (NG::core) NG::core->calls.event.logEvent(event).send();
    TRACE("should have logged: " + event);
}

void NGio::unlockMedal(int id) {
    if (!isLoggedIn || !NG::core) return;
    const auto found = NG::core->medals.find(id);
    if (found == NG::core->medals.end()) return;
    if (!found->second->unlocked) found->second->sendUnlock();
}

void NGio::postScore(int score, const std::string& song) {
    if (!isLoggedIn || !NG::core) return;
    for (const auto& [id, board] : NG::core->scoreBoards)
        if (board->name == song) board->postScore(score, "Uhh meow?");
}

NGio::NGio(const std::string& api, const std::string& encKey, const std::string& sessionId) {
    TRACE("connecting to newgrounds");
    NG::pageOpener = openLoginPage;
    NG::createAndCheckSession(api, false, sessionId);
    NG::core->verbose = true;
    NG::core->initEncryption(encKey);
    TRACE(NG::core->attemptingLogin ? "true" : "false");
    if (NG::core->attemptingLogin) {
        TRACE("attempting login");
        NG::core->onLogin.add(&NGio::onNGLogin);
    } else {
        NG::core->requestLogin(&NGio::onNGLogin);
    }
}

void NGio::onNGLogin() {
    const std::string name = NG::core && NG::core->user ? NG::core->user->name : "";
    TRACE("logged in! user:" + haxe::Log::sanitize(name));
    isLoggedIn = true;
    if (!NG::core) return;
    // The session id is never kept: this machine has no per-user protection to keep it under.
    NG::core->requestMedals(&NGio::onNGMedalFetch);
    NG::core->requestScoreBoards(&NGio::onNGBoardsFetch);
    ngDataLoaded.dispatch();
}

void NGio::onNGMedalFetch() {}

void NGio::onNGBoardsFetch() {
    TRACE("shoulda got score by NOW!");
}

void NGio::onNGScoresFetch() {
    scoreboardsLoaded = true;
    ngScoresLoaded.dispatch();
}
