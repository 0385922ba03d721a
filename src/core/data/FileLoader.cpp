#include "core/data/FileLoader.h"

#include "core/log/Log.h"
#include "core/ports/DataFilePort.h"
#include "core/ports/ServerPort.h"
#include "core/settings/Settings.h"
#include "core/util/Utils.h"
#include "engine/base/Amf3.h"
#include "engine/base/Json.h"

#include <cmath>

namespace rollgrave::core {
namespace {

using DataType = FileLoader::DataType;

void logLoader(std::string_view mark, std::string_view text) {
    log(fmt::format("{}[FileLoader] {}", mark, text));
}

/// A phone cannot spare more for the level table: decoded, a table takes some fifty times its size in memory.
constexpr std::size_t LARGEST_LEVEL_TABLE = 4 << 20;

/// Beyond this a double no longer tells every whole number from its neighbours.
constexpr double MAX_VERSION = 9007199254740992.0;

/// A version as it stands, or none when it is no whole number that a double holds exactly: a version that were cut
/// or rounded would never match the server's, and the file would come again at every start.
std::optional<std::int64_t> versionOf(const Value& version) {
    const double number = version.toNumber();
    if (!(number >= 0 && number < MAX_VERSION) || number != std::floor(number)) {
        return std::nullopt;
    }
    return static_cast<std::int64_t>(number);
}

/// The version that a table gives a file; 0 when it gives none that can be read.
std::int64_t versionIn(const Value& versions, std::string_view fileName) {
    return versionOf(versions[fileName]).value_or(0);
}

Value decodeTable(const Bytes& bytes, DataType dataType) {
    Value table = dataType == DataType::Amf ? decodeAmf3(bytes) : parseJson(asText(bytes));
    if (!table.isContainer()) {
        throw FormatError("the file holds no table");
    }
    return table;
}

/// Why a record of "levels.amf" under that key cannot be played; empty when it can.
std::string problemInLevel(const std::string& id, const Value& record) {
    if (const int number = Value(id).toInt(); number <= 0 || std::to_string(number) != id) {
        return fmt::format("\"{}\" is no level id", id);
    }
    if (std::string problem = DataFilePort::get().problemInLevel(record); !problem.empty()) {
        return fmt::format("level {}: {}", id, problem);
    }
    return {};
}

/// Why a table cannot be read as the game reads it; empty when it can.
std::string problemInTable(std::string_view fileName, const Value& content) {
    if (fileName != FileLoader::LEVELS_FILE) {
        return DataFilePort::get().problemInTable(fileName, content);
    }
    for (const auto& [id, record] : content) {
        if (std::string problem = problemInLevel(id, record); !problem.empty()) {
            return problem;
        }
    }
    return {};
}

Value readDataFile(const Folder& folder, const std::string& name, DataType dataType) {
    try {
        if (std::optional<Bytes> bytes = folder.read(name)) {
            logLoader(INFO, folder.pathOf(name).value_or(name));
            if (name.ends_with(FileLoader::LEVELS_FILE) && bytes->size() > LARGEST_LEVEL_TABLE) {
                throw FormatError(fmt::format("{} bytes are more levels than a phone can carry", bytes->size()));
            }
            Value content = dataType == DataType::ByteArray ? Value(std::move(*bytes)) : decodeTable(*bytes, dataType);
            logLoader(INFO, fmt::format("Loaded file {}", name));
            return content;
        }
    } catch (const std::runtime_error& error) {
        logLoader(ERROR, fmt::format("AMF READ FILE ERROR: {}: {}", name, error.what()));
    }
    return nullptr;
}

void saveGroup() {
    Utils::writeAmf(FileLoader::GRP_FILE, Value::object({{"grp", Settings::get().GROUP}}));
}

void restoreGroup() {
    if (const int group = Utils::readAmf(FileLoader::GRP_FILE)["grp"].toInt(); group > 0) {
        Settings::get().GROUP = group;
    } else {
        saveGroup();
    }
}

} // namespace

FileLoader& FileLoader::init(std::string_view localPath) {
    auto& loader = runState<FileLoader>();
    if (!loader.localPath_) {
        loader.localPath_ = localPath;
        loader.shippedVersions_ = loader.loadShipped(VERSIONS_FILE, DataType::Json);
        loader.storedVersions_ = loader.loadStored(VERSIONS_FILE, DataType::Json);
        if (loader.storedVersions_.isNull()) {
            loader.storedVersions_ = loader.shippedVersions_;
        }
    }
    return loader;
}

std::vector<std::string> FileLoader::getAllNeedFiles() {
    std::vector<std::string> files{std::string(DATA_FILE), std::string(LEVELS_FILE)};
    for (const std::string_view locale : Settings::LANG_AVAILABLE) {
        files.push_back(fmt::format("lang_{}.amf", locale));
    }
    return files;
}

Value FileLoader::loadFile(std::string_view fileName, DataType dataType) const {
    if (versionIn(storedVersions_, fileName) >= versionIn(shippedVersions_, fileName)) {
        if (auto kept = checked_.find(fileName); kept != checked_.end() && dataType == DataType::Amf) {
            Value stored = std::move(kept->second);
            checked_.erase(kept);
            return stored;
        }
        if (Value stored = loadStored(fileName, dataType); !stored.isNull()) {
            return stored;
        }
    }
    return loadShipped(fileName, dataType);
}

Promise FileLoader::loadDataUpdate() {
    const auto request = [this] { return requestUpdate(); };
    return ServerPort::get()
        .onConnect()
        .then(request, request)
        .then([this](const Value& answer) { applyUpdate(tryDecodeAmf3(answer.bytes()).value_or(nullptr)); },
              [](const Value& reason) { logLoader(ERROR, "no data update: " + reason.toText()); });
}

Value FileLoader::loadStored(std::string_view fileName, DataType dataType) const {
    Value stored = readDataFile(runtime().storage(), std::string(fileName), dataType);
    // A copy that the game cannot read counts as missing, like a damaged one.
    if (const std::string problem =
            dataType == DataType::Amf && !stored.isNull() ? problemInTable(fileName, stored) : "";
        !problem.empty()) {
        logLoader(ERROR, fmt::format("the stored {} is refused: {}", fileName, problem));
        return nullptr;
    }
    return stored;
}

Value FileLoader::loadShipped(std::string_view fileName, DataType dataType) const {
    return readDataFile(runtime().applicationFolder(), *localPath_ + std::string(fileName), dataType);
}

std::int64_t FileLoader::bestVersion(std::string_view fileName) const {
    const std::int64_t shipped = versionIn(shippedVersions_, fileName);
    const std::int64_t stored = versionIn(storedVersions_, fileName);
    if (stored <= shipped) {
        return shipped;
    }
    // A copy that has been lost or damaged does not count, so that the server sends it again.
    Value table = loadStored(fileName, DataType::Amf);
    if (table.isNull()) {
        return shipped;
    }
    keepForItsReader(fileName, std::move(table));
    return stored;
}

void FileLoader::keepForItsReader(std::string_view fileName, Value table) const {
    // The loading chain reads these next: reading and checking the level table again would cost a start seconds.
    if (fileName == DATA_FILE || fileName == LEVELS_FILE ||
        fileName == fmt::format("lang_{}.amf", Settings::get().LOCALE)) {
        checked_.insert_or_assign(std::string(fileName), std::move(table));
    }
}

Promise FileLoader::requestUpdate() const {
    Value versions = Value::object();
    for (const std::string& file : getAllNeedFiles()) {
        versions.set(file, bestVersion(file));
    }
    restoreGroup();
    return ServerPort::get().requestUpdate(Settings::get().GROUP, encodeAmf3(Value::array().set("ver", versions)));
}

void FileLoader::applyUpdate(const Value& answer) {
    if (!answer.isContainer()) {
        logLoader(ERROR, "error parsing server answer " + answer.toText());
        return;
    }
    Settings::get().NEED_GDPR_FROM_SERVER = answer["gdpr"].toNumber() > 0;
    const std::vector<std::string> known = getAllNeedFiles();
    for (const auto& [fileName, content] : answer["files"]) {
        const std::int64_t version = versionIn(answer["ver"], fileName);
        if (std::ranges::count(known, fileName) == 0 || !content.isContainer() || version <= 0) {
            logLoader(ERROR, fmt::format("error parsing server answer {}: not a data file with a version", fileName));
        } else if (storeFile(fileName, answer)) {
            // Only a file that was taken whole has the server's version, so that a refused part comes again once
            // mended.
            storedVersions_.set(fileName, version);
            Utils::writeFileUTF(VERSIONS_FILE, toJson(storedVersions_));
            logLoader(INFO, fmt::format("Saved update file {} ver={}", fileName, version));
        }
    }
}

bool FileLoader::storeFile(const std::string& fileName, const Value& answer) {
    Value content = answer["files"][fileName];
    bool whole = true;
    if (fileName == LEVELS_FILE) {
        Value levels = loadFile(LEVELS_FILE);
        if (!levels.isContainer()) {
            levels = Value::object();
        }
        for (const auto& [id, level] : content) {
            if (const std::string problem = problemInLevel(id, level); !problem.empty()) {
                logLoader(ERROR, fmt::format("update level refused, the earlier one is kept: {}", problem));
                whole = false;
            } else {
                levels.set(Value(id).toInt(), level);
                logLoader(INFO, "update level " + id);
            }
        }
        content = std::move(levels);
    }
    const int nextGroup = fileName == DATA_FILE ? answer["user"]["next_grp"].toInt() : 0;
    if (nextGroup != 0) {
        content.set("next_grp", nextGroup);
    }
    if (const std::string problem = problemInTable(fileName, content); !problem.empty()) {
        logLoader(ERROR, fmt::format("update file {} refused, the copy in use is kept: {}", fileName, problem));
        return false;
    }
    if (const std::size_t size = fileName == LEVELS_FILE ? encodeAmf3(content).size() : 0; size > LARGEST_LEVEL_TABLE) {
        logLoader(ERROR, fmt::format("update file {} refused, the copy in use is kept: {} bytes are more levels than "
                                     "a phone can carry",
                                     fileName, size));
        return false;
    }
    checked_.erase(fileName);
    if (!Utils::writeAmf(fileName, content)) {
        return false;
    }
    if (whole) {
        // Its version is claimed next, so the loading chain reads this copy.
        keepForItsReader(fileName, std::move(content));
    }
    if (nextGroup != 0) {
        Settings::get().GROUP = nextGroup;
        saveGroup();
    }
    return whole;
}

} // namespace rollgrave::core
