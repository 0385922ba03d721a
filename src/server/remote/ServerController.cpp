/*
 * Logs the device in through a chain of requests whose callbacks start the next step, and uploads
 * the logged queries in batches. Queries are logged from the start, but uploads hang on the
 * promise that the end of the login resolves, so they wait until then. An upload sends the batch
 * left on disk first and turns the waiting entries into a new one only after that.
 */
#include "server/remote/ServerController.h"

#include "core/log/Log.h"
#include "core/ports/MobilePort.h"
#include "engine/base/Json.h"
#include "model/protocol/AMF.h"
#include "social/Social.h"
#include "social/adapter/actions/GeneralActions.h"
#include "social/adapter/actions/MobileActions.h"

namespace rollgrave::server {
namespace {

using social::Social;

constexpr double LOGIN_RETRY_SECONDS = 60;
constexpr double UPLOAD_DELAY_SECONDS = 5;
constexpr const char* UPLOAD_ACTION = "fllogs2";

/// A batch that the server refuses stays for one more try, and then gives way.
bool readUploadAnswer(const Value& reply) {
    // Bytes that do not decode become an undefined value, which is no container, and so count as
    // no answer: the batch stays.
    const Value answer = reply.isBytes() ? tryDecodeAmf3(reply.bytes()).value_or(Value()) : reply;
    if (!answer.isContainer()) {
        core::logW("error parsing server answer " + reply.toText());
        return false;
    }
    if (!answer["error"].truthy()) {
        ActionLog::removeBatch();
    }
    return true;
}

} // namespace

ServerController::ServerController() {
    runLoginStep(&ServerController::loadServerProfile);
}

void ServerController::logAction(const social::Query& query, const Value& answer) {
    // An upload is itself a query; logging it would set off the next upload without end.
    if (query.action.action == UPLOAD_ACTION) {
        return;
    }
    log_.append(query, answer);
    // Each query starts the delay anew: queries at 0, 3 and 6 seconds lead to one upload, at 11.
    pendingUpload_.cancel();
    pendingUpload_ = scope_.delayedCall(UPLOAD_DELAY_SECONDS, [this] {
        uploads_ = uploads_.then(
            [this, alive = scope_.lifetime()] { return alive.expired() ? Promise::resolved() : upload(); });
    });
}

void ServerController::runLoginStep(void (ServerController::*step)()) {
    try {
        (this->*step)();
    } catch (const std::exception& error) {
        // plain: the error follows with its level
        core::log("otherwise");
        core::logE(error);
        // Whichever step threw, the login starts over from the first one. Until it ends,
        // `connected_` stays unresolved and uploads wait.
        scope_.delayedCall(LOGIN_RETRY_SECONDS, [this] { runLoginStep(&ServerController::loadServerProfile); });
    }
}

void ServerController::loadServerProfile() {
    core::log("[ServerController] loadServerProfile");
    const auto next = scope_.guard([this] {
        core::log("[ServerController] loadSocialProfile");
        runLoginStep(&ServerController::loadSocialProfile);
    });
    Social::request(social::ServerLogin(toJson(core::MobilePort::get().getDeviceInfo())), next,
                    [next](const social::SocialError&) {
                        core::logW("error");
                        // A failed server login does not end the chain; the social profile is
                        // asked for all the same.
                        next();
                    });
}

void ServerController::loadSocialProfile() {
    const auto onProfile = [this](const social::SocialResult& result) {
        const std::optional<social::Profile> profile = result.profile();
        // Null when the result holds no profile. The pointer is to a local, valid only during this
        // call.
        core::MobilePort::get().onUserInfoLoaded(profile ? &*profile : nullptr);
        finishLogin();
    };
    const auto onFailure = [this](const social::SocialError& error) {
        if (error.object.has("error")) {
            core::logW(error.object["error"]);
        }
        runLoginStep(&ServerController::logOut);
    };
    Social::request(social::UserInfo(), scope_.guard(onProfile), scope_.guard(onFailure));
}

void ServerController::logOut() {
    // Without its social connector the adapter falls back on the profile of the server login.
    Social::request(social::Logout(), scope_.guard([this] { runLoginStep(&ServerController::loadSocialProfile); }),
                    scope_.guard([this] { finishLogin(); }));
}

void ServerController::finishLogin() {
    core::log("[ServerController] loadedServerProfilse");
    connected_.resolve();
}

Promise ServerController::upload() {
    const auto sendWaiting = [this, alive = scope_.lifetime()](const Value& earlierSent) {
        // The lifetime is tested first, as `log_` is gone with the controller. After a failed send
        // no new batch is made, since it would overwrite the one still unsent.
        if (alive.expired() || !earlierSent.truthy() || log_.empty()) {
            return Promise::resolved(earlierSent);
        }
        return log_.startBatch() ? sendBatch() : Promise::resolved(false);
    };
    return sendBatch().then(sendWaiting).then([](const Value& sent) {
        if (!sent.truthy()) {
            core::logW("Error while save logs_tmp.amf to server. Will try next time");
        }
    });
}

Promise ServerController::sendBatch() {
    std::optional<Bytes> batch = ActionLog::readBatch();
    if (!batch) {
        // No batch counts as sent, so that `upload` goes on to the waiting entries.
        return Promise::resolved(true);
    }
    const Deferred sent;
    Social::request(
        social::Query{social::Action::of(UPLOAD_ACTION, social::DataFormat::Binary, false),
                      social::Arguments({}, std::move(*batch))},
        [sent](const Value& reply) {
            const bool isAnswered = readUploadAnswer(reply);
            // Resolved before the reply is read further, so that an exception there cannot leave
            // the upload chain waiting.
            sent.resolve(isAnswered);
            if (isAnswered) {
                model::AMF::read(reply);
            }
        },
        [sent](const social::SocialError&, const social::QueryWrapper&) {
            core::logW("Sending logs to server failed");
            sent.resolve(false);
        });
    return sent.promise();
}

} // namespace rollgrave::server
