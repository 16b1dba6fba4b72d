// The client kit of the online game service: a session, its calls, medals, scoreboards and login.
#pragma once

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "flixel/util/FlxSignal.h"
#include "online/CallCipher.h"
#include "online/Gateway.h"

namespace online {

using DataHandler = std::function<void(const Record& reply)>;

class NG;

// One call to the service, built now and sent when asked; its handlers get the reply on the main thread.
class Call {
public:
    Call& addDataHandler(DataHandler handler);
    void send();
    const std::string& component() const { return component_; }

private:
    friend class NG;
    Call(std::weak_ptr<NG> session, std::string component, Record parameters);
    void sendAfter(std::chrono::milliseconds delay);

    std::weak_ptr<NG> session_;
    std::string component_;
    Record parameters_;
    std::vector<DataHandler> handlers_;
};

class AppComponent {
public:
    Call getCurrentVersion(const std::string& version);
    Call startSession();
    Call checkSession();

private:
    friend class NG;
    NG* owner_ = nullptr;
};

class EventComponent {
public:
    Call logEvent(const std::string& eventName);

private:
    friend class NG;
    NG* owner_ = nullptr;
};

class MedalComponent {
public:
    Call getList();
    Call unlock(int id);

private:
    friend class NG;
    NG* owner_ = nullptr;
};

class ScoreBoardComponent {
public:
    Call getBoards();
    Call postScore(int id, int value, const std::string& tag);

private:
    friend class NG;
    NG* owner_ = nullptr;
};

struct Calls {
    AppComponent app;
    EventComponent event;
    MedalComponent medal;
    ScoreBoardComponent scoreBoard;
};

class Medal {
public:
    int id = 0;
    std::string name;
    bool unlocked = false;
    // Asks the service to unlock it; the reply marks it unlocked.
    void sendUnlock();

private:
    friend class NG;
    std::weak_ptr<NG> session_;
};

class ScoreBoard {
public:
    int id = 0;
    std::string name;
    void postScore(int value, const std::string& tag = "");

private:
    friend class NG;
    std::weak_ptr<NG> session_;
};

struct User {
    int id = 0;
    std::string name;
};

enum class Cipher { AES_128 };
enum class Format { BASE_64 };

class NG : public std::enable_shared_from_this<NG> {
public:
    // The current session; each create replaces it. Nothing is sent by creating one.
    static inline std::shared_ptr<NG> core;

    static void create(const std::string& appId, bool debug = false, const std::string& sessionId = "",
                       std::function<void()> onFail = nullptr);
    // As create; with a session id the session is checked with the service and a login follows.
    static void createAndCheckSession(const std::string& appId, bool debug = false,
                                      const std::string& sessionId = "",
                                      std::function<void()> onFail = nullptr);

    // Where calls go and how the connection is made; an empty gateway (the default) sends nothing.
    // The default gateway comes from $CORVANTA_NG_GATEWAY.
    static void setGateway(const GatewaySettings& settings);
    static GatewaySettings gateway();
    // For tests: waits until every call sent so far has had its answer or its failure.
    static bool waitForCalls(std::chrono::milliseconds patience);

    explicit NG(std::string appId, bool debug, std::string sessionId);

    Calls calls;
    std::map<int, std::shared_ptr<Medal>> medals;
    std::map<int, std::shared_ptr<ScoreBoard>> scoreBoards;
    std::optional<User> user;
    std::string sessionId;
    bool attemptingLogin = false;
    bool verbose = false;
    bool debug = false;
    flixel::util::FlxSignal onLogin;

    const std::string& appId() const { return appId_; }
    // Calls travel encrypted under the key from now on; a key that is not base64 of 16 bytes is refused.
    void initEncryption(const std::string& key, Cipher cipher = Cipher::AES_128,
                        Format format = Format::BASE_64);
    bool encrypted() const { return cipher_.has_value(); }

    // Starts a session and waits for the player to log in on the service's page, which pageOpener shows.
    void requestLogin(std::function<void()> onSuccess = nullptr, std::function<void()> onPending = nullptr,
                      std::function<void()> onFail = nullptr, std::function<void()> onCancel = nullptr);
    void requestMedals(std::function<void()> onSuccess = nullptr, std::function<void()> onFail = nullptr);
    void requestScoreBoards(std::function<void()> onSuccess = nullptr,
                            std::function<void()> onFail = nullptr);

    // Shows the service's login page to the player; unset, a login cannot complete.
    static inline std::function<void(const std::string& url)> pageOpener;

    // The text posted for a call: app id, session and the call itself, plain or encrypted.
    std::string inputFor(const std::string& component, const Record& parameters) const;

private:
    friend class Call;
    friend class AppComponent;
    friend class EventComponent;
    friend class MedalComponent;
    friend class ScoreBoardComponent;
    void checkSessionUntilLoggedIn(int checksLeft, std::function<void()> onSuccess,
                                   std::function<void()> onFail);
    void logIn(const Record& userRecord);
    Call makeCall(std::string component, Record parameters);

    std::string appId_;
    std::optional<CallCipher> cipher_;
};

}  // namespace online
