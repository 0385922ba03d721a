#include "social/adapters/web/ok/OKServiceProvider.h"

#include "social/Utils.h"

namespace rollgrave::social {

void OKServiceProvider::addDefaultArguments(Value& getArgs) {
    if (!getArgs.has("sig")) {
        signRestCall(getArgs.set("call_id", nextCallId_++), session_);
    }
}

void signRestCall(Value& arguments, const Value& startParameters) {
    arguments.set("application_key", startParameters["application_key"].textOr());
    arguments.set("session_key", startParameters["session_key"].textOr());
    arguments.set("format", "JSON");
    arguments.set("sig", Utils::generateSignature(arguments, startParameters["session_secret_key"].textOr()));
}

} // namespace rollgrave::social
