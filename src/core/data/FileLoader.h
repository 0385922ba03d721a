#pragma once

#include "core/data/LevelRecords.h"
#include "engine/runtime/Promise.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace rollgrave::core {

/// Keeps the data files current: reads each from the newer of its shipped and its stored copy, and stores what the
/// server's "get_update" brings. A stored or downloaded table that its reader could not take (`DataFilePort`) is
/// refused, as a damaged one is, so that the copy in use stays and the server sends it again. A copy is judged once:
/// what was taken is remembered, by a digest of its bytes and of the build that judged it, beside the stored copies,
/// and a later start reads that copy without judging it again.
class FileLoader {
public:
    enum class DataType { Amf, Json, ByteArray };

    static constexpr std::string_view VERSIONS_FILE = "files_version.json";
    static constexpr std::string_view GRP_FILE = "grp.amf";
    static constexpr std::string_view DATA_FILE = "data.amf";
    static constexpr std::string_view LEVELS_FILE = "levels.amf";
    /// For each stored table that was judged and taken, and the shipped design, the digest of what it was judged for
    /// (`verdictOf`).
    static constexpr std::string_view VERDICTS_FILE = "files_judged.json";
    /// What the verdict on the shipped design is remembered under, beside those on the stored copies.
    static constexpr std::string_view SHIPPED_DESIGN = "shipped data.amf";

    /// Reads both version tables, unless that has been done. `localPath` is the shipped files' folder, ending in "/".
    static FileLoader& init(std::string_view localPath);
    /// Starts with the folder "swf/" when `init` has not been called.
    static FileLoader& getInstance() { return init("swf/"); }

    static std::vector<std::string> getAllNeedFiles();

    /// Null when no copy can be read. The level table as AMF is given as its bytes, one AMF3 object that
    /// `LevelRecords::read` takes a level at a time: decoded whole it would take some fifty times as much memory.
    Value loadFile(std::string_view fileName, DataType dataType = DataType::Amf) const;
    /// The level table of the newer copy; none when no copy can be read. Throws `LevelRecords::Refused` for a shipped
    /// table with a level that cannot be played (a stored one is refused, and the shipped one taken, when it is read).
    std::optional<LevelRecords> loadLevels() const;
    /// The level table of those bytes. When they are what `loadFile` handed out last, and it read them to check them,
    /// that reading is taken rather than another.
    LevelRecords levelsOf(ByteView bytes) const;

    /// A copy of the level table; what reading it gave, when it was read to check each level.
    struct LevelFile {
        Bytes bytes;
        std::optional<LevelRecords> records;
    };
    /// Whether that content of the file is the table that `loadFile` handed out last, read from a stored copy, or the
    /// shipped design, that this build judged and took over the level table that the loading chain reads, so that its
    /// reader need not judge it again. Asked once for each table handed out: the table is known by its members, not by
    /// its bytes, which are not read, encoded or digested again.
    bool wasJudged(std::string_view fileName, const Value& content) const;

    /// The copy that came with the build; null when it cannot be read.
    Value loadShipped(std::string_view fileName, DataType dataType = DataType::Amf) const;
    /// Waits for the remote login, then asks for newer files. Fulfilled when that has ended, however it went.
    Promise loadDataUpdate();

private:
    struct LevelUpdate;

    Value loadStored(std::string_view fileName, DataType dataType) const;
    /// The design that came with the build, judged once like a stored copy.
    Value loadShippedDesign() const;
    /// Hands out the table, remembering whether it is a copy that was judged and taken.
    Value handOut(std::string_view fileName, Value table, bool judged) const;
    /// Why a table cannot be read as the game reads it; empty when it can. A design is judged over `levels`, the
    /// level table that the loading chain will read (`levelsToPlay`).
    std::string problemInTable(std::string_view fileName, const Value& content, const LevelFile& levels) const;
    /// The level table that the loading chain will read, without taking it from the chain, when the file is the
    /// design, which is judged over it; none for another file. Its records are none when they have not been read.
    LevelFile levelsToPlay(std::string_view fileName) const;
    /// What a copy of the file with these bytes is judged on: its bytes, the build, and for the design the level
    /// table that it is judged over.
    std::string verdictOf(std::string_view fileName, ByteView bytes, const LevelFile& levels) const;
    bool isTaken(std::string_view fileName, const std::string& verdict) const;
    /// Remembers that the copy that the verdict is of was taken. A remembered verdict that is lost or cannot be
    /// written only costs a later start another judgment.
    void rememberTaken(std::string_view fileName, const std::string& verdict) const;
    std::optional<LevelFile> loadLevelFile() const;
    /// The stored level table's bytes, when it can be read and every level in it played.
    std::optional<LevelFile> loadStoredLevels() const;
    std::int64_t bestVersion(std::string_view fileName) const;
    /// Keeps a table that was read and checked until `loadFile` hands it out, if the loading chain is to read it.
    void keepForItsReader(std::string_view fileName, Value table) const;
    Promise requestUpdate() const;
    void applyUpdate(ByteView answer);
    bool storeFile(const std::string& fileName, const Value& answer);
    bool storeLevels(const LevelUpdate& update);

    std::optional<std::string> localPath_;
    Value shippedVersions_;
    Value storedVersions_;
    /// Also changed by `loadStored` and `loadStoredLevels`, which remember what they judged.
    mutable Value verdicts_;
    /// A table that was read and judged, kept for the loading chain; `judged` is false once the level table that it
    /// was judged over has changed.
    struct KeptTable {
        Value table;
        bool judged = true;
    };
    mutable std::map<std::string, KeptTable, std::less<>> checked_;
    /// The table that `loadFile` handed out last from a copy judged and taken, known by its first member, which stays
    /// where it is however the table is moved; none once it is asked for, another table of the file is handed out, or
    /// the level table that it was judged over changes.
    struct HandedTable {
        std::string fileName;
        /// As a number: the table may be gone by the time it is compared.
        std::uintptr_t first = 0;
        std::size_t size = 0;
    };
    mutable std::optional<HandedTable> handedJudged_;
    mutable std::optional<LevelFile> checkedLevels_;
    mutable std::optional<LevelFile> handedLevels_;
};

} // namespace rollgrave::core
