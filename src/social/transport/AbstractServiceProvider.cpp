/*
 * Carries queries to a server by HTTP post and brings their answers back to the callers. request()
 * sends a query at once or puts it in waiting_, from which startQueue() lets one go at a time.
 * send() completes the arguments, builds the request and transmits it; the response ends in
 * onAnswer() or onFailure(), and the latter may send again. finish() delivers the outcome and then
 * frees the queue. inProgress_ is the lock of the queue: whatever ends a queued query must pass
 * through leaveQueue(), or the waiting ones stay put.
 */
#include "social/transport/AbstractServiceProvider.h"

#include "core/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "social/Log.h"
#include "social/Social.h"
#include "social/SocialEvent.h"
#include "social/Utils.h"

#include <algorithm>

namespace rollgrave::social {

namespace {

constexpr int HTTP_OK = 200;
/// An honest answer on a poor line still comes within a minute, or within three of its query's idle periods when those
/// are long, as they are for a purchase that the server checks with the store.
constexpr double LEAST_DEADLINE_SECONDS = 60;
constexpr double IDLE_PERIODS_PER_DEADLINE = 3;
/// The server's largest answer is a data update, whose largest file takes about 2.2 MB. Decoding an answer may take
/// some sixty times its size, so a larger one is refused before it can cost a phone its memory.
constexpr std::size_t LARGEST_ANSWER = 4 << 20;

double secondsOf(int milliseconds) {
    return milliseconds / 1000.0;
}

void announce(std::string_view logLine, std::string_view eventType) {
    core::log(logLine);
    // Without a root object the event is dropped and just the log line remains.
    if (EventDispatcher* root = Social::rootDisplayObject()) {
        root->dispatchEvent(SocialEvent(eventType));
    }
}

} // namespace

AbstractServiceProvider::Settings& AbstractServiceProvider::settings() {
    return runState<Settings>();
}

AbstractServiceProvider::AbstractServiceProvider(std::string domain, std::string mainEntryPoint, int idleTimeout,
                                                 int badInternetTimeout)
    : domain_(std::move(domain)), mainEntryPoint_(std::move(mainEntryPoint)), idleTimeout_(idleTimeout),
      badInternetTimeout_(badInternetTimeout), defaultErrorListener_([](const SocialError& error, const QueryWrapper&) {
          Log::write("Error: " + error.toString());
      }) {}

void AbstractServiceProvider::request(QueryPtr query, AnswerCallback onComplete, QueryErrorCallback onError) {
    // The default listener is copied into the query now, so a listener set later applies to later
    // queries only.
    const auto pending = std::make_shared<QueryWrapper>(std::move(query), std::move(onComplete),
                                                        onError ? std::move(onError) : defaultErrorListener_);
    if (pending->action().queued) {
        // A query with firstPush goes ahead of all that wait, but not ahead of the one in flight,
        // which has already left the deque.
        waiting_.insert(pending->action().firstPush ? waiting_.begin() : waiting_.end(), pending);
        startQueue();
    } else {
        send(pending);
    }
}

void AbstractServiceProvider::clearQueue() {
    inProgress_.reset();
    // The queries are moved out before they are destroyed, so that code run by their destruction
    // meets an empty, valid queue.
    std::exchange(waiting_, {}).clear();
}

void AbstractServiceProvider::decSequence() {
    sequence_ = std::max(1, sequence_ - 1);
}

void AbstractServiceProvider::startQueue() {
    if (inProgress_ || waiting_.empty()) {
        return;
    }
    const Pending next = waiting_.front();
    waiting_.pop_front();
    // Set before sending, because send() may fail at once and call leaveQueue(), which frees the
    // queue only if it finds this query here.
    inProgress_ = next;
    send(next);
}

void AbstractServiceProvider::leaveQueue(const Pending& query) {
    // After clearQueue() another query may hold the queue while an older one is still in flight.
    // The comparison keeps the end of the older one from releasing the newer.
    if (inProgress_ == query) {
        inProgress_.reset();
        startQueue();
    }
}

void AbstractServiceProvider::send(const Pending& query) {
    HttpRequest request;
    // Completing the arguments and building the request both run code that may throw, such as the
    // additional argument functions. Nothing has been transmitted by then, so the query ends as
    // unsendable and is not tried again.
    try {
        prepare(*query);
        request = httpRequestOf(*query);
    } catch (const std::exception& error) {
        onUnsendable(query, error.what());
        return;
    }
    core::log(request.url);
    transmit(query, std::move(request));
}

void AbstractServiceProvider::prepare(QueryWrapper& query) {
    const Action& action = query.action();
    Value& getArgs = query.getArgs();
    // The functions are called anew for every attempt, so a repeated query carries their current
    // values. Setting the same names again replaces the earlier ones.
    for (const auto& [name, value] : additionalArguments_) {
        getArgs.set(name, value());
    }
    if (action.needSeq) {
        getArgs.set("seq", ++sequence_);
    }
    if (!action.action.empty()) {
        getArgs.set("action", action.action);
    }
    if (!version_.empty()) {
        getArgs.set("version", version_);
    }
    if (action.needFixedArgs) {
        addDefaultArguments(getArgs);
    }
    // The signature comes last so that it can cover all arguments set above. An argument added
    // after it would go out unsigned.
    if (action.needOnlySignature) {
        addSignature(getArgs);
    }
}

HttpRequest AbstractServiceProvider::httpRequestOf(const QueryWrapper& query) const {
    const Action& action = query.action();
    const std::string& script = action.sub.empty() ? mainEntryPoint_ : action.sub;
    const int ownTimeout = query.getQuery()->idleTimeout;
    // The query's own time-out wins over the transport's, and the shared default steps in when
    // both are 0. The deadline follows from the result: 30000 ms give 30 idle seconds and a
    // deadline of 90, while 10000 ms give 3 times 10, which is raised to 60.
    const int idleTimeout = ownTimeout > 0 ? ownTimeout : idleTimeout_;
    const double idleSeconds = secondsOf(idleTimeout > 0 ? idleTimeout : settings().DEFAULT_IDLE_TIMEOUT);
    const Value& body = query.postArgs();
    // Tests the time-out before the default is filled in, so byte bodies that rely on the default
    // keep the form content type.
    const bool isOctetStream = body.isBytes() && idleTimeout > 0 && settings().NEED_OCTET_STREAM_CONTENT_TYPE;
    // A globalUrl replaces domain and script together. The sorted arguments always travel in the
    // address, the post arguments in the body.
    return {
        .url = (action.globalUrl.empty() ? domain_ + script : action.globalUrl) + "?" + query.getArgsSort(),
        .method = HttpRequest::Method::Post,
        .contentType = isOctetStream ? "application/octet-stream" : "application/x-www-form-urlencoded",
        .body = body.isBytes() ? body.bytes() : toBytes(Utils::encodeForm(body)),
        .idleTimeout = idleSeconds,
        .deadline = std::max(LEAST_DEADLINE_SECONDS, IDLE_PERIODS_PER_DEADLINE * idleSeconds),
        .largestBody = LARGEST_ANSWER,
    };
}

void AbstractServiceProvider::transmit(const Pending& query, HttpRequest request) {
    Handle badInternetTimer;
    // This timer only announces a poor connection; the query itself goes on. It starts before any
    // QUERY_DELAY, so that delay counts towards it. Each attempt has its own timer, which onEnd
    // cancels.
    if (badInternetTimeout_ > 0 && query->isAwaited()) {
        badInternetTimer = scope_.setTimeout(secondsOf(badInternetTimeout_),
                                             [] { announce("onBadInternetTimer", SocialEvent::BAD_INTERNET); });
    }
    const auto onEnd = [this, query, badInternetTimer, url = request.url](const HttpResponse& response) {
        badInternetTimer.cancel();
        // Status 0 means that no HTTP response came, and only this leads to another attempt. A 404
        // or 500 is handed on as an answer.
        if (response.status == 0) {
            onFailure(query, url, response.error);
        } else {
            onAnswer(query, url, response);
        }
    };
    // Mutable, because the request is moved out when the function runs; it can therefore be run
    // just once.
    auto post = [this, onEnd, request = std::move(request)]() mutable {
        if (auto* network = port<HttpClient>()) {
            scope_.own(network->send(std::move(request), onEnd));
        } else {
            // Posted and not called directly, so that the missing network is reported on a later
            // turn, like a real failure, and not inside request().
            scope_.post([onEnd] { onEnd({.error = "the device has no network"}); });
        }
    };
    if (settings().QUERY_DELAY > 0) {
        scope_.setTimeout(settings().QUERY_DELAY, std::move(post));
    } else {
        post();
    }
}

void AbstractServiceProvider::onAnswer(const Pending& query, const std::string& url, const HttpResponse& response) {
    if (response.status != HTTP_OK) {
        core::logI(fmt::format("httpStatusHandler: [httpStatus status={}]", response.status));
        core::logI("httpStatusHandler url = " + url);
        core::logI(fmt::format("status: {}", response.status));
    }
    // Read before finish(), whose callback may destroy this transport. After that call just this
    // local is used, and no member.
    const bool watchesConnection = badInternetTimeout_ > 0;
    Value answer = query->action().dataFormat == DataFormat::Binary ? Value(response.body) : asText(response.body);
    finish(query, [query, answer = std::move(answer)] { query->onComplete(answer); });
    if (watchesConnection) {
        announce("onGoodInternetTimer", SocialEvent::GOOD_INTERNET);
    }
}

void AbstractServiceProvider::onFailure(const Pending& query, const std::string& url, const std::string& reason) {
    core::logE("onError url = " + url);
    core::logE(fmt::format("onError attempts = {}", query->attempts()));
    // The attempt is used up before the test, so the failure that brings the count to 0 is the one
    // reported to the caller. Until then the caller hears nothing.
    query->useAttempt();
    if (query->attempts() == 0) {
        finish(query, [query, reason] { query->onError(SocialError::NetworkingError(reason)); });
        return;
    }
    // Sending again runs prepare(), which draws a new sequence number, so a queued query first
    // gives back the one it used: with sequence_ at 5 it drops to 4, and 5 is sent again. Outside
    // the queue, other queries may have drawn numbers since, and stepping back could repeat one of
    // theirs.
    if (query->action().queued && query->action().needSeq) {
        decSequence();
    }
    // Sent directly and not through the queue, so a queued query keeps its place in inProgress_
    // and the waiting ones stay behind it.
    send(query);
}

void AbstractServiceProvider::onUnsendable(const Pending& query, const std::string& reason) {
    const SocialError error = SocialError::UnknownError(reason);
    Log::write(error.toString());
    Log::write(reason);
    if (query->action().queued) {
        leaveQueue(query);
    } else {
        // Whoever queues in front of this transport waits for an outcome.
        scope_.post([this, query, error] { finish(query, [query, error] { query->onError(error); }); });
    }
}

/// The sender's callback may throw, or destroy this transport.
void AbstractServiceProvider::finish(const Pending& query, Callback outcome) {
    // The outcome runs protected, so an exception in it does not keep the queue from moving on.
    // The guard makes goOn do nothing if the outcome has destroyed this transport. leaveQueue()
    // comes second, so the next queued query starts after the caller has dealt with this answer.
    Callback deliver = [outcome = std::move(outcome), goOn = scope_.guard([this, query] { leaveQueue(query); })] {
        runtime().loop().runProtected(outcome);
        goOn();
    };
    // Called through a copy, as the delivery may replace callbackWrapper_ or destroy its owner
    // while the wrapper is still running. With a wrapper set, the queue moves on only when that
    // wrapper runs the delivery.
    if (const CallbackWrapper wrapper = callbackWrapper_) {
        wrapper(std::move(deliver));
    } else {
        deliver();
    }
}

} // namespace rollgrave::social
