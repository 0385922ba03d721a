#pragma once

#include "engine/base/Amf3.h"
#include "engine/runtime/ProtectedStorage.h"

namespace rollgrave::test {

/// Protected storage that outlives a run, and fails when told to.
class ScriptedProtectedStorage final : public ProtectedStorage {
public:
    Promise read(const std::string& name) override {
        ++reads;
        if (failsToRead) {
            return Promise::rejected("locked");
        }
        return Promise::resolved(records.has(name) ? Value(encodeAmf3(records[name])) : nullptr);
    }

    Promise write(const std::string& name, const Bytes& content) override {
        if (name == unwritable) {
            return Promise::rejected("full");
        }
        records.set(name, decodeAmf3(content));
        return Promise::resolved();
    }

    Promise remove(const std::string& name) override {
        records.erase(name);
        return Promise::resolved();
    }

    Value records = Value::object(); ///< Decoded, by name.
    int reads = 0;
    bool failsToRead = false;
    std::string unwritable; ///< The name of a record.
};

} // namespace rollgrave::test
