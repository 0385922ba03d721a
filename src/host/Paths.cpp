/*
 * Finds the program's folder through Linux's /proc and the storage folder through the environment.
 */
#include "host/Paths.h"

#include <cstdlib>
#include <filesystem>

namespace rollgrave::host {

std::string executableFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path();
}

std::string defaultStorageFolder() {
    // A relative XDG path does not count, and the search goes on with HOME.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && data[0] == '/') {
        return std::string(data) + "/rollgrave";
    }
    const char* home = std::getenv("HOME");
    return home && home[0] ? std::string(home) + "/.local/share/rollgrave" : "";
}

} // namespace rollgrave::host
