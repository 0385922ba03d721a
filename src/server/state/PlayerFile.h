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
    /// A deep copy of the state, as an action works on. It is made in the storage of the state that `setData` last
    /// replaced, where the two have the same members in the same order, so that an action's copy rarely allocates.
    Value copyOfData();
    void setData(Value data);
    /// The state for changing it in place, as `setData` would replace it.
    Value& editData() { return data_; }

    /// Logs a failure and has the player told of it. The file then still holds what it held.
    bool write(const Value& data);

private:
    struct InMemory {};
    explicit PlayerFile(InMemory) : inMemory_(true) {}
    bool setUnreadableAside();

    Value data_ = Value::object();
    /// The state that `setData` last replaced, until a copy is made in it.
    Value spare_;
    bool holdsUnreadable_ = false; ///< Nothing is written over such a file.
    bool inMemory_ = false;
};

} // namespace rollgrave::server
