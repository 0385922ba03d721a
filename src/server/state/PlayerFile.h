#pragma once

#include "engine/base/Value.h"

namespace rollgrave::server {

/// The player's authoritative state, and the file that keeps it between runs.
class PlayerFile {
public:
    static constexpr std::string_view NAME = "user_data.amf";

    /// Reads the file. One that cannot be read gives an empty state, and is kept under another name.
    PlayerFile();
    /// A player who lives in memory only: nothing is read, and every write keeps the disk as it is and succeeds.
    static PlayerFile inMemory();

    const Value& data() const { return data_; }
    void setData(Value data) { data_ = std::move(data); }
    /// The state for changing it in place, as `setData` would replace it.
    Value& editData() { return data_; }

    /// Logs a failure and has the player told of it. The file then still holds what it held.
    bool write(const Value& data);

private:
    struct InMemory {};
    explicit PlayerFile(InMemory) : inMemory_(true) {}
    bool setUnreadableAside();

    Value data_ = Value::object();
    bool holdsUnreadable_ = false; ///< Nothing is written over such a file.
    bool inMemory_ = false;
};

} // namespace rollgrave::server
