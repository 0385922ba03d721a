/*
 * Makes a uniquely named folder under the system's temporary one; `mkdtemp` writes the final name
 * over the X's in `path_`.
 */
#include "host/headless/TemporaryFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

namespace rollgrave::host {

TemporaryFolder::TemporaryFolder() : path_(std::filesystem::temp_directory_path() / "rollgrave-XXXXXX") {
    if (!::mkdtemp(path_.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a temporary folder");
    }
}

TemporaryFolder::~TemporaryFolder() {
    // Keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

} // namespace rollgrave::host
