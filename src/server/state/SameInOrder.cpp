/*
 * Walks two trees in step and stops at the first difference. `sameInOrder` settles kinds, doubles
 * and containers itself, and leaves the other scalars to `sameScalar`.
 */
#include "server/state/SameInOrder.h"

#include "engine/base/KeyText.h"

#include <cmath>

namespace rollgrave::server {

// Only the kind of `right` is looked at, so the caller must have matched the kinds: a null on the
// right equals anything.
bool sameScalar(const Value& left, const Value& right) {
    switch (right.type()) {
    case Value::Type::Undefined:
    case Value::Type::Null: return true;
    case Value::Type::Bool: return left.truthy() == right.truthy();
    case Value::Type::Int: return left.toInt64() == right.toInt64();
    case Value::Type::Text: return keytext::same(left.textView(), right.textView());
    default: return left == right;
    }
}

bool sameInOrder(const Value& left, const Value& right) {
    const Value::Type type = right.type();
    if (left.type() != type) {
        return false;
    }
    if (type == Value::Type::Double) {
        // 0.0 == -0.0 holds, so the signs are compared apart. A NaN differs even from itself.
        return left.toNumber() == right.toNumber() && std::signbit(left.toNumber()) == std::signbit(right.toNumber());
    }
    if (!right.isContainer()) {
        return sameScalar(left, right);
    }
    // Equal sizes also keep `entry` from running past the end of `left`.
    if (left.size() != right.size()) {
        return false;
    }
    auto entry = left.begin();
    for (const Value::Entry& other : right) {
        if (!keytext::same(entry->key, other.key) || !sameInOrder(entry->value, other.value)) {
            return false;
        }
        ++entry;
    }
    return true;
}

} // namespace rollgrave::server
