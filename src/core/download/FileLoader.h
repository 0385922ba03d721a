#pragma once

#include "core/download/FileLoaderObject.h"
#include "core/download/FileLoaderProgressObject.h"
#include "engine/runtime/Promise.h"

/// The cache that keeps newer copies of asset files in the storage folder. The phone build never starts it; until
/// `init` every load resolves with null and every path stays as it is. Not the loader of the data tables.
namespace rollgrave::core::download::FileLoader {

/// `localURL` is the folder of the copies, inside both the application folder and the storage folder.
void init(std::string_view localURL);
/// `versions` lists the server's files under "part", each with "url", "tm" and "sz".
void setServer(std::string globalURL, std::string_view localURL, const Value& versions);
bool isInited();
/// When on, a shipped copy wins over a downloaded one in `getExistPath`.
void setPreferBundledAssets(bool prefer);

/// Fulfilled with the path of the storage copy, or with null when the shipped copy is the one to use. All calls for one
/// file share one result, a failed one too, until `free`.
Promise loadFile(std::string_view url);
/// Fulfilled with whether every file loaded.
Promise loadMany(const std::vector<std::string>& urls, FileLoaderProgressObject::Listener onProgress = {});
void free();

/// The storage copy of a "../swf/" address when that is to be preferred, else the address itself.
std::string getExistPath(const std::string& url);
bool isStoragePathUrl(std::string_view path);
std::string stripVersion(std::string_view url);

std::optional<FileLoaderData> getServerFileData(const std::string& path);
/// -1 when the server does not list the file.
double getServerVersion(const std::string& path);
double getDownloadedVersion(std::string_view path);
/// -1 when the file is not listed as shipped.
double getBundledFileTimeStamp(std::string_view path);
void setExistsVersion(std::string_view path, double version, bool needSave = true);
int getGroup(const std::string& fileName);
void setGroup(const std::string& fileName, int group, bool needSave = true);
void setFileCache(const std::string& fileName, double version, int group);
Value getFileData(std::string_view path);
void removeVersions();

} // namespace rollgrave::core::download::FileLoader
