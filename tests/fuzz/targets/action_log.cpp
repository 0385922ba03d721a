// Whatever an earlier run, a crash or a damaged disk left in the action log's files. The log takes them up, goes on
// appending, and makes a batch that the server can read.

#include "engine/base/Amf3.h"
#include "server/remote/ActionLog.h"
#include "server/remote/LogFrames.h"
#include "support/FuzzRun.h"

#include <algorithm>
#include <stdexcept>

// The raw bytes are first checked as frames, then become the stored log of a new run, which is
// opened, appended to and made into a batch. A broken rule leaves as an exception that nothing
// here catches, so the fuzzer reports the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace rollgrave;
    using server::ActionLog;
    const ByteView file(data, size);
    const server::LogFrames::Split split = server::LogFrames::split(file);
    std::size_t framed = 0;
    for (const ByteView body : split.bodies) {
        if (body.data() < file.data() || body.data() + body.size() > file.data() + size) {
            throw std::logic_error("the frames reach beyond the file");
        }
        framed += body.size();
    }
    // The sum may fall short of the size, but not pass it: of 100 bytes, 60 in bodies and 41
    // damaged would fail.
    if (framed + split.damagedBytes > size) {
        throw std::logic_error("the frames and the damage add up to more than the file");
    }

    Runtime& run = fuzz::newRun();
    (void)run.storage().remove(ActionLog::BATCH_FILE);
    if (!run.storage().write(ActionLog::FILE, Bytes(file.begin(), file.end()))) {
        throw std::runtime_error("the log cannot be written");
    }
    // Counted before the log is constructed, as the count to compare with afterwards.
    const std::size_t readable = ActionLog::readEntries(ActionLog::FILE).length();
    ActionLog log;
    // Only entries above the limit may go: were it 100, 120 readable ones might shrink to 100, but
    // 40 must all stay.
    if (const std::size_t kept = ActionLog::readEntries(ActionLog::FILE).length();
        kept < std::min(readable, ActionLog::MOST_WAITING)) {
        throw std::logic_error("taking the log up lost entries that could be read");
    }
    log.append(social::Query{social::Action::of("mapend"), social::Arguments(Value::object({{"lvl", 3}}))},
               Value::object({{"rs", 1}}));
    if (!server::LogFrames::split(*run.storage().read(ActionLog::FILE)).bodies.size()) {
        throw std::logic_error("an entry was appended, and the log holds none");
    }
    if (log.startBatch()) {
        const std::optional<Bytes> batch = ActionLog::readBatch();
        // Bytes that do not decode become a default value, which fails as no array.
        if (!batch || !tryDecodeAmf3(*batch).value_or(Value()).isArray()) {
            throw std::logic_error("the batch is no list");
        }
    }
    return 0;
}
