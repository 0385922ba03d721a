#pragma once

#include "host/headless/HeadlessHost.h"
#include "server/MobileServiceProvider.h"
#include "social/adapter/AbstractAdapter.h"

namespace rollgrave::test {

/// A remote transport that keeps its queries for the test to answer.
class HeldTransport final : public social::IServiceProvider {
public:
    void request(social::QueryPtr query, social::AnswerCallback onComplete,
                 social::QueryErrorCallback onError) override {
        held.emplace_back(std::move(query), std::move(onComplete), std::move(onError));
    }
    void setDefaultErrorListener(social::QueryErrorCallback) override {}
    void setAdditionalArguments(social::AdditionalArguments) override {}
    void setDomain(std::string) override {}
    std::string domain() const override { return {}; }
    void clearQueue() override {}
    void setVersion(std::string) override {}
    void setCallbackWrapper(social::CallbackWrapper) override {}

    std::deque<social::QueryWrapper> held;
};

/// An adapter whose commands succeed at once, unless the test has queued another outcome for them.
class ScriptedLogin final : public social::AbstractAdapter {
public:
    enum class Outcome { Succeeds, Fails, Throws };

    ScriptedLogin();
    void request(social::SocialActionPtr action, social::ResultCallback onComplete,
                 social::ErrorCallback onError) override;

    std::deque<Outcome> outcomes;
    std::vector<std::string> commands;
};

/// The on-device server with the client's model in front of it, on the shipped design and without a display.
/// Its store knows every product whose id starts with `PRODUCT_PREFIX`.
class ServerRig {
public:
    static constexpr std::string_view PRODUCT_PREFIX = "shop.";

    /// Needs a run.
    ServerRig();

    /// Installs the router, which starts the login.
    void connect();
    /// Connects, loads `design` and makes the client's player. Gives the answer to "info".
    Value start();

    /// The level after the map's last, which the table of levels holds and nobody plays: the first level of the first
    /// area of `design` that is not enabled. A design without one has a map of one level.
    int lastLevel() const;

    /// Sends a query through the router, waits for its answer and has the client read it.
    Value call(const std::string& action, Value get = {}, Value post = {});
    Value win(int level, Value more = {});
    Value buy(int bankId);
    void give(std::string_view item, int count);

    static server::MobileServiceProvider& router();
    /// The stored player, as the server holds it in memory.
    static const Value& user() { return router().getLocalProvider().getData()["user"]; }
    static int idOf(std::string_view item);
    static int countOf(std::string_view item) { return user()["items"][idOf(item)].toInt(); }

    /// The content of "data.amf", to be changed before `start`.
    Value design;
    std::shared_ptr<HeldTransport> remote;
    std::shared_ptr<ScriptedLogin> login = std::make_shared<ScriptedLogin>();

private:
    int ordersPaid_ = 0;
};

} // namespace rollgrave::test
