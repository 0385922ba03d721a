/*
 * Checks protected storage on a machine without a secret service: a record can be read back during
 * the run, is reported as not durable and leaves the storage folder empty.
 */
#include "host/secrets/SecretServiceStorage.h"

#include "core/util/ProtectedRecords.h"
#include "support/ExpectedProblems.h"
#include "support/RuntimeTest.h"

#include <filesystem>
#include <thread>

namespace rollgrave::test {

using SecretService = RuntimeTest;

TEST_F(SecretService, WhereThereIsNoneARecordLastsForTheRunAndReachesNoFile) {
    // Also keeps the test away from the keyring of whoever runs it.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    providePort<ProtectedStorage>(std::make_shared<host::SecretServiceStorage>(host.storageFolder()));
    const Value record = Value::object({{"auth_key", "secret"}});

    const Promise absent = core::ProtectedRecords::read("other");
    const Promise isDurable = core::ProtectedRecords::write("record", record);
    // The answers come through the loop, so it has to run, and the short sleep gives other threads
    // time. Waiting for the write is enough, as the earlier read must be settled by then.
    ASSERT_TRUE(host.runUntil([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return !isDurable.isPending();
    }));
    EXPECT_TRUE(absent.isFulfilled() && absent.result().isNone());
    EXPECT_EQ(isDurable.result(), false);
    EXPECT_EQ(core::ProtectedRecords::read("record").result(), record);
    EXPECT_TRUE(std::filesystem::is_empty(host.storageFolder()));
    expectProblems(host, {"Protected storage is not available"});
}

} // namespace rollgrave::test
