#pragma once

#include "engine/base/Value.h"

namespace rollgrave::server {

/// Whether two scalars of one kind hold the same, as `Value::operator==` has it.
bool sameScalar(const Value& left, const Value& right);

/// Whether two trees are the same to whatever reads them: members of the same names, kinds and values in the same
/// order, down to the sign of a number with a point. False for trees that would be equal in another order.
bool sameInOrder(const Value& left, const Value& right);

} // namespace rollgrave::server
