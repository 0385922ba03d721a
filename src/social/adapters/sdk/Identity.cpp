#include "social/adapters/sdk/Identity.h"

#include "core/log/Redactor.h"
#include "core/util/ProtectedRecords.h"
#include "core/util/Utils.h"

namespace rollgrave::social {

namespace {

/// Null for any other file, above all the one in which `MobileServerAdapter` keeps its device account.
Value readPlainIdentity(std::string_view name) {
    const Value file = core::Utils::readAmf(name);
    return Identity::of(file).isComplete() && !file.has("muid") ? file : nullptr;
}

} // namespace

Identity Identity::of(const Value& record) {
    const auto member = [&](std::string_view name) { return record[name].truthy() ? record[name].toText() : ""; };
    core::rememberSecret(member("auth_key"));
    return {member("uid"), member("auth_key")};
}

Promise Identity::readRecord(std::string_view name) {
    return core::ProtectedRecords::read(name).then([name = std::string(name)](const Value& stored) {
        const Value plain = readPlainIdentity(name);
        const Value record = of(stored).isComplete() ? stored : plain;
        if (!plain.isNone() && of(plain) == of(record)) {
            core::ProtectedRecords::write(name, record).then([name](const Value& isDurable) {
                if (isDurable.truthy()) {
                    core::Utils::removeAmf(name);
                }
            });
        }
        return record;
    });
}

} // namespace rollgrave::social
