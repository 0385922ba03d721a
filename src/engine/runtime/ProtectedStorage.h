#pragma once

#include "engine/runtime/Promise.h"

namespace rollgrave::inline engine {

/// The host's encrypted store for secrets. Operations take effect in the order of the calls, and never block; the
/// promise of one that fails is rejected with the reason.
class ProtectedStorage {
public:
    virtual ~ProtectedStorage() = default;

    /// Fulfilled with the record's bytes, or with null when there is no such record.
    virtual Promise read(const std::string& name) = 0;
    /// Replaces the record in one step. Fulfilled once the new content will outlive the run.
    virtual Promise write(const std::string& name, const Bytes& content) = 0;
    virtual Promise remove(const std::string& name) = 0;
};

} // namespace rollgrave::inline engine
