/*
 * Keeps a session with an online service: its login, medals, score boards and the calls behind
 * them. The components build a Call through makeCall, sendAfter turns it into input text for the
 * shared Gateway, and the reply reaches the call's handlers on the main thread, where they update
 * the session. Calls and handlers hold the session weakly, so a shared_ptr must own it, as create
 * arranges, and a reply that comes after its end changes nothing.
 */
#include "online/NG.h"

#include <cstdlib>
#include <mutex>

#include "dynamic/Json.h"
#include "haxe/Log.h"

namespace online {

namespace {

// Each wait starts after the reply before it, so slow replies add to the 100 times 3 s.
constexpr std::chrono::milliseconds kLoginCheckInterval{3000};
constexpr int kLoginChecks = 100;  // five minutes to log in on the page

struct GatewayChoice {
    std::mutex lock;
    bool chosen = false;
    GatewaySettings settings;
    bool saidUnsent = false;
};

// Allocated once and never deleted, so that it is still there for code that runs while the process
// shuts down.
GatewayChoice& gatewayChoice() {
    static GatewayChoice* choice = new GatewayChoice;
    return *choice;
}

// reply.result.data: null when the reply lacks it.
Record resultData(const Record& reply) {
    return reply["result"]["data"];
}

std::string textOf(const Record& value) {
    return value.isString() ? value.toString() : "";
}

// Only a real boolean counts; 1 or the text "true" gives false.
bool isTrue(const Record& value) {
    return value.isBool() && value.toBool();
}

Record recordOf(std::initializer_list<std::pair<const char*, Record>> fields) {
    Record record = Record::record();
    for (const auto& [name, value] : fields) record.set(name, value);
    return record;
}

// Invoking an empty std::function throws, and callers may leave handlers out.
void callIfSet(const std::function<void()>& handler) {
    if (handler) handler();
}

}  // namespace

Call::Call(std::weak_ptr<NG> session, std::string component, Record parameters)
    : session_(std::move(session)), component_(std::move(component)), parameters_(std::move(parameters)) {}

// Empty handlers are dropped here because the callback in sendAfter invokes them unchecked, in the
// order added.
Call& Call::addDataHandler(DataHandler handler) {
    if (handler) handlers_.push_back(std::move(handler));
    return *this;
}

void Call::send() {
    sendAfter(std::chrono::milliseconds(0));
}

void Call::sendAfter(std::chrono::milliseconds delay) {
    const auto session = session_.lock();
    if (!session) {
        TRACE("online: " + component_ + " not sent: its session is gone");
        return;
    }
    // Must come before the lock below: gateway takes the same mutex, which is not recursive. It
    // returns a copy, so the mutex is not held while posting.
    const GatewaySettings gateway = NG::gateway();
    if (session->appId().empty() || gateway.url.empty()) {
        auto& choice = gatewayChoice();
        const std::lock_guard<std::mutex> hold(choice.lock);
        if (!choice.saidUnsent) TRACE("online: no application id or gateway set; calls are not sent");
        choice.saidUnsent = true;
        return;
    }
    if (session->verbose)
        TRACE("online: sending " + component_ + " " +
              haxe::Log::sanitize(haxe::Json::stringify(parameters_)));
    // A copy for the callback, as the Call is often a temporary gone before the reply. The input
    // is also fixed now, so a delayed call carries the session id of this moment.
    auto handlers = handlers_;
    Gateway::shared().post(
        gateway, component_, session->inputFor(component_, parameters_),
        [handlers](const Record& reply) {
            for (const auto& handler : handlers) handler(reply);
        },
        delay);
}

// This and the builders below send nothing; the caller adds handlers and then calls send.
Call AppComponent::getCurrentVersion(const std::string& version) {
    return owner_->makeCall("App.getCurrentVersion", recordOf({{"version", version}}));
}
Call AppComponent::startSession() {
    return owner_->makeCall("App.startSession", Record::record());
}
Call AppComponent::checkSession() {
    return owner_->makeCall("App.checkSession", Record::record());
}

Call EventComponent::logEvent(const std::string& eventName) {
    return owner_->makeCall("Event.logEvent", recordOf({{"event_name", eventName}, {"host", "localhost"}}));
}

Call MedalComponent::getList() {
    return owner_->makeCall("Medal.getList", Record::record());
}
Call MedalComponent::unlock(int id) {
    return owner_->makeCall("Medal.unlock", recordOf({{"id", id}}));
}

Call ScoreBoardComponent::getBoards() {
    return owner_->makeCall("ScoreBoard.getBoards", Record::record());
}
Call ScoreBoardComponent::postScore(int id, int value, const std::string& tag) {
    Record parameters = recordOf({{"id", id}, {"value", value}});
    if (!tag.empty()) parameters.set("tag", tag);
    return owner_->makeCall("ScoreBoard.postScore", std::move(parameters));
}

void Medal::sendUnlock() {
    const auto session = session_.lock();
    if (!session) return;
    // The medal finds its own shared pointer through the session's map, for the callback to hold
    // weakly. If requestMedals has put another object under this id, self stays empty: the unlock
    // is still sent, but its reply marks no medal.
    std::weak_ptr<Medal> self;
    const auto found = session->medals.find(id);
    if (found != session->medals.end() && found->second.get() == this) self = found->second;
    session->calls.medal.unlock(id)
        .addDataHandler([self](const Record& reply) {
            const auto medal = self.lock();
            if (medal && isTrue(resultData(reply)["success"])) medal->unlocked = true;
        })
        .send();
}

void ScoreBoard::postScore(int value, const std::string& tag) {
    if (const auto session = session_.lock()) session->calls.scoreBoard.postScore(id, value, tag).send();
}

NG::NG(std::string appId, bool debugMode, std::string session)
    : sessionId(std::move(session)), debug(debugMode), appId_(std::move(appId)) {
    calls.app.owner_ = this;
    calls.event.owner_ = this;
    calls.medal.owner_ = this;
    calls.scoreBoard.owner_ = this;
}

void NG::create(const std::string& appId, bool debug, const std::string& sessionId, std::function<void()>) {
    core = std::make_shared<NG>(appId, debug, sessionId);
}

void NG::createAndCheckSession(const std::string& appId, bool debug, const std::string& sessionId,
                               std::function<void()> onFail) {
    create(appId, debug, sessionId);
    // Without a session id there is nothing to check, so no call is made and onFail does not run.
    if (sessionId.empty()) return;
    core->attemptingLogin = true;
    std::weak_ptr<NG> weak = core;
    core->calls.app.checkSession()
        .addDataHandler([weak, onFail](const Record& reply) {
            const auto session = weak.lock();
            if (!session) return;
            session->attemptingLogin = false;
            const Record found = resultData(reply)["session"];
            // Both tests count: a user record with "expired" true is still a failed login.
            if (found["user"].isRecord() && !isTrue(found["expired"])) {
                session->logIn(found["user"]);
                return;
            }
            // inputFor leaves out an empty id, so later calls stop naming the refused session.
            session->sessionId.clear();
            callIfSet(onFail);
        })
        .send();
}

void NG::setGateway(const GatewaySettings& settings) {
    auto& choice = gatewayChoice();
    const std::lock_guard<std::mutex> hold(choice.lock);
    choice.settings = settings;
    choice.chosen = true;
}

GatewaySettings NG::gateway() {
    auto& choice = gatewayChoice();
    const std::lock_guard<std::mutex> hold(choice.lock);
    // The environment is read once at most, and not at all after setGateway. An unset variable
    // gives an empty address, with which sendAfter sends nothing.
    if (!choice.chosen) {
        const char* url = std::getenv("CORVANTA_NG_GATEWAY");
        choice.settings.url = url ? url : "";
        choice.chosen = true;
    }
    return choice.settings;
}

bool NG::waitForCalls(std::chrono::milliseconds patience) {
    return Gateway::shared().waitUntilIdle(patience);
}

void NG::initEncryption(const std::string& key, Cipher, Format) {
    cipher_ = CallCipher::fromBase64Key(key);
    if (!cipher_) TRACE("online: the encryption key is not base64 of 16 bytes; calls stay plain");
}

// Unlocking medal 5 gives "call":{"component":"Medal.unlock","parameters":{"id":5}} beside app_id.
// With a cipher, that whole call is encrypted as text and put under "secure", while app_id, debug
// and session_id stay outside it.
std::string NG::inputFor(const std::string& component, const Record& parameters) const {
    const Record call = recordOf({{"component", component}, {"parameters", parameters}});
    Record input = recordOf({{"app_id", appId_}});
    if (debug) input.set("debug", true);
    if (!sessionId.empty()) input.set("session_id", sessionId);
    input.set("call", cipher_ ? recordOf({{"secure", cipher_->encrypt(haxe::Json::stringify(call))}}) : call);
    return haxe::Json::stringify(input);
}

// weak_from_this is empty for a session that no shared_ptr owns; sendAfter then finds it gone and
// sends nothing.
Call NG::makeCall(std::string component, Record parameters) {
    return Call(weak_from_this(), std::move(component), std::move(parameters));
}

void NG::logIn(const Record& userRecord) {
    // Set before the dispatch, so that listeners find the user and a finished login.
    user = User{userRecord["id"].toInt(), textOf(userRecord["name"])};
    attemptingLogin = false;
    onLogin.dispatch();
}

void NG::requestLogin(std::function<void()> onSuccess, std::function<void()> onPending,
                      std::function<void()> onFail, std::function<void()>) {
    std::weak_ptr<NG> weak = weak_from_this();
    calls.app.startSession()
        .addDataHandler([weak, onSuccess, onPending, onFail](const Record& reply) {
            const auto session = weak.lock();
            if (!session) return;
            const Record started = resultData(reply)["session"];
            const std::string id = textOf(started["id"]);
            const std::string page = textOf(started["passport_url"]);
            // rfind from position 0 tests only the start of the text, so just an https page gets
            // as far as pageOpener.
            if (id.empty() || page.rfind("https://", 0) != 0) {
                callIfSet(onFail);
                return;
            }
            // Stored before the checks begin, because checkSession names its session only through
            // this id.
            session->sessionId = id;
            callIfSet(onPending);
            if (!pageOpener) {
                TRACE("online: no way to show the login page here");
                callIfSet(onFail);
                return;
            }
            pageOpener(page);
            session->checkSessionUntilLoggedIn(kLoginChecks, onSuccess, onFail);
        })
        .send();
}

// Sends one check after the interval and goes on from its reply, so the checks of one login never
// overlap. Starting at 100, the hundredth undecided reply calls this with 0, which ends in onFail.
void NG::checkSessionUntilLoggedIn(int checksLeft, std::function<void()> onSuccess,
                                   std::function<void()> onFail) {
    if (checksLeft <= 0) {
        callIfSet(onFail);
        return;
    }
    std::weak_ptr<NG> weak = weak_from_this();
    auto check = calls.app.checkSession();
    check.addDataHandler([weak, checksLeft, onSuccess, onFail](const Record& reply) {
        const auto session = weak.lock();
        if (!session) return;
        const Record found = resultData(reply)["session"];
        if (found["user"].isRecord()) {
            session->logIn(found["user"]);
            callIfSet(onSuccess);
        } else if (isTrue(found["expired"])) {
            session->sessionId.clear();
            callIfSet(onFail);
        } else {
            session->checkSessionUntilLoggedIn(checksLeft - 1, onSuccess, onFail);
        }
    });
    check.sendAfter(kLoginCheckInterval);
}

// Puts a new object in the map for each listed medal, so a pointer kept from an earlier request
// refers to one outside it. Medals absent from the reply stay, and of two entries with one id the
// later wins.
void NG::requestMedals(std::function<void()> onSuccess, std::function<void()>) {
    std::weak_ptr<NG> weak = weak_from_this();
    calls.medal.getList()
        .addDataHandler([weak, onSuccess](const Record& reply) {
            const auto session = weak.lock();
            const Record list = resultData(reply)["medals"];
            // A reply without a list leaves the map as it is and does not run onSuccess.
            if (!session || !list.isArray()) return;
            for (const Record& entry : list.elements()) {
                auto medal = std::make_shared<Medal>();
                medal->id = entry["id"].toInt();
                medal->name = textOf(entry["name"]);
                medal->unlocked = isTrue(entry["unlocked"]);
                // Weak, because the session owns its medals; a strong pointer back would keep both
                // alive.
                medal->session_ = weak;
                session->medals[medal->id] = medal;
            }
            callIfSet(onSuccess);
        })
        .send();
}

void NG::requestScoreBoards(std::function<void()> onSuccess, std::function<void()>) {
    std::weak_ptr<NG> weak = weak_from_this();
    calls.scoreBoard.getBoards()
        .addDataHandler([weak, onSuccess](const Record& reply) {
            const auto session = weak.lock();
            const Record list = resultData(reply)["scoreboards"];
            if (!session || !list.isArray()) return;
            for (const Record& entry : list.elements()) {
                auto board = std::make_shared<ScoreBoard>();
                board->id = entry["id"].toInt();
                board->name = textOf(entry["name"]);
                board->session_ = weak;
                session->scoreBoards[board->id] = board;
            }
            // Runs after the whole list is stored, so that the handler can look up any board in
            // it.
            callIfSet(onSuccess);
        })
        .send();
}

}  // namespace online
