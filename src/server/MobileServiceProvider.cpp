#include "server/MobileServiceProvider.h"

#include "core/GameTimer.h"
#include "core/settings/BuildSettings.h"
#include "engine/runtime/Runtime.h"
#include "social/adapters/mobile/MobileServerAdapter.h"
#include "social/transport/AbstractServiceProvider.h"

namespace rollgrave::server {
namespace {

constexpr int IDLE_TIMEOUT_MS = 7000;

} // namespace

MobileServiceProvider::MobileServiceProvider(std::shared_ptr<social::IServiceProvider> original)
    : original_(std::move(original)) {
    // A slow login must not hold up the actions that the device answers.
    social::MobileServerAdapter::settings().QUEUED_QUERIES = false;
    social::AbstractServiceProvider::settings().DEFAULT_IDLE_TIMEOUT = IDLE_TIMEOUT_MS;
    if (core::BUILD_MOBILE()) {
        serverController_ = std::make_unique<ServerController>();
    }
    core::GameTimer::init(LocalServer::now());
}

void MobileServiceProvider::request(social::QueryPtr query, social::AnswerCallback onComplete,
                                    social::QueryErrorCallback onError) {
    queue_.push_back(
        std::make_shared<social::QueryWrapper>(std::move(query), std::move(onComplete), std::move(onError)));
    process();
}

void MobileServiceProvider::changeRemote(std::shared_ptr<social::IServiceProvider> remote) {
    formerRemotes_.push_back(std::exchange(original_, std::move(remote)));
}

void MobileServiceProvider::setAdditionalArguments(social::AdditionalArguments arguments) {
    original_->setAdditionalArguments(arguments);
    local_.setAdditionalArguments(std::move(arguments));
}

void MobileServiceProvider::process() {
    if (lock_ || queue_.empty()) {
        return;
    }
    const Pending query = std::move(queue_.front());
    queue_.pop_front();
    if (LocalServer::isActionAvailable(query->action().action)) {
        sendLocally(query);
    } else {
        sendRemotely(query);
    }
}

void MobileServiceProvider::sendLocally(const Pending& query) {
    lock_ = query->action().queued;
    try {
        local_.request(query->getQuery(), [this, query](const Value& answer) {
            if (serverController_) {
                serverController_->logAction(*query->getQuery(), answer);
            }
            deliver(query, answer);
        });
    } catch (...) {
        lock_ = false;
        throw;
    }
}

void MobileServiceProvider::sendRemotely(const Pending& query) {
    // The router keeps the order, so the transport neither queues nor numbers.
    lock_ = std::exchange(query->action().queued, false);
    query->action().needSeq = false;
    original_->request(query->getQuery(), scope_.guard([this, query](const Value& answer) { deliver(query, answer); }),
                       scope_.guard([this, query](const social::SocialError& error, const social::QueryWrapper&) {
                           finish([&] { query->onError(error); });
                       }));
    if (serverController_) {
        serverController_->logAction(*query->getQuery());
    }
}

void MobileServiceProvider::deliver(const Pending& query, const Value& answer) {
    finish([&] {
        // Only an answer that waits for the application's return needs a copy of its own. Answers can be large: one
        // brings the whole level table.
        if (runtime().isActive()) {
            query->onComplete(answer);
        } else {
            runtime().runWhenActive([query, answer] { query->onComplete(answer); });
        }
    });
}

void MobileServiceProvider::finish(const Callback& outcome) {
    // A caller's callback that throws must not leave the router locked for the rest of the run.
    std::exception_ptr failure;
    try {
        outcome();
    } catch (...) {
        failure = std::current_exception();
    }
    lock_ = false;
    process();
    if (failure) {
        std::rethrow_exception(failure);
    }
}

} // namespace rollgrave::server
