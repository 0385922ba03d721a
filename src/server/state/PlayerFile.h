#pragma once

#include "engine/base/Value.h"
#include "server/state/PlayerRecord.h"

#include <cstdint>
#include <string_view>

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
    /// replaced, where the two have the same members in the same order, so that an action's copy rarely allocates;
    /// and where that replacement says what changed, only that is copied.
    Value copyOfData();
    /// Counts the changes of the state: a copy made at one count is the state while the count stays.
    std::uint64_t version() const { return version_; }
    void setData(Value data);
    /// `data` is a copy that `copyOfData` gave at `version` `madeAt` and that has changed since in what `changed` names
    /// alone.
    void setData(Value data, std::uint64_t madeAt, const PlayerRecord::Changed& changed);
    /// The state for changing it in place, as `setData` would replace it.
    Value& editData() {
        ++version_;
        spareDiffers_.addEverything();
        return data_;
    }
    /// A member of "user" for changing it in place, added as undefined when missing: the rest stays as it is.
    Value& editUserMember(std::string_view key);

    /// Logs a failure and has the player told of it. The file then still holds what it held.
    bool write(const Value& data);

private:
    struct InMemory {};
    explicit PlayerFile(InMemory) : inMemory_(true) {}
    bool setUnreadableAside();

    Value data_ = Value::object();
    /// The state that `setData` last replaced, until a copy is made in it.
    Value spare_;
    /// What of `spare_` may differ from the state.
    PlayerRecord::Changed spareDiffers_ = PlayerRecord::Changed::everything();
    std::uint64_t version_ = 0;
    bool holdsUnreadable_ = false; ///< Nothing is written over such a file.
    bool inMemory_ = false;
};

} // namespace rollgrave::server
