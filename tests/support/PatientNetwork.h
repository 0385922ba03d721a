#pragma once

#include "host/net/CurlHttpClient.h"

#include <memory>

namespace rollgrave::test {

/// Seconds: longer than a loopback answer takes on any machine, however loaded, and short of the test runner's limit.
inline constexpr double PATIENT_WAIT_SECONDS = 600;

/// The real network for a test that tests no time-out. The host's clock stands still while a request is in flight, so
/// only the real clock ends one; the game's time-outs of a few seconds would make the test's outcome hang on the speed
/// of the machine.
inline std::shared_ptr<host::CurlHttpClient> patientNetwork() {
    return std::make_shared<host::CurlHttpClient>(host::CurlHttpClient::Options{.leastWait = PATIENT_WAIT_SECONDS});
}

} // namespace rollgrave::test
