/*
 * Posts calls to an https gateway from a worker and hands accepted replies to the main thread. A
 * posted task checks the address, sends the form through a client kept between calls, and has the
 * body judged by readReply. Any failure on the way ends in a log line, and the caller's callback
 * is then not run.
 */
#include "online/Gateway.h"

#include "dynamic/Json.h"
#include "haxe/Log.h"
#include "lime/system/MainThread.h"
#include "online/HttpsUrl.h"

namespace online {

namespace {

bool sameHttps(const HttpsSettings& a, const HttpsSettings& b) {
    return a.certificateFile == b.certificateFile && a.connectTimeout == b.connectTimeout &&
           a.totalTimeout == b.totalTimeout && a.maxReplyBytes == b.maxReplyBytes;
}

std::string refusalText(const Record& reply) {
    const Record message = reply["error"]["message"];
    return message.isString() ? message.toString() : "no reason given";
}

}  // namespace

// A non-empty failure means the call did not succeed, and the reply is then blank. Only a boolean
// false under "success" counts as a refusal: an object without that field, or with another type
// there, is accepted.
ReadReply readReply(const std::string& body) {
    ReadReply read;
    try {
        read.reply = haxe::Json::parse(body);
    } catch (const haxe::JsonError&) {
        read.reply = Record();
    }
    if (!read.reply.isRecord()) {
        read.reply = Record();
        read.failure = "the reply is not a JSON object";
        return read;
    }
    const Record success = read.reply["success"];
    if (success.isBool() && !success.toBool()) {
        read.failure = "refused: " + refusalText(read.reply);
        read.reply = Record();
    }
    return read;
}

Gateway& Gateway::shared() {
    // Allocated once and never deleted, so tasks that captured this instance keep a valid pointer
    // until the process ends.
    static Gateway* instance = new Gateway;
    return *instance;
}

HttpsClient& Gateway::clientFor(const HttpsSettings& settings) {
    // The client is rebuilt only when one of the four compared settings changes. A setting added
    // to HttpsSettings must join sameHttps, or a change to it would leave the old client in use.
    if (!client_ || !sameHttps(client_->settings(), settings))
        client_ = std::make_unique<HttpsClient>(settings);
    return *client_;
}

void Gateway::post(const GatewaySettings& settings, const std::string& callName, const std::string& input,
                   std::function<void(const Record& reply)> onReply, std::chrono::milliseconds delay) {
    // Everything the task needs is captured by value, because it runs after this call has
    // returned.
    worker_.submitAfter(delay, [this, settings, callName, input, onReply = std::move(onReply)] {
        const auto url = parseHttpsUrl(settings.url);
        if (!url) {
            TRACE("online: " + callName + " not sent: the gateway is not an https address");
            return;
        }
        const auto outcome =
            clientFor(settings.https)
                .post(*url, "application/x-www-form-urlencoded", "input=" + formEncode(input));
        if (!outcome.ok) {
            TRACE("online: " + callName + " got no reply: " + haxe::Log::sanitize(outcome.failure));
            return;
        }
        auto read = readReply(outcome.body);
        if (!read.failure.empty()) {
            TRACE("online: " + callName + " got no reply: " + haxe::Log::sanitize(read.failure));
            return;
        }
        // Checked last, so a call without a callback is still sent and its failures are still
        // logged.
        if (!onReply) return;
        lime::system::runOnMainThread([onReply, reply = std::move(read.reply)] { onReply(reply); });
    });
}

}  // namespace online
