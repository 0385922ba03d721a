/*
 * Decodes server answers and applies what they carry to the game before the caller sees them. An
 * answer passes the error check, the version check, the session key check, analytics, the player's
 * data and the clock, in that order. Only an unreadable answer or an outdated application ends
 * this path early, with a small error object; an answer with an "error" of its own still goes
 * through the remaining steps. The callback makers wrap the path so that a query can be given one
 * directly.
 */
#include "model/protocol/AMF.h"

#include "core/Game.h"
#include "core/GameTimer.h"
#include "core/log/Log.h"
#include "core/log/Redactor.h"
#include "core/settings/BuildSettings.h"
#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "model/Fields.h"
#include "model/ports/Analytics.h"
#include "model/protocol/Queries.h"
#include "model/user/UserData.h"
#include "social/Social.h"

namespace rollgrave::model {

namespace {

std::string describe(const Value& data) {
    return data.isBytes() ? std::string(asText(data.bytes())) : data.toText();
}

/// The answer that the data bring, or undefined; `decoded` keeps one that came as bytes.
const Value& decodeAnswer(const Value& data, Value& decoded) {
    // An object is passed through by reference, and `decoded` stays untouched.
    if (!data.isBytes()) {
        return data;
    }
    if (auto answer = tryDecodeAmf3(data.bytes())) {
        decoded = std::move(*answer);
        return decoded;
    }
    // Redacted once, ahead of both uses, because the text goes to the log and to logOnServer.
    const std::string text = core::redact(describe(data));
    core::logW("AMF ERROR: \n" + text);
    Queries::logOnServer(text);
    // An undefined value is not truthy, which is how readInPlace recognises the failure.
    decoded = Value();
    return decoded;
}

void onWrongSessionKey() {
    core::logE("!!!WRONG SESSION KEY!!!");
    if (core::Game::isLoaded()) {
        core::Game::wasSskError() = true;
    }
}

bool isApplicationOutdated(const Value& answer) {
    if (!core::BUILD_MOBILE() || answer["fv"].isNone()) {
        return false;
    }
    const std::string required = answer["fv"].toText();
    const std::string& own = core::BuildSettings::current().getVersion();
    // Kept even when this build turns out to be new enough.
    core::Game::serverVersion() = required;
    if (!AMF::isOlderVersion(own, required)) {
        return false;
    }
    core::log("[Game] app version = " + own);
    core::log("[Game] server version = " + required);
    core::Game::onVersionError();
    return true;
}

// Keys are compared only when both sides have one, so a player without a key yet raises no
// mismatch, nor does an answer with "fstssk". A mismatch does not stop the answer from being
// applied.
void checkSessionKey(const Value& answer) {
    const auto& user = core::Game::services().user;
    if (user && answer["ssk"].truthy() && !answer["fstssk"].truthy() && social::Social::network() != "yb" &&
        !user->getSessionKey().empty() && user->getSessionKey() != answer["ssk"].toText()) {
        onWrongSessionKey();
    }
}

// `send` picks the Analytics method that gets the events. An event without "ev_data" is sent with
// an empty object, so the receiver gets an object in that case too.
void forwardEvents(const Value& events, void (Analytics::*send)(const std::string&, const Value&)) {
    for (const auto& [key, event] : events) {
        const Value& data = event["ev_data"];
        (Analytics::get().*send)(event["ev_name"].textOr(), data.isNone() ? Value::object() : data);
    }
}

void forwardAnalytics(const Value& answer) {
    forwardEvents(answer["af_event"], &Analytics::sendAttributionEvent);
    forwardEvents(answer["facebook_event"], &Analytics::sendFacebookEvent);
    forwardEvents(answer["fb_event"], &Analytics::sendFirebaseEvent);
    for (const auto& [key, rating] : answer["fb_rating"]) {
        Analytics::get().setRatingById(rating["name"].textOr(), rating["data"]["cnt"].toInt());
    }
    for (const auto& [key, achievement] : answer["fb_achievement"]) {
        Analytics::get().unlockAchievementById(achievement["name"].textOr());
    }
}

bool carriesPlayer(const Value& answer) {
    return answer["item"].truthy() || answer["user"].truthy() || answer["postuser"].truthy() ||
           answer["postdata"].truthy();
}

} // namespace

Value AMF::read(const Value& data, bool changeUserData) {
    Value kept;
    // The address tells where the answer stands. One in `kept` is returned as the local itself,
    // which can be moved out; any other belongs to `data` and has to be copied.
    if (const Value& answer = readInPlace(data, kept, changeUserData); &answer != &kept) {
        return answer;
    }
    return kept;
}

// The result refers to `data` or to `kept`, so both must outlive its use.
const Value& AMF::readInPlace(const Value& data, Value& kept, bool changeUserData) {
    const Value& answer = decodeAnswer(data, kept);
    if (!answer.truthy()) {
        core::logW("AMF READ ERROR: " + describe(data));
        return kept = Value::object({{"error", "read error"}});
    }
    if (const Value& error = answer["error"]; error.truthy()) {
        // The answer is written field by field rather than as the bytes that brought it, in which the redactor could
        // not tell the names of secret fields: a session key that it brings is hidden like any other secret.
        core::logW("AMF ERROR: " + error.toText() + "\n" + core::redact(toJson(answer)));
        if (error.toText() == "Err ssk") {
            onWrongSessionKey();
        }
    }
    if (isApplicationOutdated(answer)) {
        // For an answer that came as bytes, `answer` refers to `kept`, so this overwrites it and
        // nothing may read the old answer afterwards.
        return kept = Value::object({{"error", "app version error"}});
    }
    checkSessionKey(answer);
    if (core::BUILD_MOBILE()) {
        forwardAnalytics(answer);
    }
    if (const auto& user = core::Game::services().user; user && changeUserData && carriesPlayer(answer)) {
        user->changeUserDataFromServer(answer);
    }
    // A phone counts every time of the player's state on the device's clock, which its own server's answers bring; the
    // remote server's clock, whatever it says, would only set the countdowns apart from what that server counts.
    if (!answer["tm"].isNone() && !(core::BUILD_MOBILE() && data.isBytes())) {
        core::GameTimer::update(answer["tm"].toInt64());
    }
    return answer;
}

AnswerCallback AMF::readThen(Callback done) {
    return readInto([done = std::move(done)](const Value&) { notify(done); });
}

// The error objects that readInPlace makes count as well, so an unreadable answer does not call
// `done` either.
AnswerCallback AMF::readIfAccepted(Callback done) {
    return readInto([done = std::move(done)](const Value& answer) {
        if (!answer["error"].truthy()) {
            notify(done);
        }
    });
}

AnswerCallback AMF::readInto(AnswerCallback callback) {
    return [callback = std::move(callback)](const Value& data) {
        // Lives only as long as this call, so a callback that needs the answer later must copy it.
        Value kept;
        notify(callback, readInPlace(data, kept));
    };
}

bool AMF::isSuccess(const Value& answer) {
    return answer["rs"].toInt() == 1;
}

// The first differing part decides, and parts compare as numbers: "1.9" is older than "1.10"
// because 9 < 10, though as text it would sort after it. "2" and "2.0" are equal, so neither is
// older.
bool AMF::isOlderVersion(std::string_view version, std::string_view than) {
    const auto own = split(version, ".");
    const auto other = split(than, ".");
    for (std::size_t part = 0; part < std::max(own.size(), other.size()); ++part) {
        if (intAt(own, part) != intAt(other, part)) {
            return intAt(own, part) < intAt(other, part);
        }
    }
    return false;
}

} // namespace rollgrave::model
