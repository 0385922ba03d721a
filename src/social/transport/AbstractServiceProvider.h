#pragma once

#include "engine/runtime/HttpClient.h"
#include "engine/runtime/Scope.h"
#include "social/transport/IServiceProvider.h"

#include <deque>

namespace rollgrave::social {

/// The HTTP transport: completes a query's arguments, posts it, and delivers the undecoded answer on a later turn.
/// Queued queries go one at a time, all others at once. Whatever a server answers is an answer, whatever its status.
class AbstractServiceProvider : public IServiceProvider {
public:
    /// What all transports of a run share.
    struct Settings {
        /// Labels byte bodies as such, for the queries that have an idle time-out.
        bool NEED_OCTET_STREAM_CONTENT_TYPE = false;
        int QUERY_DELAY = 0;              ///< Seconds by which every send is put off.
        int DEFAULT_IDLE_TIMEOUT = 30000; ///< Milliseconds, where neither query nor transport has its own.
    };
    static Settings& settings();

    /// The time-outs are in milliseconds; 0 for none.
    AbstractServiceProvider(std::string domain, std::string mainEntryPoint, int idleTimeout = 0,
                            int badInternetTimeout = 0);

    void request(QueryPtr query, AnswerCallback onComplete = {}, QueryErrorCallback onError = {}) override;
    void setDefaultErrorListener(QueryErrorCallback listener) override { defaultErrorListener_ = std::move(listener); }
    void setAdditionalArguments(AdditionalArguments arguments) override { additionalArguments_ = std::move(arguments); }
    void setDomain(std::string domain) override { domain_ = std::move(domain); }
    std::string domain() const override { return domain_; }
    /// The queued query in flight is still answered, but holds back no other.
    void clearQueue() override;
    void setVersion(std::string version) override { version_ = std::move(version); }
    void setCallbackWrapper(CallbackWrapper wrapper) override { callbackWrapper_ = std::move(wrapper); }

    /// Gives the last sequence number back.
    void decSequence();

protected:
    /// The last step for an action with `needFixedArgs`.
    virtual void addDefaultArguments(Value& /*getArgs*/) {}
    /// The last step for an action with `needOnlySignature`.
    virtual void addSignature(Value& /*getArgs*/) {}

private:
    using Pending = std::shared_ptr<QueryWrapper>;

    void startQueue();
    void send(const Pending& query);
    void prepare(QueryWrapper& query);
    HttpRequest httpRequestOf(const QueryWrapper& query) const;
    void transmit(const Pending& query, HttpRequest request);
    void onAnswer(const Pending& query, const std::string& url, const HttpResponse& response);
    void onFailure(const Pending& query, const std::string& url, const std::string& reason);
    void onUnsendable(const Pending& query, const std::string& reason);
    void finish(const Pending& query, Callback outcome);
    void leaveQueue(const Pending& query);

    std::string domain_;
    std::string mainEntryPoint_;
    std::string version_;
    int idleTimeout_;
    int badInternetTimeout_;
    AdditionalArguments additionalArguments_;
    CallbackWrapper callbackWrapper_;
    QueryErrorCallback defaultErrorListener_;
    int sequence_ = 0;
    std::deque<Pending> waiting_;
    Pending inProgress_; ///< The queued query that holds back the waiting ones.
    Scope scope_;
};

} // namespace rollgrave::social
