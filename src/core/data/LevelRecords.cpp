/*
 * Keeps a level table as a sorted map from id to each record's own AMF3 bytes, and converts
 * between that form, whole files and decoded tables. Input that may need a check passes through
 * `take`, which judges a record before it is encoded. The readers fill a local object and return
 * it at the end, so a throw leaves nothing half read behind.
 */
#include "core/data/LevelRecords.h"

#include "engine/base/Amf3.h"

#include <charconv>
#include <fmt/format.h>
#include <limits>

namespace rollgrave::core {
namespace {

// Accepts a single spelling for each number, so that two different keys cannot name one level. "7"
// gives 7, while "07", "+7", "7a" and "0" throw, as does "2147483648", one above the largest
// `int`.
std::int64_t idOf(std::string_view key) {
    std::int64_t id = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), id);
    if (error != std::errc() || end != key.data() + key.size() || id <= 0 || id > std::numeric_limits<int>::max() ||
        key.starts_with('0')) {
        throw FormatError(fmt::format("\"{}\" is no level id", key));
    }
    return id;
}

} // namespace

bool LevelRecords::isLevelId(std::string_view key) {
    try {
        idOf(key);
        return true;
    } catch (const FormatError&) {
        return false;
    }
}

void LevelRecords::take(const std::string& key, const Value& record, const Check& check) {
    if (check) {
        if (std::string problem = check(key, record); !problem.empty()) {
            throw Refused(problem);
        }
    }
    // The key is parsed after the check, so a refused record throws `Refused` even under a bad
    // key. Of two records with the same id, the later one stays.
    records_.insert_or_assign(idOf(key), encodeAmf3(record));
}

LevelRecords LevelRecords::read(ByteView bytes, const Check& check) {
    LevelRecords records;
    // Each member goes to the callback as it is decoded and is kept in its encoded form. `rest` is
    // the outer value, looked at just to tell a table from a single value.
    const Value rest =
        decodeAmf3Streamed(bytes, {}, [&](std::string key, Value record) { records.take(key, record, check); });
    if (!rest.isContainer()) {
        throw FormatError("the file holds no table");
    }
    return records;
}

LevelRecords LevelRecords::readJudged(ByteView bytes) {
    // Without a result the bytes could not be cut into members, and the decoding route takes over.
    // Keys are parsed on both routes, so a bad one throws here too.
    std::optional<std::vector<std::pair<std::string, Bytes>>> members = splitAmf3Object(bytes);
    if (!members) {
        return read(bytes);
    }
    LevelRecords records;
    for (auto& [key, record] : *members) {
        records.records_.insert_or_assign(idOf(key), std::move(record));
    }
    return records;
}

LevelRecords LevelRecords::fromValue(const Value& table, const Check& check) {
    if (!table.isContainer()) {
        throw FormatError("the answer holds no table");
    }
    LevelRecords records;
    for (const auto& [key, record] : table) {
        records.take(key, record, check);
    }
    return records;
}

Value LevelRecords::get(std::int64_t id) const {
    const auto found = records_.find(id);
    return found == records_.end() ? Value() : decodeAmf3(found->second);
}

Value LevelRecords::played(const Value& record) {
    return decodeAmf3(encodeAmf3(record));
}

void LevelRecords::set(std::int64_t id, const Value& record) {
    records_.insert_or_assign(id, encodeAmf3(record));
}

// Copies encoded bytes, so no record is decoded. Where both hold an id the other's record wins,
// and levels missing there stay.
void LevelRecords::merge(const LevelRecords& other) {
    for (const auto& [id, record] : other.records_) {
        records_.insert_or_assign(id, record);
    }
}

std::vector<std::int64_t> LevelRecords::ids() const {
    std::vector<std::int64_t> ids;
    ids.reserve(records_.size());
    for (const auto& [id, record] : records_) {
        ids.push_back(id);
    }
    return ids;
}

Bytes LevelRecords::encode() const {
    Amf3ObjectEncoder table;
    for (const auto& [id, record] : records_) {
        // AMF3 refers back to repeated strings and objects by index within one stream, so a record
        // encoded alone has to be decoded and written anew for the table's stream.
        table.add(id, decodeAmf3(record));
    }
    return table.finish();
}

Value LevelRecords::toValue() const {
    Value table = Value::object();
    for (const auto& [id, record] : records_) {
        table.set(id, decodeAmf3(record));
    }
    return table;
}

bool LevelRecords::operator==(const LevelRecords& other) const {
    if (records_.size() != other.records_.size()) {
        return false;
    }
    // Both maps are sorted by id and equally long, so walking them in step compares like with
    // like. Differing bytes are decoded before they count as a difference, since one record can be
    // encoded in more than one way.
    for (auto mine = records_.begin(), theirs = other.records_.begin(); mine != records_.end(); ++mine, ++theirs) {
        if (mine->first != theirs->first ||
            (mine->second != theirs->second && decodeAmf3(mine->second) != decodeAmf3(theirs->second))) {
            return false;
        }
    }
    return true;
}

} // namespace rollgrave::core
