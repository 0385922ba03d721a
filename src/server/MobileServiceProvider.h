#pragma once

#include "server/LocalServer.h"
#include "server/remote/ServerController.h"

#include <deque>

namespace rollgrave::server {

/// The phone's query router: gives each query to the on-device server when that knows the action, else to the remote
/// transport. It has every query written to the action log, and hands answers over only in the foreground.
///
/// A queued query holds back all later ones until some query finishes.
class MobileServiceProvider final : public social::IServiceProvider {
public:
    /// Reads the stored player, starts the server clock and, in mobile builds, the remote login.
    explicit MobileServiceProvider(std::shared_ptr<social::IServiceProvider> original);

    void request(social::QueryPtr query, social::AnswerCallback onComplete = {},
                 social::QueryErrorCallback onError = {}) override;

    /// Sends the remote queries from now on through another adapter's transport. Those under way are still answered.
    void changeRemote(std::shared_ptr<social::IServiceProvider> remote);

    LocalServer& getLocalProvider() { return local_; }
    /// Null outside mobile builds.
    ServerController* getServerController() { return serverController_.get(); }

    void setAdditionalArguments(social::AdditionalArguments arguments) override;
    void setDomain(std::string domain) override { original_->setDomain(std::move(domain)); }
    std::string domain() const override { return original_->domain(); }
    void setVersion(std::string version) override { original_->setVersion(std::move(version)); }
    void setCallbackWrapper(social::CallbackWrapper wrapper) override {
        original_->setCallbackWrapper(std::move(wrapper));
    }
    void setDefaultErrorListener(social::QueryErrorCallback) override {}
    void clearQueue() override {}

private:
    using Pending = std::shared_ptr<social::QueryWrapper>;

    void process();
    void sendLocally(const Pending& query);
    void sendRemotely(const Pending& query);
    void deliver(const Pending& query, const Value& answer);
    void finish(const Callback& outcome);

    std::shared_ptr<social::IServiceProvider> original_;
    std::vector<std::shared_ptr<social::IServiceProvider>> formerRemotes_;
    LocalServer local_;
    std::unique_ptr<ServerController> serverController_;
    std::deque<Pending> queue_;
    bool lock_ = false;
    Scope scope_;
};

} // namespace rollgrave::server
