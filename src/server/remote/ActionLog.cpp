#include "server/remote/ActionLog.h"

#include "core/log/Log.h"
#include "core/log/Redactor.h"
#include "engine/base/Amf3.h"
#include "engine/runtime/Runtime.h"
#include "server/remote/LogFrames.h"

#include <algorithm>
#include <array>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace rollgrave::server {
namespace {

using namespace std::string_view_literals;

/// The key of the entry that counts the entries that gave way.
constexpr std::string_view DROPPED = "dropped";
/// Dropping waits until this many more than `MOST_WAITING` wait, so that each entry costs a rewrite only rarely.
constexpr std::size_t DROP_SLACK = ActionLog::MOST_WAITING / 4;

/// What "uname" tells the server of the player. The device answers it, so the server learns these from the log alone;
/// the console and the crash log hide them all the same.
constexpr std::array TOLD_BY_NAME{"auth_token"sv, "fcm_token"sv};

/// Adds the member as the log keeps it, without the members named as credentials, but for `told`, the names of the top
/// level that the server is meant to learn, credentials though they are. An answer can be megabytes, and is only
/// encoded here: what is left out is skipped as it is written, so that nothing is copied and the value is walked once,
/// and each name is judged again only where it stands in place of another.
void addWithoutCredentials(Amf3ObjectEncoder& entry, std::string_view key, const Value& member,
                           std::span<const std::string_view> told = {}) {
    entry.addOmittingNames(key, member, [told](std::string_view name, std::size_t depth) {
        return core::isCredentialName(name) && (depth > 0 || std::ranges::count(told, name) == 0);
    });
}

/// The body of a post, decoded when it came encoded; `decoded` keeps what decoding gave.
const Value& decodedBody(const Value& post, Value& decoded) {
    if (post.isBytes()) {
        if (std::optional<Value> body = tryDecodeAmf3(post.bytes())) {
            decoded = std::move(*body);
            return decoded;
        }
    }
    return post;
}

/// Bytes read at first from the end of a long file; twice as many again while too few entries have come.
constexpr std::size_t FIRST_TAIL_BYTES = std::size_t{1} << 20;
/// Bytes read at most from the end of a long file, so that what is kept, with the entries that follow it, can still be
/// read whole as a batch.
constexpr std::size_t MOST_TAIL_BYTES = Folder::MAX_READ_BYTES / 2;
/// Bytes read at a time while the entries before the kept ones are counted.
constexpr std::size_t COUNTING_WINDOW_BYTES = std::size_t{4} << 20;
/// Bytes of a frame's marker, length and the first byte of its entry, the most that tell where the next frame is.
constexpr std::size_t FRAME_HEAD_BYTES = 6;
/// Bytes. An entry that counts entries that gave way is no longer, and only entries this short are read to find one.
constexpr std::size_t SHORT_ENTRY_BYTES = 32;

/// A file that cannot be read is removed, so that what follows has a place.
void removeUnreadable(std::string_view name, const StorageError& error) {
    core::logE(error.what());
    if (const WriteResult removed = runtime().storage().remove(name); !removed) {
        core::logE(removed.error);
    }
}

std::optional<Bytes> readStored(std::string_view name) {
    try {
        return runtime().storage().read(name);
    } catch (const StorageError& error) {
        removeUnreadable(name, error);
        return std::nullopt;
    }
}

/// The count of an entry that counts entries that gave way; none for any other entry.
std::optional<std::int64_t> givenWayIn(ByteView body) {
    if (body.size() <= SHORT_ENTRY_BYTES) {
        if (const std::optional<Value> entry = tryDecodeAmf3(body); entry && entry->has(DROPPED)) {
            return (*entry)[DROPPED].toInt64();
        }
    }
    return std::nullopt;
}

/// The entries in the first `end` bytes of the file, counted by the lengths of their frames, a window at a time; none
/// is read whole but a short one, which may count entries that gave way. Damage is skipped a byte at a time.
std::int64_t countEntriesBefore(std::string_view name, std::uint64_t end) {
    std::int64_t count = 0;
    Bytes window;
    std::uint64_t windowAt = 0;
    for (std::uint64_t at = 0; at < end;) {
        if (at < windowAt || at + FRAME_HEAD_BYTES > windowAt + window.size()) {
            const std::optional<Folder::Part> part =
                runtime().storage().readPart(name, at, std::min<std::uint64_t>(COUNTING_WINDOW_BYTES, end - at));
            if (!part || part->bytes.empty()) {
                break;
            }
            window = part->bytes;
            windowAt = at;
        }
        const auto local = static_cast<std::size_t>(at - windowAt);
        const std::optional<std::size_t> size = LogFrames::frameSizeAt(window, local);
        if (!size || *size == 0 || at + *size > end) {
            ++at; // damage, or a frame that the kept ones cut off
            continue;
        }
        const bool shortAndHere = *size <= FRAME_HEAD_BYTES + SHORT_ENTRY_BYTES && local + *size <= window.size();
        const std::vector<ByteView> bodies =
            shortAndHere ? LogFrames::split(ByteView(window).subspan(local, *size)).bodies : std::vector<ByteView>();
        count += bodies.size() == 1 ? givenWayIn(bodies.front()).value_or(1) : 1;
        at += *size;
    }
    return count;
}

/// Gives each entry of a file, oldest first: those of a list in the earlier form at its start, then those of the
/// frames that follow, which later runs appended. Whatever is damaged is skipped, and so is a member of the list that
/// is no entry, as a frame that holds one is, so that a list written anew as frames keeps every entry it gave.
void forEachEntry(ByteView file, const std::function<void(Value)>& take) {
    if (LogFrames::isList(file)) {
        if (const std::optional<Value> list = tryDecodeAmf3(file); list && list->isArray()) {
            for (const auto& [index, entry] : *list) {
                if (entry.isObject() && LogFrames::frame(entry)) {
                    take(entry);
                }
            }
        }
    }
    for (const ByteView body : LogFrames::split(file).bodies) {
        if (std::optional<Value> entry = tryDecodeAmf3(body)) {
            take(std::move(*entry));
        }
    }
}

std::vector<Value> entriesOf(ByteView file) {
    std::vector<Value> entries;
    forEachEntry(file, [&](Value entry) { entries.push_back(std::move(entry)); });
    return entries;
}

/// Whether the first of those bodies of the bytes ends where the frame of the second one begins, or where they end.
bool followedAtOnce(const std::vector<ByteView>& bodies, ByteView bytes) {
    const ByteView first = bodies.front();
    const std::uint8_t* end = first.data() + first.size();
    if (bodies.size() == 1) {
        return end == bytes.data() + bytes.size();
    }
    const ByteView second = bodies[1];
    return end == second.data() - (LogFrames::frameSize(second) - second.size());
}

Bytes joined(const std::deque<Bytes>& frames) {
    Bytes all;
    for (const Bytes& frame : frames) {
        all.insert(all.end(), frame.begin(), frame.end());
    }
    return all;
}

} // namespace

ActionLog::ActionLog() {
    takeUpStored();
}

void ActionLog::takeUpStored() {
    try {
        if (const std::optional<Folder::Part> head = runtime().storage().readPart(FILE, 0, 0);
            head && head->fileSize > LONGEST_READ_WHOLE) {
            takeUpLong(head->fileSize);
            return;
        }
    } catch (const StorageError& error) {
        removeUnreadable(FILE, error);
        return;
    }
    const std::optional<Bytes> stored = readStored(FILE);
    if (!stored) {
        return;
    }
    const LogFrames::Split split = LogFrames::split(*stored);
    const bool list = LogFrames::isList(*stored);
    if (!list && split.damagedBytes == 0 && !split.bodies.empty()) {
        waiting_ = split.bodies.size();
    } else {
        // An earlier form, damage or no entries at all: rewritten once, so that appends follow whole frames.
        if (split.damagedBytes > 0 && !list) {
            core::logW(
                fmt::format("{} holds {} bytes that are no entry, which are left out", FILE, split.damagedBytes));
        }
        const std::vector<Value> entries = entriesOf(*stored);
        Bytes frames;
        for (const Value& entry : entries) {
            if (const std::optional<Bytes> frame = LogFrames::frame(entry)) {
                frames.insert(frames.end(), frame->begin(), frame->end());
            }
        }
        if (const WriteResult written = runtime().storage().write(FILE, frames); !written) {
            // The file stays the only copy of its entries. Appends follow it, and reading skips what is no frame.
            core::logE(written.error);
        }
        waiting_ = entries.size();
    }
    if (waiting_ > MOST_WAITING + DROP_SLACK) {
        dropOldest();
    }
}

void ActionLog::takeUpLong(std::uint64_t size) {
    const Folder& storage = runtime().storage();
    std::uint64_t tailAt = size;
    std::optional<Folder::Part> tail;
    std::vector<ByteView> bodies;
    for (std::size_t length = FIRST_TAIL_BYTES;; length = std::min(2 * length, MOST_TAIL_BYTES)) {
        tailAt = size > length ? size - length : 0;
        tail = storage.readPart(FILE, tailAt, static_cast<std::size_t>(size - tailAt));
        if (!tail) {
            return;
        }
        bodies = LogFrames::split(tail->bytes).bodies;
        // The first frame that reading from the middle finds may lie inside a longer one, unless the next one or the
        // end of the file follows it at once.
        if (tailAt > 0 && !bodies.empty() && !followedAtOnce(bodies, tail->bytes)) {
            bodies.erase(bodies.begin());
        }
        if (bodies.size() >= MOST_WAITING || tailAt == 0 || length == MOST_TAIL_BYTES) {
            break;
        }
    }
    const std::span<const ByteView> keeping =
        std::span(bodies).last(std::min<std::size_t>(bodies.size(), MOST_WAITING));
    const auto frameStart = [&](ByteView body) {
        return static_cast<std::size_t>(body.data() - tail->bytes.data()) - (LogFrames::frameSize(body) - body.size());
    };
    std::int64_t dropped = countEntriesBefore(FILE, keeping.empty() ? size : tailAt + frameStart(keeping.front()));
    Bytes kept;
    std::size_t keptCount = 0;
    for (const ByteView body : keeping) {
        if (const std::optional<std::int64_t> givenWay = givenWayIn(body)) {
            dropped += *givenWay;
            continue;
        }
        const auto from = tail->bytes.begin() + static_cast<std::ptrdiff_t>(frameStart(body));
        kept.insert(kept.end(), from, from + static_cast<std::ptrdiff_t>(LogFrames::frameSize(body)));
        ++keptCount;
    }
    Bytes file = dropped > 0 ? *LogFrames::frame(Value::object({{DROPPED, dropped}})) : Bytes();
    file.insert(file.end(), kept.begin(), kept.end());
    if (const WriteResult written = runtime().storage().write(FILE, file); !written) {
        // Appends follow the long file, which the next start reads from its end again.
        core::logE(written.error);
    } else {
        core::logW(fmt::format("{} entries of the action log have given way while no server took them, of {} bytes",
                               dropped, size));
    }
    waiting_ = keptCount + (dropped > 0 ? 1 : 0);
}

void ActionLog::append(const social::Query& query, const Value& answer) {
    const std::string& action = query.action.action;
    const std::string& name = action.empty() ? query.action.sub : action;
    const std::span<const std::string_view> told =
        action == "uname" ? TOLD_BY_NAME : std::span<const std::string_view>();
    // Encoded member by member, as {a, g, p, r} would be, so that what is logged is never copied whole.
    Amf3ObjectEncoder entry;
    entry.add("a", name);
    addWithoutCredentials(entry, "g", query.args.getArgs, told);
    Value decoded;
    addWithoutCredentials(entry, "p", decodedBody(query.args.postArgs, decoded), told);
    if (!answer.isUndefined() && action != "getdata") {
        addWithoutCredentials(entry, "r", answer);
    }
    std::optional<Bytes> frame = LogFrames::framed(entry.finish());
    if (!frame) {
        core::logE(fmt::format("the entry of {} is too long for the action log", name));
        return;
    }
    unwritten_.push_back(std::move(*frame));
    if (!writeUnwritten() && unwritten_.size() > MOST_WAITING) {
        unwritten_.pop_front();
        ++droppedUnwritten_;
    }
    if (waiting_ > MOST_WAITING + DROP_SLACK) {
        dropOldest();
    }
}

bool ActionLog::writeUnwritten() {
    if (droppedUnwritten_ > 0) {
        unwritten_.push_front(*LogFrames::frame(Value::object({{DROPPED, droppedUnwritten_}})));
    }
    // Most often one entry waits, and it is appended as it stands: an entry can be megabytes.
    WriteResult appended;
    if (unwritten_.size() == 1) {
        appended = runtime().storage().append(FILE, unwritten_.front());
    } else if (!unwritten_.empty()) {
        appended = runtime().storage().append(FILE, joined(unwritten_));
    }
    if (!appended) {
        core::logE(appended.error);
        if (droppedUnwritten_ > 0) {
            unwritten_.pop_front();
        }
        return false;
    }
    waiting_ += unwritten_.size();
    unwritten_.clear();
    droppedUnwritten_ = 0;
    return true;
}

void ActionLog::dropOldest() {
    const std::optional<Bytes> stored = readStored(FILE);
    if (!stored) {
        return;
    }
    std::size_t count = 0;
    forEachEntry(*stored, [&](const Value&) { ++count; });
    const std::size_t dropping = count > MOST_WAITING ? count - MOST_WAITING : 0;
    std::int64_t dropped = 0;
    std::size_t index = 0;
    Bytes frames;
    std::size_t keeping = 1;
    forEachEntry(*stored, [&](const Value& entry) {
        if (entry.has(DROPPED)) {
            dropped += entry[DROPPED].toInt64();
        } else if (index < dropping) {
            ++dropped;
        } else if (const std::optional<Bytes> frame = LogFrames::frame(entry)) {
            frames.insert(frames.end(), frame->begin(), frame->end());
            ++keeping;
        }
        ++index;
    });
    Bytes kept = *LogFrames::frame(Value::object({{DROPPED, dropped}}));
    kept.insert(kept.end(), frames.begin(), frames.end());
    if (const WriteResult written = runtime().storage().write(FILE, kept); !written) {
        core::logE(written.error);
        waiting_ = MOST_WAITING; // The next try after as many entries again, not at each.
        return;
    }
    core::logW(fmt::format("{} entries of the action log have given way while no server took them", dropped));
    waiting_ = keeping;
}

bool ActionLog::startBatch() {
    if (!unwritten_.empty() && !writeUnwritten()) {
        return false;
    }
    if (const WriteResult moved = runtime().storage().rename(FILE, BATCH_FILE); !moved) {
        core::logE(moved.error);
        return false;
    }
    waiting_ = 0;
    return true;
}

Value ActionLog::readEntries(std::string_view file) {
    const std::optional<Bytes> stored = readStored(file);
    return stored ? Value::arrayOf(entriesOf(*stored)) : Value::array();
}

std::optional<Bytes> ActionLog::readBatch() {
    const Value batch = readEntries(BATCH_FILE);
    if (batch.empty()) {
        removeBatch();
        return std::nullopt;
    }
    for (const auto& [index, entry] : batch) {
        if (entry.has(DROPPED)) {
            // plain: the server is told, once, of what was warned of when it happened
            core::log(
                fmt::format("the server hears that {} entries of the action log gave way", entry[DROPPED].toInt64()));
        }
    }
    return encodeAmf3(batch);
}

void ActionLog::removeBatch() {
    if (const WriteResult removed = runtime().storage().remove(BATCH_FILE); !removed) {
        core::logE(removed.error);
    }
}

} // namespace rollgrave::server
