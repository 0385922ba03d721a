#pragma once

#include "engine/runtime/Event.h"

namespace rollgrave::social {

/// A notice about the connection, dispatched on the root object.
class SocialEvent final : public Event {
public:
    /// A query has waited long for its answer.
    static constexpr std::string_view BAD_INTERNET = "bad_internet";
    /// A query was answered.
    static constexpr std::string_view GOOD_INTERNET = "good_inernet";

    using Event::Event;

    const Value& getData() const { return data(); }
};

} // namespace rollgrave::social
