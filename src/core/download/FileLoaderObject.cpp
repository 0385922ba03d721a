/*
 * Decides whether one asset file is current and which copy of it to prefer, and downloads it into
 * the storage folder. `getAndSaveFile` sends a request whose answer leads to `save` or to
 * `retryOrFail`, which asks again after a pause while attempts are left. Either way ends by
 * settling `saved_`, whose promise the caller already holds. Pending callbacks own the object
 * through `shared_from_this`, so it has to be created in a `shared_ptr`.
 */
#include "core/download/FileLoaderObject.h"

#include "core/log/Log.h"
#include "engine/base/Numbers.h"
#include "engine/runtime/HttpClient.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::core::download {

namespace {

/// A file is uploaded a little after it is built, so its two timestamps differ.
constexpr double VERSION_TOLERANCE = 60;
constexpr double DOWNLOAD_IDLE_SECONDS = 7;
/// Time enough for the largest part, of a few megabytes, on a poor mobile line.
constexpr double DOWNLOAD_DEADLINE_SECONDS = 600;
constexpr double RETRY_SECONDS = 1;

} // namespace

std::optional<std::string> FileLoaderObject::storageCopy() const {
    const Folder& storage = runtime().storage();
    return storage.exists(localPath()) ? storage.pathOf(localPath()) : std::nullopt;
}

bool FileLoaderObject::isShipped() const {
    return runtime().applicationFolder().exists(localPath());
}

bool FileLoaderObject::isSameVersionOrNewer() const {
    // A negative server version asks for nothing newer. Otherwise, with a server version of 1000,
    // a copy of 940 is still current and one of 939 is not.
    return serverVersion() < 0 || haveVersion() >= serverVersion() - VERSION_TOLERANCE;
}

bool FileLoaderObject::preferDownloadedVersion(bool preferBundled) const {
    // The preference counts only for a file that was shipped; others fall through to the
    // comparison below.
    if (preferBundled && isShipped()) {
        logD(fmt::format("{} prefer bundled asset {}", localPath(), facts_.shippedVersion));
        return false;
    }
    // On equal versions the shipped copy wins.
    return storageCopy() && facts_.downloadedVersion > facts_.shippedVersion;
}

Promise FileLoaderObject::getAndSaveFile(Callback onProgress) {
    // Tested before anything is sent, since `save` later writes under this very name. The refusal
    // is a promise of its own and leaves `saved_` unsettled.
    if (!Folder::isConfinedName(localPath())) {
        return Promise::rejected("the name leads out of the storage folder");
    }
    onProgress_ = std::move(onProgress);
    request();
    return saved_.promise();
}

void FileLoaderObject::request() {
    auto* http = port<HttpClient>();
    if (!http) {
        return retryOrFail("there is no network");
    }
    const auto self = shared_from_this();
    // The version in the query gives each one its own address, so an HTTP cache that holds an
    // older copy does not answer with it.
    HttpRequest request{.url = facts_.externalPath + "?v=" + formatNumber(serverVersion()),
                        .idleTimeout = DOWNLOAD_IDLE_SECONDS,
                        .deadline = DOWNLOAD_DEADLINE_SECONDS};
    request.onProgress = [self](std::int64_t loaded, std::int64_t total) {
        self->bytesLoaded_ = loaded;
        self->bytesTotal_ = total;
        self->onProgress_();
    };
    logD("Load " + request.url);
    http->send(std::move(request), [self](const HttpResponse& response) {
        if (response.ok()) {
            self->save(response.body);
        } else {
            self->retryOrFail(response.status == 0 ? response.error : fmt::format("HTTP status {}", response.status));
        }
    });
}

void FileLoaderObject::save(ByteView content) {
    // A failed write rejects at once, with no further attempt, unlike a failed request.
    if (const WriteResult written = runtime().storage().write(localPath(), content); !written) {
        logE(localPath() + ". " + written.error);
        return saved_.reject(written.error);
    }
    logD(localPath() + " saved");
    saved_.resolve();
}

void FileLoaderObject::retryOrFail(const std::string& reason) {
    // This line also counts: the decrement sits inside the log call, and without it the retries
    // would not end. With 2 attempts left, a failure logs 1 and asks again; the next logs 0 and
    // rejects.
    logE(fmt::format("{}. Attempts left = {}; {}", facts_.externalPath, --attempts_, reason));
    if (attempts_ > 0) {
        runtime().gameClock().delayedCall(RETRY_SECONDS, [self = shared_from_this()] { self->request(); });
    } else {
        saved_.reject(reason);
    }
}

} // namespace rollgrave::core::download
