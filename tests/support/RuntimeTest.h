#pragma once

#include "host/headless/HeadlessHost.h"

#include <gmock/gmock.h>

namespace rollgrave::test {

/// A bare run on the headless host, with a temporary storage folder and no game. The test fails on any uncaught error
/// or missing content that it has not taken with `host.takeProblems()`.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// Ends the run and starts another on the same storage.
    void restart();

    host::HeadlessHost host;

private:
    std::optional<Runtime> runtime_;
};

} // namespace rollgrave::test
