#pragma once

#include "engine/runtime/Runtime.h"

namespace rollgrave::core {

/// The base of a port whose own methods say what happens while nothing implements it.
template <class Self>
class OptionalPort {
public:
    virtual ~OptionalPort() = default;

    static Self& get() {
        Self* provided = port<Self>();
        return provided ? *provided : runState<Self>();
    }
};

} // namespace rollgrave::core
