#pragma once

#include "engine/base/Amf3.h"
#include "social/transport/Query.h"

namespace rollgrave::server {

/// Every query that the remote server has not been told of yet, kept in two files that outlive the run.
class ActionLog {
public:
    /// The entries that wait.
    static constexpr std::string_view FILE = "logs.amf";
    /// The batch that is being uploaded.
    static constexpr std::string_view BATCH_FILE = "logs_tmp.amf";

    /// Takes up the entries that an earlier run left.
    ActionLog();

    /// `answer` is the device's; undefined for a remote query. Keys and tokens of the login are left out.
    void append(const social::Query& query, const Value& answer);

    bool empty() const { return entries_.empty(); }
    /// Makes the waiting entries the batch, in place of any earlier one. On failure they go on waiting.
    bool startBatch();
    /// The encoded batch; none when there is nothing to upload.
    static std::optional<Bytes> readBatch();
    static void removeBatch();

private:
    void write();

    Amf3ListEncoder entries_;
    bool isWritten_ = true;
};

} // namespace rollgrave::server
