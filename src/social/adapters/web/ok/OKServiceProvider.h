#pragma once

#include "social/transport/AbstractServiceProvider.h"

namespace rollgrave::social {

/// The transport to the Odnoklassniki REST API: adds the session of the start-up parameters, numbers and signs.
/// A query that brings its own "sig" goes as it is.
class OKServiceProvider final : public AbstractServiceProvider {
public:
    OKServiceProvider(std::string domain, std::string mainEntryPoint, Value startParameters)
        : AbstractServiceProvider(std::move(domain), std::move(mainEntryPoint)), session_(std::move(startParameters)) {}

private:
    void addDefaultArguments(Value& getArgs) override;

    Value session_;
    int nextCallId_ = 1;
};

/// A transport for full addresses of the upload servers, which want no session.
class OKUploadServiceProvider final : public AbstractServiceProvider {
public:
    OKUploadServiceProvider() : AbstractServiceProvider("", "") {}

private:
    void addDefaultArguments(Value& getArgs) override { getArgs.set("format", "JSON"); }
};

/// Adds the session's keys, the format and the signature of all arguments.
void signRestCall(Value& arguments, const Value& startParameters);

} // namespace rollgrave::social
