/*
 * Looks up one field in the status text that Linux gives for the running process.
 */
#include "support/ProcessMemory.h"

#include <fstream>
#include <string>

namespace rollgrave::test {

std::int64_t residentKilobytes(std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field)) {
            // With "VmRSS", the line "VmRSS:  1234 kB" gives 1234: the colon is cut off, and
            // `stoll` skips blanks and stops at the unit.
            return std::stoll(line.substr(field.size() + 1));
        }
    }
    return -1;
}

} // namespace rollgrave::test
