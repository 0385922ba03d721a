#pragma once

#include "engine/base/Amf3.h"
#include "social/transport/Query.h"

#include <deque>

namespace rollgrave::server {

/// Every query that the remote server has not been told of yet, kept in two files that outlive the run. Logging an
/// entry appends it to the file, so it costs the same however many wait; the file is read whole only at the start of
/// a run and when a batch is made.
class ActionLog {
public:
    /// The entries that wait, one frame each (`LogFrames`).
    static constexpr std::string_view FILE = "logs.amf";
    /// The batch that is being uploaded.
    static constexpr std::string_view BATCH_FILE = "logs_tmp.amf";
    /// While no server takes them, at most about this many entries wait; the oldest give way first, and an entry
    /// {dropped: N} in their place tells the server how many did.
    static constexpr std::size_t MOST_WAITING = 4000;
    /// Bytes. A longer file holds far more entries than wait, and comes from outside the game: it is read from its end
    /// only as far as the entries that are kept, and those before them are counted as given way.
    static constexpr std::uint64_t LONGEST_READ_WHOLE = std::uint64_t{16} << 20;

    /// Takes up the entries that an earlier run left, in either form of the file.
    ActionLog();

    /// `answer` is the device's; undefined for a remote query. Credentials are left out, but for the tokens that
    /// "uname" tells the server, which it learns of from here alone.
    void append(const social::Query& query, const Value& answer);

    bool empty() const { return waiting_ == 0 && unwritten_.empty(); }
    /// Makes the waiting entries the batch, in place of any earlier one. On failure they go on waiting.
    bool startBatch();
    /// The encoded batch, one AMF3 list; none when there is nothing to upload.
    static std::optional<Bytes> readBatch();
    static void removeBatch();

    /// The entries of either file, oldest first.
    static Value readEntries(std::string_view file);

private:
    /// Appends what could not be written so far; false when that fails again.
    bool writeUnwritten();
    /// Keeps the newest `MOST_WAITING` entries and counts the others in the first one.
    void dropOldest();
    /// Rewrites the file in the present form when it holds the earlier one, damage or no entries at all; when that
    /// fails, the file stays as it is.
    void takeUpStored();
    /// Keeps the newest `MOST_WAITING` entries of a file longer than `LONGEST_READ_WHOLE`, of `size` bytes.
    void takeUpLong(std::uint64_t size);

    std::size_t waiting_ = 0;           ///< The entries in the file.
    std::deque<Bytes> unwritten_;       ///< Framed entries that the file has refused so far, oldest first.
    std::int64_t droppedUnwritten_ = 0; ///< Entries that gave way before they were ever written.
};

} // namespace rollgrave::server
