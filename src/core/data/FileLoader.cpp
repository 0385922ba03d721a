#include "core/data/FileLoader.h"

#include "core/data/BuildIdentity.h"
#include "core/log/Log.h"
#include "core/ports/DataFilePort.h"
#include "core/ports/ServerPort.h"
#include "core/settings/BuildSettings.h"
#include "core/settings/Settings.h"
#include "core/util/Utils.h"
#include "engine/base/Amf3.h"
#include "engine/base/Digest.h"
#include "engine/base/Json.h"

#include <algorithm>
#include <cmath>

namespace rollgrave::core {
namespace {

using DataType = FileLoader::DataType;

/// What the loader did, behind the mark "[INFO][FileLoader] ".
void logLoaded(std::string_view text) {
    log(fmt::format("{}[FileLoader] {}", INFO, text));
}

/// What went wrong, with a level that the run sees, whose tag names the loader: a warning for what came from outside,
/// a damaged stored copy or a refused update, which the game survives on the copy that it has; an error for the
/// application's own files.
void logProblem(const std::string& text, LogLevel level = LogLevel::Warning) {
    writeLogLine(level, {text});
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

/// Where the first member of a container that has one stands, which moving the container does not change.
std::uintptr_t addressOfFirst(const Value& table) {
    return reinterpret_cast<std::uintptr_t>(&*table.begin());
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
    if (std::string problem = DataFilePort::get().problemInLevel(Value(id).toInt(), record); !problem.empty()) {
        return fmt::format("level {}: {}", id, problem);
    }
    return {};
}

std::string tooManyLevels(std::size_t size) {
    return fmt::format("{} bytes are more levels than a phone can carry", size);
}

/// The file's bytes, which `read` takes as they are or throws for.
template <class Read>
auto readFileOf(const Folder& folder, const std::string& name, Read read) -> std::optional<decltype(read(Bytes()))> {
    try {
        if (std::optional<Bytes> bytes = folder.read(name)) {
            logLoaded(folder.pathOf(name).value_or(name));
            auto content = read(std::move(*bytes));
            logLoaded(fmt::format("Loaded file {}", name));
            return content;
        }
    } catch (const LevelRecords::Refused&) {
        throw;
    } catch (const std::runtime_error& error) {
        const bool stored = &folder == &runtime().storage();
        logProblem(fmt::format("AMF READ FILE ERROR: {}: {}", name, error.what()),
                   stored ? LogLevel::Warning : LogLevel::Error);
    }
    return std::nullopt;
}

/// The table in an AMF3 file, with `bytes` the bytes that it was read from; null when it cannot be read.
Value readTable(const Folder& folder, const std::string& name, Bytes& bytes) {
    return readFileOf(folder, name,
                      [&bytes](Bytes read) {
                          bytes = std::move(read);
                          return decodeTable(bytes, DataType::Amf);
                      })
        .value_or(nullptr);
}

Value readDataFile(const Folder& folder, const std::string& name, DataType dataType) {
    return readFileOf(folder, name,
                      [dataType](Bytes bytes) {
                          return dataType == DataType::ByteArray ? Value(std::move(bytes))
                                                                 : decodeTable(bytes, dataType);
                      })
        .value_or(nullptr);
}

/// How the records of a level table are read from its bytes, a level at a time, so that what cannot be read, or is
/// refused, is known before it is handed on.
using ReadRecords = std::function<LevelRecords(ByteView bytes)>;

/// A level table, its records read by `readRecords` when there is one. Throws `LevelRecords::Refused`.
std::optional<FileLoader::LevelFile> readLevelFile(const Folder& folder, const std::string& name,
                                                   const ReadRecords& readRecords = {}) {
    return readFileOf(folder, name, [&readRecords](Bytes bytes) {
        if (bytes.size() > LARGEST_LEVEL_TABLE) {
            throw FormatError(tooManyLevels(bytes.size()));
        }
        FileLoader::LevelFile file{.bytes = std::move(bytes)};
        if (readRecords) {
            file.records = readRecords(file.bytes);
        }
        return file;
    });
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

/// The levels of an update answer, taken one at a time as they are read.
struct FileLoader::LevelUpdate {
    LevelRecords levels;
    /// The key of each level of the answer, in its order, with the reason it was refused; empty when it was taken.
    std::vector<std::pair<std::string, std::string>> outcomes;
};

FileLoader& FileLoader::init(std::string_view localPath) {
    auto& loader = runState<FileLoader>();
    if (!loader.localPath_) {
        loader.localPath_ = localPath;
        loader.shippedVersions_ = loader.loadShipped(VERSIONS_FILE, DataType::Json);
        loader.storedVersions_ = loader.loadStored(VERSIONS_FILE, DataType::Json);
        if (loader.storedVersions_.isNull()) {
            loader.storedVersions_ = loader.shippedVersions_;
        }
        loader.verdicts_ = loader.loadStored(VERDICTS_FILE, DataType::Json);
        if (!loader.verdicts_.isObject()) {
            loader.verdicts_ = Value::object();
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
    if (fileName == LEVELS_FILE && dataType == DataType::Amf) {
        std::optional<LevelFile> file = loadLevelFile();
        if (!file) {
            return nullptr;
        }
        Value bytes(file->bytes);
        handedLevels_.reset();
        if (file->records) {
            handedLevels_ = std::move(file);
        }
        return bytes;
    }
    if (versionIn(storedVersions_, fileName) >= versionIn(shippedVersions_, fileName)) {
        if (auto kept = checked_.find(fileName); kept != checked_.end() && dataType == DataType::Amf) {
            KeptTable stored = std::move(kept->second);
            checked_.erase(kept);
            return handOut(fileName, std::move(stored.table), stored.judged);
        }
        if (Value stored = loadStored(fileName, dataType); !stored.isNull()) {
            return handOut(fileName, std::move(stored), dataType == DataType::Amf);
        }
    }
    if (fileName == DATA_FILE && dataType == DataType::Amf) {
        return loadShippedDesign();
    }
    return handOut(fileName, loadShipped(fileName, dataType), false);
}

Value FileLoader::loadShippedDesign() const {
    Bytes bytes;
    Value shipped = readTable(runtime().applicationFolder(), *localPath_ + std::string(DATA_FILE), bytes);
    if (shipped.isNull()) {
        return handOut(DATA_FILE, std::move(shipped), false);
    }
    // Judged as the loading chain judges it, by the design alone, once for the build. One that is refused is handed
    // out unjudged, for the chain to judge again and to say why it cannot be played.
    const std::string verdict = verdictOf(SHIPPED_DESIGN, bytes, {});
    bool judged = isTaken(SHIPPED_DESIGN, verdict);
    if (!judged && DataFilePort::get().problemInTable(DATA_FILE, shipped).empty()) {
        rememberTaken(SHIPPED_DESIGN, verdict);
        judged = true;
    }
    return handOut(DATA_FILE, std::move(shipped), judged);
}

Value FileLoader::handOut(std::string_view fileName, Value table, bool judged) const {
    if (handedJudged_ && handedJudged_->fileName == fileName) {
        handedJudged_.reset();
    }
    if (judged && table.isContainer() && !table.empty()) {
        handedJudged_ =
            HandedTable{.fileName = std::string(fileName), .first = addressOfFirst(table), .size = table.size()};
    }
    return table;
}

std::optional<FileLoader::LevelFile> FileLoader::loadLevelFile() const {
    if (versionIn(storedVersions_, LEVELS_FILE) >= versionIn(shippedVersions_, LEVELS_FILE)) {
        if (checkedLevels_) {
            return std::exchange(checkedLevels_, std::nullopt);
        }
        if (std::optional<LevelFile> stored = loadStoredLevels()) {
            return stored;
        }
    }
    return readLevelFile(runtime().applicationFolder(), *localPath_ + std::string(LEVELS_FILE));
}

std::optional<LevelRecords> FileLoader::loadLevels() const {
    std::optional<LevelFile> file = loadLevelFile();
    if (!file) {
        return std::nullopt;
    }
    return file->records ? std::move(*file->records) : LevelRecords::read(file->bytes, problemInLevel);
}

LevelRecords FileLoader::levelsOf(ByteView bytes) const {
    if (handedLevels_ && std::ranges::equal(handedLevels_->bytes, bytes)) {
        return std::move(*std::exchange(handedLevels_, std::nullopt)->records);
    }
    return LevelRecords::read(bytes);
}

std::string FileLoader::problemInTable(std::string_view fileName, const Value& content, const LevelFile& levels) const {
    std::string problem = DataFilePort::get().problemInTable(fileName, content);
    if (problem.empty() && fileName == DATA_FILE) {
        LevelRecords records;
        try {
            records = levels.records ? *levels.records : LevelRecords::read(levels.bytes);
        } catch (const FormatError& error) {
            // The application's own table.
            logProblem(fmt::format("AMF READ FILE ERROR: {}: {}", LEVELS_FILE, error.what()), LogLevel::Error);
        }
        problem = DataFilePort::get().problemInMap(content, records);
    }
    return problem;
}

FileLoader::LevelFile FileLoader::levelsToPlay(std::string_view fileName) const {
    if (fileName != DATA_FILE) {
        return {};
    }
    if (versionIn(storedVersions_, LEVELS_FILE) >= versionIn(shippedVersions_, LEVELS_FILE)) {
        // Kept for the loading chain, which takes the stored copy next.
        if (!checkedLevels_) {
            checkedLevels_ = loadStoredLevels();
        }
        if (checkedLevels_ && checkedLevels_->records) {
            return *checkedLevels_;
        }
    }
    return readLevelFile(runtime().applicationFolder(), *localPath_ + std::string(LEVELS_FILE)).value_or(LevelFile{});
}

std::string FileLoader::verdictOf(std::string_view fileName, ByteView bytes, const LevelFile& levels) const {
    const std::string_view build = buildIdentity();
    const std::string& version = BuildSettings::current().getVersion();
    return sha256Hex(fmt::format("{} {} {} {} {}", fileName, build, version, sha256Hex(asText(bytes)),
                                 fileName == DATA_FILE ? sha256Hex(asText(levels.bytes)) : ""));
}

bool FileLoader::wasJudged(std::string_view fileName, const Value& content) const {
    if (!handedJudged_ || handedJudged_->fileName != fileName) {
        return false;
    }
    const HandedTable handed = *std::exchange(handedJudged_, std::nullopt);
    return content.isContainer() && !content.empty() && addressOfFirst(content) == handed.first &&
           content.size() == handed.size;
}

bool FileLoader::isTaken(std::string_view fileName, const std::string& verdict) const {
    return verdicts_[fileName] == Value(verdict);
}

void FileLoader::rememberTaken(std::string_view fileName, const std::string& verdict) const {
    verdicts_.set(fileName, verdict);
    Utils::writeFileUTF(VERDICTS_FILE, toJson(verdicts_));
}

std::optional<FileLoader::LevelFile> FileLoader::loadStoredLevels() const {
    try {
        return readLevelFile(runtime().storage(), std::string(LEVELS_FILE), [this](ByteView bytes) {
            const std::string verdict = verdictOf(LEVELS_FILE, bytes, {});
            if (isTaken(LEVELS_FILE, verdict)) {
                // Its levels were judged when it was taken: they are decoded only when played.
                return LevelRecords::readJudged(bytes);
            }
            LevelRecords records = LevelRecords::read(bytes, problemInLevel);
            rememberTaken(LEVELS_FILE, verdict);
            return records;
        });
    } catch (const LevelRecords::Refused& refused) {
        // A copy that the game cannot play counts as missing, like a damaged one.
        logProblem(fmt::format("the stored {} is refused: {}", LEVELS_FILE, refused.what()));
        return std::nullopt;
    }
}

Promise FileLoader::loadDataUpdate() {
    const auto request = [this] { return requestUpdate(); };
    return ServerPort::get()
        .onConnect()
        .then(request, request)
        .then([this](const Value& answer) { applyUpdate(answer.bytes()); },
              [](const Value& reason) { logProblem("no data update: " + reason.toText()); });
}

Value FileLoader::loadStored(std::string_view fileName, DataType dataType) const {
    if (dataType != DataType::Amf) {
        return readDataFile(runtime().storage(), std::string(fileName), dataType);
    }
    Bytes bytes;
    Value stored = readTable(runtime().storage(), std::string(fileName), bytes);
    if (stored.isNull()) {
        return stored;
    }
    const LevelFile levels = levelsToPlay(fileName);
    const std::string verdict = verdictOf(fileName, bytes, levels);
    if (isTaken(fileName, verdict)) {
        return stored;
    }
    // A copy that the game cannot read counts as missing, like a damaged one.
    if (const std::string problem = problemInTable(fileName, stored, levels); !problem.empty()) {
        logProblem(fmt::format("the stored {} is refused: {}", fileName, problem));
        return nullptr;
    }
    rememberTaken(fileName, verdict);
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
    if (fileName == LEVELS_FILE) {
        // The loading chain reads it next: reading and checking it again would cost a start seconds.
        if (!checkedLevels_) {
            checkedLevels_ = loadStoredLevels();
        }
        return checkedLevels_ ? stored : shipped;
    }
    Value table = loadStored(fileName, DataType::Amf);
    if (table.isNull()) {
        return shipped;
    }
    keepForItsReader(fileName, std::move(table));
    return stored;
}

void FileLoader::keepForItsReader(std::string_view fileName, Value table) const {
    // The loading chain reads these next.
    if (fileName == DATA_FILE || fileName == fmt::format("lang_{}.amf", Settings::get().LOCALE)) {
        checked_.insert_or_assign(std::string(fileName), KeptTable{.table = std::move(table)});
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

void FileLoader::applyUpdate(ByteView bytes) {
    // The changed levels are taken one at a time as they are read, so that the answer is never held decoded whole.
    LevelUpdate levels;
    const auto takeLevel = [&levels](std::string id, const Value& level) {
        std::string problem = problemInLevel(id, level);
        if (problem.empty()) {
            levels.levels.set(Value(id).toInt(), level);
        }
        levels.outcomes.emplace_back(std::move(id), std::move(problem));
    };
    static constexpr std::string_view LEVELS_PATH[] = {"files", LEVELS_FILE};
    Value answer;
    try {
        answer = decodeAmf3Streamed(bytes, LEVELS_PATH, takeLevel);
    } catch (const FormatError&) {
        answer = nullptr;
    }
    if (!answer.isContainer()) {
        logProblem("error parsing server answer " + answer.toText());
        return;
    }
    Settings::get().NEED_GDPR_FROM_SERVER = answer["gdpr"].toNumber() > 0;
    const std::vector<std::string> known = getAllNeedFiles();
    // The levels come first, so that a design is judged over the level table that the update leaves.
    std::vector<std::pair<std::string, const Value*>> files;
    for (const auto& [fileName, content] : answer["files"]) {
        files.emplace_back(fileName, &content);
    }
    std::ranges::stable_partition(files, [](const auto& file) { return file.first == LEVELS_FILE; });
    for (const auto& [fileName, file] : files) {
        const Value& content = *file;
        const std::int64_t version = versionIn(answer["ver"], fileName);
        if (std::ranges::count(known, fileName) == 0 || !content.isContainer() || version <= 0) {
            logProblem(fmt::format("error parsing server answer {}: not a data file with a version", fileName));
        } else if (fileName == LEVELS_FILE ? storeLevels(levels) : storeFile(fileName, answer)) {
            // Only a file that was taken whole has the server's version, so that a refused part comes again once
            // mended.
            storedVersions_.set(fileName, version);
            Utils::writeFileUTF(VERSIONS_FILE, toJson(storedVersions_));
            logLoaded(fmt::format("Saved update file {} ver={}", fileName, version));
        }
    }
}

bool FileLoader::storeLevels(const LevelUpdate& update) {
    std::optional<LevelRecords> levels;
    try {
        levels = loadLevels();
    } catch (const LevelRecords::Refused& refused) {
        logProblem(fmt::format("update file {} refused, the copy in use is kept: {}", LEVELS_FILE, refused.what()));
        return false;
    }
    if (!levels) {
        levels.emplace();
    }
    bool whole = true;
    for (const auto& [id, problem] : update.outcomes) {
        if (!problem.empty()) {
            logProblem(fmt::format("update level refused, the earlier one is kept: {}", problem));
            whole = false;
        } else {
            logLoaded("update level " + id);
        }
    }
    levels->merge(update.levels);
    Bytes content = levels->encode();
    if (content.size() > LARGEST_LEVEL_TABLE) {
        logProblem(fmt::format("update file {} refused, the copy in use is kept: {}", LEVELS_FILE,
                               tooManyLevels(content.size())));
        return false;
    }
    checkedLevels_.reset();
    handedLevels_.reset();
    // A design kept or handed out was judged over the table that this one replaces.
    handedJudged_.reset();
    if (auto kept = checked_.find(DATA_FILE); kept != checked_.end()) {
        kept->second.judged = false;
    }
    if (!Utils::writeFile(LEVELS_FILE, content)) {
        return false;
    }
    // Each of its levels has been judged: the earlier ones when they were read, the changed ones as they came.
    rememberTaken(LEVELS_FILE, verdictOf(LEVELS_FILE, content, {}));
    if (whole) {
        // Its version is claimed next, so the loading chain reads this copy.
        checkedLevels_ = LevelFile{std::move(content), std::move(levels)};
    }
    return whole;
}

bool FileLoader::storeFile(const std::string& fileName, const Value& answer) {
    Value content = answer["files"][fileName];
    const int nextGroup = fileName == DATA_FILE ? answer["user"]["next_grp"].toInt() : 0;
    if (nextGroup != 0) {
        content.set("next_grp", nextGroup);
    }
    const LevelFile levels = levelsToPlay(fileName);
    if (const std::string problem = problemInTable(fileName, content, levels); !problem.empty()) {
        logProblem(fmt::format("update file {} refused, the copy in use is kept: {}", fileName, problem));
        return false;
    }
    checked_.erase(fileName);
    if (!Utils::writeAmf(fileName, content)) {
        return false;
    }
    rememberTaken(fileName, verdictOf(fileName, encodeAmf3(content), levels));
    // Its version is claimed next, so the loading chain reads this copy.
    keepForItsReader(fileName, std::move(content));
    if (nextGroup != 0) {
        Settings::get().GROUP = nextGroup;
        saveGroup();
    }
    return true;
}

} // namespace rollgrave::core
