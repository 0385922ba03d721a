#pragma once

#include "engine/runtime/Scope.h"
#include "server/state/PlayerFile.h"
#include "social/transport/IServiceProvider.h"

namespace rollgrave::server {

/// The game server on the device: answers most actions against the player's stored state, in the remote server's
/// answer format. A refusal is an answer with "error"; the error callback is never called.
class LocalServer final : public social::IServiceProvider {
public:
    static bool isActionAvailable(std::string_view action);
    /// The device clock in Unix seconds.
    static std::int64_t now();

    /// Does the work at once and answers on a later turn. Throws `std::logic_error` for an action that is not
    /// available.
    void request(social::QueryPtr query, social::AnswerCallback onComplete = {},
                 social::QueryErrorCallback onError = {}) override;

    /// The answer that is being handed to its callback, when `answer` is it; null for any other value, and once the
    /// callback has returned. It was made for that one reader, who may take members out of it rather than copy them:
    /// nothing reads it after the callback.
    static Value* answerBeingHanded(const Value& answer);

    /// The whole stored state.
    const Value& getData() const { return file_.data(); }
    /// The session key, the same for the whole run.
    const std::string& ssk();

    void setAdditionalArguments(social::AdditionalArguments arguments) override {
        additionalArgs_ = std::move(arguments);
    }

    // These concern a network, and mean nothing here.
    void setDefaultErrorListener(social::QueryErrorCallback) override {}
    void setDomain(std::string) override {}
    std::string domain() const override { return {}; }
    void clearQueue() override {}
    void setVersion(std::string) override {}
    void setCallbackWrapper(social::CallbackWrapper) override {}

private:
    PlayerFile file_;
    std::string ssk_;
    social::AdditionalArguments additionalArgs_;
    int seq_ = 0;
    Scope scope_;
};

} // namespace rollgrave::server
