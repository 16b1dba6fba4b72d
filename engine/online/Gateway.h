// The road of the online calls: one worker thread that posts them over HTTPS and hands replies back.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "dynamic/Dynamic.h"
#include "online/HttpsClient.h"
#include "online/RequestWorker.h"

namespace online {

using Record = haxe::Dynamic;

struct GatewaySettings {
    std::string url;  // empty: nothing is ever sent
    HttpsSettings https;
};

class Gateway {
public:
    Gateway() = default;

    // Posts "input=<form-encoded input>" on the worker; a reply that is a JSON object and not a refusal
    // goes to onReply on the main thread. Any failure logs one line naming the call, and nothing else.
    void post(const GatewaySettings& settings, const std::string& callName, const std::string& input,
              std::function<void(const Record& reply)> onReply,
              std::chrono::milliseconds delay = std::chrono::milliseconds(0));

    bool waitUntilIdle(std::chrono::milliseconds patience) { return worker_.waitUntilIdle(patience); }

    // The process's one gateway; its thread runs until the process ends.
    static Gateway& shared();

private:
    HttpsClient& clientFor(const HttpsSettings& settings);

    std::unique_ptr<HttpsClient> client_;  // touched on the worker thread only
    RequestWorker worker_;
};

// The outcome of a reply body: the reply record, or why it is none.
struct ReadReply {
    Record reply;
    std::string failure;
};
ReadReply readReply(const std::string& body);

}  // namespace online
