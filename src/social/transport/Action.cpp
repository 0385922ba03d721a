/*
 * Builds the three kinds of call that a query can make, each filling one of action, sub and
 * globalUrl and leaving the other two empty.
 */
#include "social/transport/Action.h"

namespace rollgrave::social {

Action Action::of(std::string action, DataFormat dataFormat, bool queued, int attempts, bool needOnlySignature) {
    Action result(dataFormat, queued, attempts);
    result.action = std::move(action);
    // The two flags exclude each other: a call that needs only the signature must not ask for the
    // identity as well. needSeq keeps its default, true.
    result.needFixedArgs = !needOnlySignature;
    result.needOnlySignature = needOnlySignature;
    return result;
}

Action Action::ofSubUrl(std::string sub, DataFormat dataFormat, bool queued, int attempts, bool needFixedArgs,
                        bool needSeq) {
    Action result(dataFormat, queued, attempts);
    result.sub = std::move(sub);
    result.needFixedArgs = needFixedArgs;
    result.needSeq = needSeq;
    return result;
}

Action Action::ofGlobalUrl(std::string url, DataFormat dataFormat, bool queued, int attempts, bool needFixedArgs) {
    Action result(dataFormat, queued, attempts);
    result.globalUrl = std::move(url);
    result.needFixedArgs = needFixedArgs;
    return result;
}

} // namespace rollgrave::social
