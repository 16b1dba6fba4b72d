#include "online/NG.h"

#include <cstdlib>
#include <mutex>

#include "haxe/Log.h"

namespace online {

namespace {

constexpr std::chrono::milliseconds kLoginCheckInterval{3000};
constexpr int kLoginChecks = 100;  // five minutes to log in on the page

struct GatewayChoice {
    std::mutex lock;
    bool chosen = false;
    GatewaySettings settings;
    bool saidUnsent = false;
};

GatewayChoice& gatewayChoice() {
    static GatewayChoice* choice = new GatewayChoice;
    return *choice;
}

const Record* find(const Record& record, const char* name) {
    if (!record.is_object()) return nullptr;
    const auto found = record.find(name);
    return found == record.end() ? nullptr : &*found;
}

// reply.result.data, when the reply has it.
const Record* resultData(const Record& reply) {
    const Record* result = find(reply, "result");
    return result ? find(*result, "data") : nullptr;
}

std::string textOf(const Record* value) {
    return value && value->is_string() ? value->get<std::string>() : "";
}

int intOf(const Record* value) {
    if (!value || !value->is_number_integer()) return 0;
    const auto number = value->get<int64_t>();
    return number < INT32_MIN || number > INT32_MAX ? 0 : static_cast<int>(number);
}

bool isTrue(const Record* value) {
    return value && value->is_boolean() && value->get<bool>();
}

void callIfSet(const std::function<void()>& handler) {
    if (handler) handler();
}

}  // namespace

Call::Call(std::weak_ptr<NG> session, std::string component, Record parameters)
    : session_(std::move(session)), component_(std::move(component)), parameters_(std::move(parameters)) {}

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
              haxe::Log::sanitize(parameters_.dump(-1, ' ', false, Record::error_handler_t::replace)));
    auto handlers = handlers_;
    Gateway::shared().post(
        gateway, component_, session->inputFor(component_, parameters_),
        [handlers](const Record& reply) {
            for (const auto& handler : handlers) handler(reply);
        },
        delay);
}

Call AppComponent::getCurrentVersion(const std::string& version) {
    return owner_->makeCall("App.getCurrentVersion", Record{{"version", version}});
}
Call AppComponent::startSession() {
    return owner_->makeCall("App.startSession", Record::object());
}
Call AppComponent::checkSession() {
    return owner_->makeCall("App.checkSession", Record::object());
}

Call EventComponent::logEvent(const std::string& eventName) {
    return owner_->makeCall("Event.logEvent", Record{{"event_name", eventName}, {"host", "localhost"}});
}

Call MedalComponent::getList() {
    return owner_->makeCall("Medal.getList", Record::object());
}
Call MedalComponent::unlock(int id) {
    return owner_->makeCall("Medal.unlock", Record{{"id", id}});
}

Call ScoreBoardComponent::getBoards() {
    return owner_->makeCall("ScoreBoard.getBoards", Record::object());
}
Call ScoreBoardComponent::postScore(int id, int value, const std::string& tag) {
    Record parameters{{"id", id}, {"value", value}};
    if (!tag.empty()) parameters["tag"] = tag;
    return owner_->makeCall("ScoreBoard.postScore", std::move(parameters));
}

void Medal::sendUnlock() {
    const auto session = session_.lock();
    if (!session) return;
    std::weak_ptr<Medal> self;
    const auto found = session->medals.find(id);
    if (found != session->medals.end() && found->second.get() == this) self = found->second;
    session->calls.medal.unlock(id)
        .addDataHandler([self](const Record& reply) {
            const auto medal = self.lock();
            const Record* data = resultData(reply);
            if (medal && data && isTrue(find(*data, "success"))) medal->unlocked = true;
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
    if (sessionId.empty()) return;
    core->attemptingLogin = true;
    std::weak_ptr<NG> weak = core;
    core->calls.app.checkSession()
        .addDataHandler([weak, onFail](const Record& reply) {
            const auto session = weak.lock();
            if (!session) return;
            session->attemptingLogin = false;
            const Record* data = resultData(reply);
            const Record* found = data ? find(*data, "session") : nullptr;
            const Record* user = found ? find(*found, "user") : nullptr;
            if (user && user->is_object() && !isTrue(find(*found, "expired"))) {
                session->logIn(*user);
                return;
            }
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

std::string NG::inputFor(const std::string& component, const Record& parameters) const {
    Record call = {{"component", component}, {"parameters", parameters}};
    Record input = {{"app_id", appId_}};
    if (debug) input["debug"] = true;
    if (!sessionId.empty()) input["session_id"] = sessionId;
    if (cipher_)
        input["call"] =
            Record{{"secure", cipher_->encrypt(call.dump(-1, ' ', false, Record::error_handler_t::replace))}};
    else
        input["call"] = std::move(call);
    return input.dump(-1, ' ', false, Record::error_handler_t::replace);
}

Call NG::makeCall(std::string component, Record parameters) {
    return Call(weak_from_this(), std::move(component), std::move(parameters));
}

void NG::logIn(const Record& userRecord) {
    user = User{intOf(find(userRecord, "id")), textOf(find(userRecord, "name"))};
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
            const Record* data = resultData(reply);
            const Record* started = data ? find(*data, "session") : nullptr;
            const std::string id = textOf(started ? find(*started, "id") : nullptr);
            const std::string page = textOf(started ? find(*started, "passport_url") : nullptr);
            if (id.empty() || page.rfind("https://", 0) != 0) {
                callIfSet(onFail);
                return;
            }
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
        const Record* data = resultData(reply);
        const Record* found = data ? find(*data, "session") : nullptr;
        const Record* user = found ? find(*found, "user") : nullptr;
        if (user && user->is_object()) {
            session->logIn(*user);
            callIfSet(onSuccess);
        } else if (found && isTrue(find(*found, "expired"))) {
            session->sessionId.clear();
            callIfSet(onFail);
        } else {
            session->checkSessionUntilLoggedIn(checksLeft - 1, onSuccess, onFail);
        }
    });
    check.sendAfter(kLoginCheckInterval);
}

void NG::requestMedals(std::function<void()> onSuccess, std::function<void()>) {
    std::weak_ptr<NG> weak = weak_from_this();
    calls.medal.getList()
        .addDataHandler([weak, onSuccess](const Record& reply) {
            const auto session = weak.lock();
            const Record* data = resultData(reply);
            const Record* list = data ? find(*data, "medals") : nullptr;
            if (!session || !list || !list->is_array()) return;
            for (const Record& entry : *list) {
                auto medal = std::make_shared<Medal>();
                medal->id = intOf(find(entry, "id"));
                medal->name = textOf(find(entry, "name"));
                medal->unlocked = isTrue(find(entry, "unlocked"));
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
            const Record* data = resultData(reply);
            const Record* list = data ? find(*data, "scoreboards") : nullptr;
            if (!session || !list || !list->is_array()) return;
            for (const Record& entry : *list) {
                auto board = std::make_shared<ScoreBoard>();
                board->id = intOf(find(entry, "id"));
                board->name = textOf(find(entry, "name"));
                board->session_ = weak;
                session->scoreBoards[board->id] = board;
            }
            callIfSet(onSuccess);
        })
        .send();
}

}  // namespace online
