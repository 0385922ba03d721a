/*
 * Numbers requests, sends them over a local websocket and matches the replies to them by id.
 * send() queues a request in waiting_, sendWaiting() moves it to sent_ once the connection is
 * open, and onMessage() takes it out again and resolves its promise. onLost() starts a timer that
 * retries the connection, and onOpen() stops it. Ids come from a counter kept in a file, so
 * numbering goes on from run to run.
 */
#include "social/adapters/stores/WNDSWebsocketClient.h"

#include "core/log/Log.h"
#include "core/settings/BuildConfig.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::social {

namespace {

constexpr std::string_view COUNTER_FILE = "transactions.amf";
constexpr int LARGEST_FIRST_ID = 999;
constexpr int LARGEST_NONCE = 99'999'999;
constexpr int SECONDS_BETWEEN_ATTEMPTS = 5;

void logBridge(const std::string& line) {
    core::log("[WNDSWebsocketClient] " + line);
}

} // namespace

WNDSWebsocketClient::WNDSWebsocketClient(int port) : port_(port) {
    // Without a stored number, counting starts at a random id, which is stored at once so that the
    // next run continues from it.
    if (const Value stored = core::Utils::readAmf(COUNTER_FILE)["transactionID"]; stored.isNumber()) {
        transactionID_ = stored.toInt64();
    } else {
        transactionID_ = runtime().cosmeticRandom().integer(0, LARGEST_FIRST_ID);
        storeCounter();
    }
    connect();
}

Promise WNDSWebsocketClient::makePayment(const std::string& pid, const std::string& sku) {
    return send("PAYMENT", Value::object({{"pid", pid}, {"sku", sku}}));
}

Promise WNDSWebsocketClient::getProductInfo(const std::vector<std::string>& needSkus) {
    return send("PRODUCT_INFO", Value::object({{"needSkus", Value::arrayOf(needSkus)}}));
}

Promise WNDSWebsocketClient::consume(const std::string& sku, const std::string& orderId) {
    return send("CONSUME", Value::object({{"order_id", orderId}, {"sku", sku}}));
}

Promise WNDSWebsocketClient::getCurrency() {
    return send("GET_CURRENCY", Value::object());
}

void WNDSWebsocketClient::connect() {
    // Without this port socket_ stays null, and send() then answers with null.
    if (auto* network = port<WebSocketClient>()) {
        socket_ = network->connect(
            {.port = port_, .origin = "*", .longestMessage = LONGEST_FRAME},
            {.onOpen = [this] { onOpen(); },
             .onMessage = [this](const std::string& frame) { onMessage(frame); },
             .onClose = [this] { onLost("Disconnected"); },
             .onFailure = [this](const std::string& reason) { onLost("Connection Failure: " + reason); }});
    }
}

void WNDSWebsocketClient::onOpen() {
    logBridge(fmt::format("Connected to ws://localhost:{}", port_));
    isOpen_ = true;
    // A live timer means that this opening follows a loss or a failed attempt. The first
    // connection, if it succeeds directly, leaves hasReconnected_ false.
    if (reconnectTimer_.isLive()) {
        reconnectTimer_.cancel();
        hasReconnected_ = true;
        logBridge("Timer stopped");
    }
    sendWaiting();
}

void WNDSWebsocketClient::onLost(const std::string& logLine) {
    logBridge(logLine);
    isOpen_ = false;
    // Failed attempts end up here as well while the timer runs, so a live timer is left alone and
    // keeps its count.
    if (!reconnectTimer_.isLive()) {
        reconnectTimer_ = scope_.setInterval(1, [this] { onReconnectTick(); });
        if (hasReconnected_) {
            logBridge("Timer started");
        }
    }
}

void WNDSWebsocketClient::onReconnectTick() {
    // The count runs 1, 2, 3, 4, 0, and the attempt is made on 0. It is not reset when the
    // connection opens, so after a later loss the first attempt may come in fewer than five ticks.
    reconnectTicks_ = (reconnectTicks_ + 1) % SECONDS_BETWEEN_ATTEMPTS;
    if (reconnectTicks_ == 0) {
        logBridge("Trying to connect");
        connect();
    }
}

Promise WNDSWebsocketClient::send(std::string_view word, Value otherParams) {
    // Nothing is queued here and no id is used up.
    if (!socket_) {
        return Promise::resolved(nullptr);
    }
    const WNDSPacket packet(Value::object({
        {"id", transactionID_++},
        {"rnd", runtime().cosmeticRandom().integer(0, LARGEST_NONCE)},
        {"otherParams", std::move(otherParams)},
    }));
    // The advanced counter is stored before the request can go out, so that a run which ends
    // abruptly does not lead the next one to use the id again.
    storeCounter();
    const Deferred reply;
    waiting_.push_back({word, packet, reply});
    if (isOpen_) {
        sendWaiting();
    }
    return reply.promise();
}

void WNDSWebsocketClient::sendWaiting() {
    // The queue is emptied before the loop starts, so a request added while sending lands in the
    // fresh queue and not in the one being walked.
    for (const auto& [word, packet, reply] : std::exchange(waiting_, {})) {
        // Entered before the frame is sent, so that the reply finds its entry however soon it
        // comes.
        sent_.emplace(packet.id(), reply);
        socket_->send(fmt::format("{} {}", word, packet.encode()));
        logBridge(fmt::format("Send message: {} {}", word, toJson(packet.members())));
    }
}

void WNDSWebsocketClient::onMessage(const std::string& frame) {
    const std::vector<std::string> pieces = split(frame, " ");
    // A frame is a word, a space and the Base64 data; further pieces are ignored.
    std::optional<WNDSPacket> packet = pieces.size() > 1 ? WNDSPacket::decode(pieces[1]) : std::nullopt;
    if (!packet) {
        return logBridge("Malformed message dropped");
    }
    logBridge(fmt::format("Get message: {} {}", pieces[0], toJson(packet->members())));
    // Taking the entry out means that a request is resolved once: a second reply with the same id
    // finds nothing and is dropped, as is one with an unknown id.
    const auto request = sent_.extract(packet->id());
    if (!request) {
        return;
    }
    // A reply with a wrong signature still settles the request, but with its code and error
    // replaced, so the caller sees a failure instead of waiting on.
    if (!packet->isSignedWith(core::BuildConfig::current().get("windowsStore.secret"))) {
        packet->onSignatureError();
        logBridge("Signature error");
    }
    request.mapped().resolve(packet->members());
}

void WNDSWebsocketClient::storeCounter() const {
    core::Utils::writeAmf(COUNTER_FILE, Value::object({{"transactionID", transactionID_}}));
}

} // namespace rollgrave::social
