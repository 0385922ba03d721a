#pragma once

#include "engine/base/Value.h"
#include "social/transport/Action.h"

namespace rollgrave::social {

/// The values that a query carries.
struct Arguments {
    /// What is not given is an empty object.
    explicit Arguments(Value get = {}, Value post = {});

    /// The GET value of that name when it is defined, else the POST value.
    const Value& getParam(std::string_view name) const;

    Value getArgs;  ///< An object.
    Value postArgs; ///< An object, sent as a form, or bytes, sent as they are.
};

/// One request to a server: `Query{Action::of("online", DataFormat::Binary), Arguments(get, post)}`.
struct Query {
    Action action;
    Arguments args = Arguments(); ///< A transport adds its own here, so that afterwards they are all that was sent.
    int idleTimeout = 0;          ///< Milliseconds; 0 for the transport's.
};

using QueryPtr = std::shared_ptr<Query>;

} // namespace rollgrave::social
