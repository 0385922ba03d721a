/*
 * Fetches a file over http or from the local folders and hands its bytes to a callback, which gets
 * nothing on failure. The name helpers cut an address down to its file name or extension.
 */
#include "engine/display/assets/AssetFetch.h"

#include "engine/base/Text.h"
#include "engine/runtime/HttpClient.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {
namespace {

std::string_view withoutQuery(std::string_view url) {
    return url.substr(0, url.find('?'));
}

std::string_view fileNameOf(std::string_view url) {
    const std::string_view path = withoutQuery(url);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the whole path is the name.
    return path.substr(path.rfind('/') + 1);
}

std::optional<Bytes> readLocalAsset(std::string_view path) try {
    for (const Folder* folder : {&std::as_const(runtime().storage()), &runtime().applicationFolder()}) {
        // The added slash keeps a folder "/data/app" from claiming "/data/app2/a.png".
        if (const std::string prefix = folder->path() + "/"; path.starts_with(prefix)) {
            return folder->read(path.substr(prefix.size()));
        }
    }
    constexpr std::string_view ONE_UP = "../"; // the program counts as lying one folder deep
    return runtime().applicationFolder().read(path.starts_with(ONE_UP) ? path.substr(ONE_UP.size()) : path);
} catch (const StorageError&) {
    return std::nullopt;
}

} // namespace

void fetchAsset(Scope& scope, const std::string& url, std::function<void(std::optional<Bytes>)> done) {
    if (!url.starts_with("http://") && !url.starts_with("https://")) {
        // Even a local read is posted, so that done does not run before fetchAsset has returned.
        // The lambda copies the address because the caller's string may be gone by then.
        scope.post([url, done] { done(readLocalAsset(withoutQuery(url))); });
    } else if (auto* http = port<HttpClient>()) {
        scope.own(http->send({.url = url}, [done](const HttpResponse& response) {
            done(response.ok() ? std::optional(response.body) : std::nullopt);
        }));
    } else {
        scope.post([done] { done(std::nullopt); });
    }
}

std::string assetNameOf(std::string_view url) {
    const std::string_view file = fileNameOf(url);
    // Only the last extension goes: "swf/a.b.png?v=1" gives "a.b". Without a dot the npos length
    // keeps the whole file name.
    return std::string(file.substr(0, file.rfind('.')));
}

std::string assetExtensionOf(std::string_view url) {
    const std::string_view file = fileNameOf(url);
    const std::size_t dot = file.rfind('.');
    return dot == std::string_view::npos ? "" : toLower(file.substr(dot + 1));
}

} // namespace rollgrave::inline engine
