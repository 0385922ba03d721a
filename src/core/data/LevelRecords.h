#pragma once

#include "engine/base/Value.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace rollgrave::core {

/// The level table ("levels.amf"): level records by id, each kept as its own AMF3 bytes and decoded only when asked
/// for. Decoded whole, a table takes some fifty times its size in memory; kept so, little more than its size.
class LevelRecords {
public:
    /// Why a record under that key cannot be played; empty when it can.
    using Check = std::function<std::string(const std::string& key, const Value& record)>;

    /// A record that its check refused.
    class Refused : public FormatError {
    public:
        using FormatError::FormatError;
    };

    LevelRecords() = default;

    /// Reads the bytes of the table, one AMF3 object, a record at a time. Throws `Refused` with the check's reason
    /// for the first record that it refuses, and `FormatError` for bytes that hold no table or a key that is no level
    /// id; nothing read is kept then.
    static LevelRecords read(ByteView bytes, const Check& check = {});
    /// The same for the bytes of a table that was read and judged before: each record is kept as the bytes that it
    /// takes there, written again alone, with no level decoded, where the bytes allow; else as `read` without a check.
    static LevelRecords readJudged(ByteView bytes);
    /// The same for a table that has been decoded already.
    static LevelRecords fromValue(const Value& table, const Check& check = {});
    /// Whether the key names a level: a whole number from 1 on, written as such.
    static bool isLevelId(std::string_view key);

    /// The record, or undefined. Throws `FormatError` for a record that decoded alone holds more than its own bytes
    /// allow, which `played` tells before it is kept.
    Value get(std::int64_t id) const;
    /// The record as `get` gives it once it is kept here: encoded alone and decoded within that encoding's bounds.
    /// Throws `FormatError` when it cannot be.
    static Value played(const Value& record);
    bool has(std::int64_t id) const { return records_.contains(id); }
    void set(std::int64_t id, const Value& record);
    /// Sets every level of `other` here, as it stands there.
    void merge(const LevelRecords& other);
    /// False when there was no such level.
    bool erase(std::int64_t id) { return records_.erase(id) > 0; }
    /// Ascending.
    std::vector<std::int64_t> ids() const;
    std::size_t size() const { return records_.size(); }
    bool empty() const { return records_.empty(); }

    /// The table as a file holds it: one AMF3 object, written a record at a time.
    Bytes encode() const;
    /// The whole table decoded. It costs what the compact form saves: for exports and comparisons.
    Value toValue() const;

    /// The same records, whatever their bytes.
    bool operator==(const LevelRecords& other) const;

private:
    void take(const std::string& key, const Value& record, const Check& check);

    std::map<std::int64_t, Bytes> records_;
};

} // namespace rollgrave::core
