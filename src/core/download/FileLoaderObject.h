#pragma once

#include "engine/runtime/Promise.h"

namespace rollgrave::core::download {

/// The asset server's record of a file.
struct FileLoaderData {
    std::string url;
    double tm = -1;      ///< The version, on the scale of the shipped files' timestamps.
    std::int64_t sz = 0; ///< Bytes.
};

/// One asset file: which copies of it exist, how new they are, and its download.
class FileLoaderObject : public std::enable_shared_from_this<FileLoaderObject> {
public:
    struct Facts {
        std::string localPath; ///< In the application folder and in the storage folder.
        std::string externalPath;
        std::optional<FileLoaderData> data;
        double downloadedVersion = 0;
        double shippedVersion = -1;
    };

    explicit FileLoaderObject(Facts facts) : facts_(std::move(facts)) {}

    const std::string& localPath() const { return facts_.localPath; }
    double serverVersion() const { return facts_.data.value_or(FileLoaderData()).tm; }
    double haveVersion() const { return std::max(facts_.downloadedVersion, facts_.shippedVersion); }
    /// The full path of the copy in the storage folder, when there is one.
    std::optional<std::string> storageCopy() const;
    bool isExist() const { return isShipped() || storageCopy(); }
    bool isSameVersionOrNewer() const;
    bool preferDownloadedVersion(bool preferBundled) const;

    /// Tries five times, a second apart. Rejected with the last reason.
    Promise getAndSaveFile(Callback onProgress);
    std::int64_t bytesLoaded() const { return bytesLoaded_; }
    /// The server's record stands in until the download tells.
    std::int64_t bytesTotal() const {
        return bytesTotal_ > 0 ? bytesTotal_ : facts_.data.value_or(FileLoaderData()).sz;
    }

private:
    bool isShipped() const;
    void request();
    void save(ByteView content);
    void retryOrFail(const std::string& reason);

    Facts facts_;
    Callback onProgress_;
    Deferred saved_;
    int attempts_ = 5;
    std::int64_t bytesLoaded_ = 0;
    std::int64_t bytesTotal_ = 0;
};

} // namespace rollgrave::core::download
