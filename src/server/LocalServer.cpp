/*
 * Answers game actions on the device. A request finds its handler by the action's name, completes
 * the arguments, runs the handler at once and posts the answer for a later turn. While the
 * callback runs, a pointer shared by the file marks that answer, so that code deeper in the call
 * can learn through answerBeingHanded that it may take the contents.
 */
#include "server/LocalServer.h"

#include "core/log/Log.h"
#include "core/log/ObjectLog.h"
#include "core/util/DeviceTime.h"
#include "engine/runtime/Runtime.h"
#include "model/user/UserData.h"
#include "server/handlers/ActionHandler.h"
#include "social/Utils.h"

#include <utility>

namespace rollgrave::server {
namespace {

constexpr int HIGHEST_SESSION_NUMBER = 100000;

/// The answer that a callback is being handed, and that it may take members of; null while none is.
Value* handing = nullptr;

std::string describeArguments(const Value& arguments) {
    return arguments.isBytes() ? fmt::format("{} bytes", arguments.bytes().size())
                               : social::Utils::encodeForm(arguments);
}

void logExchange(const social::Query& query, const Value& answer) {
    core::log("request -> action : " + query.action.action);
    core::log("getParams : " + describeArguments(query.args.getArgs));
    core::log("postParams : " + describeArguments(query.args.postArgs));
    core::log("=====");
    if (query.action.action != "getdata" && clientUser() && clientUser()->isTester()) {
        // plain: the answer, when there is one
        core::log("response ->");
        core::ObjectLog::of(answer);
    }
}

} // namespace

bool LocalServer::isActionAvailable(std::string_view action) {
    return ActionHandler::find(action) != nullptr;
}

std::int64_t LocalServer::now() {
    return core::DeviceTime::now();
}

void LocalServer::request(social::QueryPtr query, social::AnswerCallback onComplete, social::QueryErrorCallback) {
    const ActionHandler* handler = ActionHandler::find(query->action.action);
    // An unknown action throws before the query is changed or a sequence number is used up.
    if (!handler) {
        throw std::logic_error("Unknown ActionHandler " + query->action.action);
    }
    for (const social::AdditionalArgument& argument : additionalArgs_) {
        query->args.getArgs.set(argument.name, argument.value());
    }
    if (query->action.needSeq) {
        // The first number sent is 1, and actions that need none leave the counter as it is.
        query->args.getArgs.set("seq", ++seq_);
    }
    Transaction action(file_, query->args, now());
    // The handler runs while the capture is being built, so its work is done when request returns
    // and only the callback waits. The lambda owns the answer and is mutable, since the reader may
    // empty it.
    scope_.post([query, onComplete = std::move(onComplete), answer = handler->request(action)]() mutable {
        logExchange(*query, answer);
        if (onComplete) {
            // The destructor puts the former pointer back even when the callback throws; otherwise
            // it would go on pointing to an answer that is gone.
            struct Handing {
                Value* before;
                ~Handing() { handing = before; }
            } handed{std::exchange(handing, &answer)};
            onComplete(answer);
        }
    });
}

Value* LocalServer::answerBeingHanded(const Value& answer) {
    // Compared by address, so a copy with the same contents gives null.
    return handing == &answer ? handing : nullptr;
}

const std::string& LocalServer::ssk() {
    // Made at the first call, so the time in the key is that of its first use.
    if (ssk_.empty()) {
        ssk_ = fmt::format("{}:{}", runtime().random().integer(1, HIGHEST_SESSION_NUMBER), now());
    }
    return ssk_;
}

} // namespace rollgrave::server
