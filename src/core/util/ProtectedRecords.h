#pragma once

#include "engine/runtime/Promise.h"

#include <string_view>

/// Records that hold secrets, each one AMF3 object in the host's `ProtectedStorage`, which is first asked when a record
/// is. Without that storage, and from its first failure on, records last only for the run: what could not be read must
/// not be overwritten. No promise here is ever rejected.
namespace rollgrave::core::ProtectedRecords {

/// Fulfilled with the record, or with null when there is none or it is damaged.
Promise read(std::string_view name);
/// These two count for `read` at once. Fulfilled with whether the change will outlive the run.
Promise write(std::string_view name, const Value& record);
Promise remove(std::string_view name);

} // namespace rollgrave::core::ProtectedRecords
