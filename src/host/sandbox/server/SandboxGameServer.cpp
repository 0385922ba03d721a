#include "host/sandbox/server/SandboxGameServer.h"

#include "engine/base/Amf3.h"
#include "engine/base/Digest.h"
#include "engine/base/Encoding.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "host/net/InProcessHttpClient.h"
#include "host/sandbox/SandboxReceipt.h"
#include "social/Utils.h"

#include <fmt/format.h>

namespace rollgrave::host {

namespace {

constexpr std::size_t KEY_LENGTH = 32;
constexpr std::string_view WRONG_SIGNATURE = "Err sig";
constexpr std::string_view WRONG_IDENTITY = "Err auth";
constexpr std::string_view WRONG_BODY = "Err body";

Value accepted() {
    return Value::object({{"rs", 1}});
}

Value refused(std::string_view reason) {
    return Value::object({{"rs", 0}, {"error", reason}});
}

/// Nine digits.
std::string uidOf(std::string_view login) {
    return std::to_string(100'000'000 + std::stoull(sha256Hex(login).substr(0, 12), nullptr, 16) % 900'000'000);
}

/// Whoever is asked for plays the game, and has no friends of their own.
Value friendRecords(const ServerCall& call) {
    Value records = Value::object();
    for (const std::string& uid : split(call.form()["fids"].textOr(), ",")) {
        if (!uid.empty()) {
            records.set(uid, Value::object({{"frcnt", 0}}));
        }
    }
    return accepted().set("fids", records);
}

Value checkPayment(const ServerCall& call) {
    const Value payment = call.amfBody();
    SandboxReceipt receipt{payment["data"].textOr(), payment["sign"].textOr()};
    if (receipt.signature.empty()) {
        // On iOS the data is the whole purchase record.
        receipt = SandboxReceipt::fromValue(tryParseJson(receipt.signedData).value_or(Value())["receipt"]);
    }
    return receipt.isGenuine() ? accepted() : refused("Err receipt");
}

} // namespace

std::shared_ptr<HttpClient> SandboxGameServer::inProcess(Options options) {
    const auto server = std::make_shared<SandboxGameServer>(std::move(options));
    return std::make_shared<InProcessHttpClient>(std::bind_front(&SandboxGameServer::handle, server));
}

void SandboxGameServer::publish(std::string_view fileName, int version, Value content) {
    published_.set(fileName, Value::object({{"version", version}, {"content", std::move(content)}}));
}

HttpResponse SandboxGameServer::handle(const HttpRequest& request) {
    const std::optional<Value> answer = runScript(ServerCall::of(request));
    return answer ? HttpResponse{.status = 200, .body = encodeAmf3(*answer)} : HttpResponse{.status = 404};
}

std::optional<Value> SandboxGameServer::runScript(const ServerCall& call) {
    const auto ifSigned = [&](auto script) {
        return isSigned(call) ? (this->*script)(call) : refused(WRONG_SIGNATURE);
    };
    if (call.script == "api.php") {
        return ifSigned(&SandboxGameServer::runAction);
    }
    if (call.script == "reg_guest.php") {
        return ifSigned(&SandboxGameServer::registerGuest);
    }
    if (call.script == "get_profile.php") {
        return ifSigned(&SandboxGameServer::loginDevice);
    }
    if (call.script == "auth.php") {
        return ifSigned(call.arguments.has("muid") ? &SandboxGameServer::linkDevice : &SandboxGameServer::linkGuest);
    }
    if (call.script == "crash_log.php") {
        return decompressZlib(call.body) ? accepted() : refused(WRONG_BODY);
    }
    return std::nullopt;
}

Value SandboxGameServer::runAction(const ServerCall& call) const {
    if (!isIdentified(call)) {
        return refused(WRONG_IDENTITY);
    }
    const std::string action = call.name();
    if (action == "online") {
        return online(call);
    }
    if (action == "get_update") {
        return dataUpdate(call);
    }
    if (action == "frnd") {
        return friendRecords(call);
    }
    if (action == "check_payment") {
        return checkPayment(call);
    }
    if (action == "fllogs2" || action == "setprice") {
        return call.amfBody().isContainer() ? accepted() : refused(WRONG_BODY);
    }
    return action == "errlogs" || action == "dayflash" ? accepted() : refused("Err action");
}

/// With "reg" the caller wants the identity itself, else a device account to log in with.
Value SandboxGameServer::registerGuest(const ServerCall& call) {
    const std::string muid = fmt::format("{:016x}", random_());
    if (call.arguments.has("reg")) {
        return identityOf(muid);
    }
    return Value::object({{"muid", muid}, {"mauth_key", keyOf("device", muid)}});
}

Value SandboxGameServer::loginDevice(const ServerCall& call) const {
    const std::string muid = call.arguments["muid"].textOr();
    const bool known = equalInConstantTime(call.arguments["mauth_key"].textOr(), keyOf("device", muid));
    return known ? identityOf(muid) : refused(WRONG_IDENTITY);
}

/// Every social login belongs to the account that shows it.
Value SandboxGameServer::linkDevice(const ServerCall& call) const {
    const Value identity = call.arguments["auth_token"].truthy() ? loginDevice(call) : refused(WRONG_IDENTITY);
    if (identity.has("error") || !call.arguments.has("info")) {
        return identity;
    }
    return Value::object({{"user", Value::object({{"uid", identity["uid"]}})}});
}

/// A caller without an identity gets the account that goes with the token.
Value SandboxGameServer::linkGuest(const ServerCall& call) const {
    const std::string token = call.arguments["oauth_token"].textOr();
    const bool claimsIdentity = call.arguments["auth_key"].truthy();
    if (token.empty() || (claimsIdentity && !isIdentified(call))) {
        return refused(WRONG_IDENTITY);
    }
    const std::string uid = claimsIdentity ? call.arguments["uid"].toText() : uidOf(token);
    return Value::object({{"uid", uid}, {"akey", keyOf("player", uid)}});
}

Value SandboxGameServer::online(const ServerCall& call) const {
    Value answer = accepted();
    if (options_.marksTesters) {
        // The game looks for the mark only in answers that carry something about the player.
        answer.set("tester", 1).set("postuser", Value::object({{"uid", call.arguments["uid"]}}));
    }
    return answer;
}

Value SandboxGameServer::dataUpdate(const ServerCall& call) const {
    const Value held = call.amfBody()["ver"];
    Value answer = Value::object({{"gdpr", options_.asksConsent ? 1 : 0}});
    for (const auto& [name, file] : published_) {
        if (held[name].toInt() < file["version"].toInt()) {
            answer.edit("files").set(name, file["content"]);
            answer.edit("ver").set(name, file["version"]);
        }
    }
    return answer;
}

bool SandboxGameServer::isSigned(const ServerCall& call) const {
    Value signedArguments = call.arguments;
    signedArguments.erase("sig");
    return equalInConstantTime(call.arguments["sig"].textOr(),
                               social::Utils::generateSignature(signedArguments, options_.secret));
}

bool SandboxGameServer::isIdentified(const ServerCall& call) const {
    return equalInConstantTime(call.arguments["auth_key"].textOr(), keyOf("player", call.arguments["uid"].textOr()));
}

std::string SandboxGameServer::keyOf(std::string_view kind, std::string_view id) const {
    return sha256Hex(fmt::format("{}\n{}\n{}", kind, id, options_.secret)).substr(0, KEY_LENGTH);
}

Value SandboxGameServer::identityOf(std::string_view login) const {
    const std::string uid = uidOf(login);
    return Value::object({{"uid", uid}, {"auth_key", keyOf("player", uid)}});
}

} // namespace rollgrave::host
