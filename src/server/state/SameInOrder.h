#pragma once

#include "engine/base/Value.h"

#include <cstddef>
#include <string_view>

namespace rollgrave::server {

/// Whether two texts are the same. Names and short texts are most of what the state's walks compare, so the
/// characters are compared here rather than in a call.
inline bool sameText(std::string_view left, std::string_view right) {
    if (left.size() != right.size()) {
        return false;
    }
    for (std::size_t at = 0; at < left.size(); ++at) {
        if (left[at] != right[at]) {
            return false;
        }
    }
    return true;
}

/// Whether two scalars of one kind hold the same, as `Value::operator==` has it.
bool sameScalar(const Value& left, const Value& right);

/// Whether two trees are the same to whatever reads them: members of the same names, kinds and values in the same
/// order, down to the sign of a number with a point. False for trees that would be equal in another order.
bool sameInOrder(const Value& left, const Value& right);

} // namespace rollgrave::server
