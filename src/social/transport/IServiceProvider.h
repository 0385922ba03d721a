#pragma once

#include "engine/runtime/EventDispatcher.h"
#include "social/SocialOptions.h"
#include "social/transport/QueryWrapper.h"

namespace rollgrave::social {

/// A GET argument of every query, worked out anew for each send.
struct AdditionalArgument {
    std::string name;
    std::function<Value()> value;
};
using AdditionalArguments = std::vector<AdditionalArgument>;

/// Takes queries and delivers their answers: over HTTP, from the on-device server, or by choosing between the two.
class IServiceProvider : public EventDispatcher {
public:
    virtual void request(QueryPtr query, AnswerCallback onComplete = {}, QueryErrorCallback onError = {}) = 0;
    /// For the requests that bring no error callback.
    virtual void setDefaultErrorListener(QueryErrorCallback listener) = 0;
    /// They overwrite a query's own arguments of the same name.
    virtual void setAdditionalArguments(AdditionalArguments arguments) = 0;
    /// The server's base address, ending in "/".
    virtual void setDomain(std::string domain) = 0;
    virtual std::string domain() const = 0;
    /// Drops the waiting queries, unanswered.
    virtual void clearQueue() = 0;
    /// Sent as "version" unless empty.
    virtual void setVersion(std::string version) = 0;
    virtual void setCallbackWrapper(CallbackWrapper wrapper) = 0;
};

} // namespace rollgrave::social
