#pragma once

#include <cstdint>
#include <string_view>

namespace rollgrave::test {

/// Kilobytes of the process's memory, as the kernel counts it: "VmRSS" now, or "VmHWM" at the peak; -1 where the
/// kernel does not say.
std::int64_t residentKilobytes(std::string_view field);

} // namespace rollgrave::test
