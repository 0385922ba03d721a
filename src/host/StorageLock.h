#pragma once

#include <string>

namespace rollgrave::host {

/// Makes the storage folder and keeps other instances of the game out of it. The system releases the lock when the
/// process ends, however it ends.
class StorageLock {
public:
    /// Throws `std::runtime_error`, with a line for the player, when the folder is in use or cannot be opened.
    explicit StorageLock(const std::string& folder);
    StorageLock(const StorageLock&) = delete;
    StorageLock& operator=(const StorageLock&) = delete;
    ~StorageLock();

private:
    int descriptor_;
};

} // namespace rollgrave::host
