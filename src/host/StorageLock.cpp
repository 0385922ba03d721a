/*
 * Creates and opens the storage folder, then holds an exclusive flock on that descriptor until it
 * is closed.
 */
#include "host/StorageLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace rollgrave::host {

StorageLock::StorageLock(const std::string& folder) {
    std::error_code error;
    // True only when a folder was made, so one that already exists keeps its permissions.
    if (std::filesystem::create_directories(folder, error)) {
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    }
    // Locking the folder itself needs no lock file, so it also works where nothing can be written.
    descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor_ < 0) {
        throw std::runtime_error(fmt::format("cannot use the storage folder {}: {}", folder,
                                             error ? error.message() : std::strerror(errno)));
    }
    // LOCK_NB makes a held lock fail at once instead of waiting. The descriptor is closed by hand
    // before the throw, because a constructor that throws gets no destructor call.
    if (::flock(descriptor_, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor_);
        throw std::runtime_error(fmt::format("the game is already running with the storage folder {}", folder));
    }
}

StorageLock::~StorageLock() {
    ::close(descriptor_);
}

} // namespace rollgrave::host
