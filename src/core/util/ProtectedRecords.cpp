/*
 * Keeps secret records in a map for the run and passes changes on to the protected storage. `read`
 * answers from the map when it can and otherwise asks the storage once and remembers the answer,
 * even a null one. The first failure sets `hasFailed`, after which `workingStorage` gives null and
 * the map alone serves.
 */
#include "core/util/ProtectedRecords.h"

#include "core/log/Log.h"
#include "engine/base/Amf3.h"
#include "engine/runtime/ProtectedStorage.h"
#include "engine/runtime/Runtime.h"

#include <map>

namespace rollgrave::core::ProtectedRecords {
namespace {

struct Vault {
    std::map<std::string, Value> known; ///< Null for a record that is known to be absent.
    bool hasFailed = false;
};

ProtectedStorage* workingStorage() {
    return runState<Vault>().hasFailed ? nullptr : port<ProtectedStorage>();
}

bool giveUpStorage(const Value& reason) {
    logW("Protected storage is not available, so secrets last only for this run: " + reason.toText());
    runState<Vault>().hasFailed = true;
    return false;
}

Promise replace(const std::string& name, const Value& record) {
    // Stored before the storage is tried, so the record can be read for the rest of the run even
    // if writing fails.
    runState<Vault>().known[name] = record;
    ProtectedStorage* storage = workingStorage();
    if (!storage) {
        return Promise::resolved(false);
    }
    const Promise stored = record.isNone() ? storage->remove(name) : storage->write(name, encodeAmf3(record));
    // A failure is turned into a fulfilled false by `giveUpStorage`.
    return stored.then([] { return true; }, giveUpStorage);
}

} // namespace

Promise read(std::string_view name) {
    // What was written while the storage was being asked is the newer.
    const auto learn = [name = std::string(name)](const Value& content) {
        return runState<Vault>().known.try_emplace(name, tryDecodeAmf3(content.bytes())).first->second;
    };
    ProtectedStorage* storage = workingStorage();
    if (!storage || runState<Vault>().known.contains(std::string(name))) {
        // For a known record `learn` ignores its argument and returns the stored one.
        return Promise::resolved(learn(nullptr));
    }
    return storage->read(std::string(name)).otherwise(giveUpStorage).then(learn);
}

Promise write(std::string_view name, const Value& record) {
    return replace(std::string(name), record);
}

Promise remove(std::string_view name) {
    return replace(std::string(name), nullptr);
}

} // namespace rollgrave::core::ProtectedRecords
