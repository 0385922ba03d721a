/*
 * Tracks which versions of asset files are shipped, downloaded and offered by the server, and
 * fetches newer copies into the storage folder. `init` reads the two version tables, and
 * `setServer` adds the address and the server's list. `loadFile` then describes a path from these
 * and either finds the file current or downloads it and records its new version. That description
 * is a snapshot, so `setServer` has to run before the loads that should use its list. All of it
 * shares one `Cache`, keyed by paths without their version suffix.
 */
#include "core/download/FileLoader.h"

#include "core/log/Log.h"
#include "core/util/Utils.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"

#include <map>

namespace rollgrave::core::download::FileLoader {

namespace {

// Groups live in the same table as the downloaded versions: "a.swf" holds the version of that file
// and "a.swf_grp" its group.
constexpr std::string_view GROUP_SUFFIX = "_grp";
constexpr std::string_view SHIPPED_TIMESTAMPS_FILE = "swf/files_meta.json";
constexpr std::string_view DOWNLOADED_VERSIONS_FILE = "versions.amf";

struct Cache {
    bool inited = false;
    bool preferBundledAssets = false;
    std::string globalUrl;
    std::string localFolder;
    Value shippedTimestamps;
    Value downloadedVersions;
    std::map<std::string, FileLoaderData> serverFiles;
    // An entry stays after its load has ended, which is how later calls get the same result.
    // `free` clears them.
    std::map<std::string, Promise> loads;
    // Filled by `loadMany` before it starts a load; the entry goes when that load ends.
    std::map<std::string, std::shared_ptr<FileLoaderProgressObject>> watchers;
};

Cache& cache() {
    return runState<Cache>();
}

// Takes what follows the first occurrence of the mark: "../swf/" with "../" gives "swf/". Text
// without the mark comes back whole.
std::string textAfter(std::string_view text, std::string_view mark) {
    const auto at = text.find(mark);
    return std::string(at == text.npos ? text : text.substr(at + mark.size()));
}

void saveVersions() {
    Utils::writeAmf(DOWNLOADED_VERSIONS_FILE, cache().downloadedVersions);
}

// The path is appended to the folder and to the server address as it is. Nothing here puts a slash
// between them.
std::shared_ptr<FileLoaderObject> describeFile(const std::string& path) {
    return std::make_shared<FileLoaderObject>(FileLoaderObject::Facts{.localPath = cache().localFolder + path,
                                                                      .externalPath = cache().globalUrl + path,
                                                                      .data = getServerFileData(path),
                                                                      .downloadedVersion = getDownloadedVersion(path),
                                                                      .shippedVersion = getBundledFileTimeStamp(path)});
}

Promise download(const std::string& path, const std::shared_ptr<FileLoaderObject>& file) {
    if (file->isExist()) {
        logI(fmt::format("New version {}; was = {}; then = {}", file->localPath(), file->haveVersion(),
                         file->serverVersion()));
    }
    // For a path without a watcher the index operator leaves a null entry, which `startLoad`
    // erases with the others.
    const auto watcher = cache().watchers[path];
    if (watcher) {
        watcher->addFileLoaderObjectToWatch(file);
    }
    // The file keeps this callback, so it holds the watcher weakly: progress that arrives after
    // the watcher is gone is dropped instead of keeping it alive.
    const auto onProgress = [watcher = std::weak_ptr(watcher)] {
        if (const auto living = watcher.lock()) {
            living->onProgress();
        }
    };
    // The version is recorded once the file has been saved. After a failed download the earlier
    // version stands, so the file still counts as outdated.
    return file->getAndSaveFile(onProgress).then([path, version = file->serverVersion()] {
        setExistsVersion(path, version);
    });
}

Promise startLoad(const std::string& path) {
    const auto file = describeFile(path);
    // Both tests are needed: a file that does not exist is downloaded whatever its version says.
    const Promise present =
        file->isExist() && file->isSameVersionOrNewer() ? Promise::resolved() : download(path, file);
    // The watcher is removed on success and failure alike, because the `emplace` in `loadMany`
    // would not replace one left behind. The storage copy is looked up last, when a download has
    // already put it there.
    return present.always([path] { cache().watchers.erase(path); })
        .then([file] { return Value(file->storageCopy()); },
              [path](const Value& error) {
                  logE(path);
                  return Promise::rejected("[FileLoader error] " + error.toText());
              });
}

} // namespace

void init(std::string_view localURL) {
    // A second call changes nothing, not even the folder, which is why `setServer` sets the folder
    // again itself. Reading the tables twice would also discard version changes not yet saved.
    if (!std::exchange(cache().inited, true)) {
        cache().localFolder = textAfter(localURL, "../");
        cache().shippedTimestamps = tryParseJson(Utils::readFileUTF(SHIPPED_TIMESTAMPS_FILE).value_or(""));
        cache().downloadedVersions = Utils::readAmf(DOWNLOADED_VERSIONS_FILE);
    }
}

void setServer(std::string globalURL, std::string_view localURL, const Value& versions) {
    init(localURL);
    cache().globalUrl = std::move(globalURL);
    cache().localFolder = textAfter(localURL, "../");
    // Adds to the list or replaces by address; files listed by an earlier call and missing from
    // this one stay listed.
    for (const auto& [index, record] : versions["part"]) {
        cache().serverFiles[record["url"].toText()] = {record["url"].toText(), record["tm"].toNumber(),
                                                       record["sz"].toInt64()};
    }
    logI(fmt::format("init global = {}; local = {}", cache().globalUrl, cache().localFolder));
}

bool isInited() {
    return cache().inited;
}

void setPreferBundledAssets(bool prefer) {
    cache().preferBundledAssets = prefer;
}

Promise loadFile(std::string_view url) {
    if (!isInited() || url.empty()) {
        return Promise::resolved(nullptr);
    }
    // Addresses that differ just in their version, such as "a.swf?v=3" and "a.swf?v=5", share one
    // load.
    const std::string path = stripVersion(url);
    if (!cache().loads.contains(path)) {
        cache().loads.emplace(path, startLoad(path));
    }
    return cache().loads.at(path);
}

Promise loadMany(const std::vector<std::string>& urls, FileLoaderProgressObject::Listener onProgress) {
    // Before `init` no watcher is made, as `loadFile` then returns without reaching `startLoad`,
    // which would remove the entry.
    const auto watcher =
        isInited() && onProgress ? std::make_shared<FileLoaderProgressObject>(std::move(onProgress)) : nullptr;
    std::vector<Promise> loads;
    for (const std::string& url : urls) {
        if (watcher) {
            // Has to come before `loadFile`, since `download` looks the watcher up while the load
            // is being started. A path that is already watched keeps its earlier watcher.
            cache().watchers.emplace(stripVersion(url), watcher);
        }
        loads.push_back(loadFile(url));
    }
    return Promise::all(loads).then([] { return true; },
                                    [urls] {
                                        logE(join(urls, " ") + " error");
                                        return false;
                                    });
}

// Drops the shared results, so the next call for a file compares versions anew and can retry a
// failed one. Downloads under way go on, as their callbacks own what they need.
void free() {
    cache().loads.clear();
}

std::string getExistPath(const std::string& url) {
    constexpr std::string_view SHIPPED_FOLDER = "../swf/";
    if (!isInited() || !contains(url, SHIPPED_FOLDER)) {
        return url;
    }
    const auto file = describeFile(stripVersion(textAfter(url, SHIPPED_FOLDER)));
    // The dereference relies on `preferDownloadedVersion` being true only when there is a storage
    // copy.
    return file->preferDownloadedVersion(cache().preferBundledAssets) ? *file->storageCopy() : url;
}

bool isStoragePathUrl(std::string_view path) {
    return contains(path, "app-storage:") || contains(path, "file:") ||
           path.starts_with(runtime().storage().path() + "/");
}

std::string stripVersion(std::string_view url) {
    return std::string(url.substr(0, url.find("?v=")));
}

std::optional<FileLoaderData> getServerFileData(const std::string& path) {
    const auto found = cache().serverFiles.find(path);
    return found == cache().serverFiles.end() ? std::nullopt : std::optional(found->second);
}

double getServerVersion(const std::string& path) {
    return getServerFileData(path).value_or(FileLoaderData()).tm;
}

double getDownloadedVersion(std::string_view path) {
    // The order of the arguments matters: `std::max` returns the first one when the second is NaN,
    // so such an entry counts as 0 here and as -1 in `getBundledFileTimeStamp`.
    return std::max(0.0, cache().downloadedVersions[path].toNumber());
}

double getBundledFileTimeStamp(std::string_view path) {
    return std::max(-1.0, cache().shippedTimestamps[path].toNumber());
}

void setExistsVersion(std::string_view path, double version, bool needSave) {
    // A negative version, such as the -1 of a file that the server does not list, is stored as 0.
    cache().downloadedVersions.set(path, std::max(0.0, version));
    if (needSave) {
        saveVersions();
    }
}

int getGroup(const std::string& fileName) {
    return cache().downloadedVersions[fileName + std::string(GROUP_SUFFIX)].toInt();
}

void setGroup(const std::string& fileName, int group, bool needSave) {
    cache().downloadedVersions.set(fileName + std::string(GROUP_SUFFIX), group);
    if (needSave) {
        saveVersions();
    }
}

void setFileCache(const std::string& fileName, double version, int group) {
    // Not saved yet: `setGroup` writes the table once with both changes in it.
    setExistsVersion(fileName, version, false);
    setGroup(fileName, group);
}

Value getFileData(std::string_view path) {
    return Utils::readAmf(path);
}

// Forgets the groups too, as they share the table. The copies in the storage folder are not
// deleted.
void removeVersions() {
    cache().downloadedVersions = Value::object();
    saveVersions();
    logI("Versions removed");
}

} // namespace rollgrave::core::download::FileLoader
