#pragma once

#include "social/Social.h"
#include "social/transport/IServiceProvider.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::test {

/// Stands between the game and its provider of queries, and notes each query as the game asked it, before any
/// transport adds its own arguments. `install` puts it in place of the provider of the running game.
class NotingProvider final : public social::IServiceProvider {
public:
    struct Sent {
        std::string action; ///< The action, or the script for a query that has none.
        Value get;
        Value post;
    };

    explicit NotingProvider(std::shared_ptr<social::IServiceProvider> inner) : inner_(std::move(inner)) {}

    static std::shared_ptr<NotingProvider> install() {
        auto noting = std::make_shared<NotingProvider>(social::Social::provider());
        social::Social::setProvider(noting);
        return noting;
    }

    void request(social::QueryPtr query, social::AnswerCallback onComplete = {},
                 social::QueryErrorCallback onError = {}) override {
        const social::Action& action = query->action;
        sent.push_back({action.action.empty() ? action.sub : action.action, query->args.getArgs, query->args.postArgs});
        inner_->request(std::move(query), std::move(onComplete), std::move(onError));
    }
    void setDefaultErrorListener(social::QueryErrorCallback listener) override {
        inner_->setDefaultErrorListener(std::move(listener));
    }
    void setAdditionalArguments(social::AdditionalArguments arguments) override {
        inner_->setAdditionalArguments(std::move(arguments));
    }
    void setDomain(std::string domain) override { inner_->setDomain(std::move(domain)); }
    std::string domain() const override { return inner_->domain(); }
    void clearQueue() override { inner_->clearQueue(); }
    void setVersion(std::string version) override { inner_->setVersion(std::move(version)); }
    void setCallbackWrapper(social::CallbackWrapper wrapper) override {
        inner_->setCallbackWrapper(std::move(wrapper));
    }

    /// The queries of that action, oldest first.
    std::vector<Sent> of(std::string_view action) const {
        std::vector<Sent> found;
        std::ranges::copy_if(sent, std::back_inserter(found), [&](const Sent& each) { return each.action == action; });
        return found;
    }

    std::vector<Sent> sent;

private:
    std::shared_ptr<social::IServiceProvider> inner_;
};

} // namespace rollgrave::test
