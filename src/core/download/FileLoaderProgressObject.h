/*
 * Adds up the loaded and expected bytes of a set of files on demand; onProgress hands this object
 * to the listener, which can read the sums from it.
 */
#pragma once

#include "core/download/FileLoaderObject.h"

#include <set>

namespace rollgrave::core::download {

/// The progress of a group of downloads.
class FileLoaderProgressObject {
public:
    using Listener = std::function<void(const FileLoaderProgressObject&)>;

    explicit FileLoaderProgressObject(Listener listener) : listener_(std::move(listener)) {}

    // A file added twice counts once, and each stays alive as long as this object. It must not be
    // null, since sum dereferences it.
    void addFileLoaderObjectToWatch(std::shared_ptr<const FileLoaderObject> file) { files_.insert(std::move(file)); }
    void onProgress() const { listener_(*this); }

    std::int64_t getLoadedBytes() const { return sum(&FileLoaderObject::bytesLoaded); }
    std::int64_t getNeedToLoadBytes() const { return sum(&FileLoaderObject::bytesTotal); }

private:
    std::int64_t sum(std::int64_t (FileLoaderObject::*bytes)() const) const {
        std::int64_t total = 0;
        for (const auto& file : files_) {
            total += std::invoke(bytes, *file);
        }
        return total;
    }

    Listener listener_;
    std::set<std::shared_ptr<const FileLoaderObject>> files_;
};

} // namespace rollgrave::core::download
