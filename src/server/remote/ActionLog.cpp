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

/// `told` are the names of the top level that the server is meant to learn, credentials though they are.
Value withoutCredentials(Value value, std::span<const std::string_view> told = {}) {
    for (const std::string& key : value.keys()) {
        if (core::isCredentialName(key) && std::ranges::count(told, key) == 0) {
            value.erase(key);
        } else if (Value& member = value.edit(key); member.isContainer()) {
            member = withoutCredentials(std::move(member));
        }
    }
    return value;
}

Value decodedBody(const Value& post) {
    return post.isBytes() ? tryDecodeAmf3(post.bytes()).value_or(post) : post;
}

/// A file that cannot be read is removed, so that what follows has a place.
std::optional<Bytes> readStored(std::string_view name) {
    try {
        return runtime().storage().read(name);
    } catch (const StorageError& error) {
        core::logE(error.what());
        if (const WriteResult removed = runtime().storage().remove(name); !removed) {
            core::logE(removed.error);
        }
        return std::nullopt;
    }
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
            core::log(fmt::format("{} holds {} bytes that are no entry, which are left out", FILE, split.damagedBytes));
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

void ActionLog::append(const social::Query& query, const Value& answer) {
    const std::string& action = query.action.action;
    Value entry = Value::object({{"a", action.empty() ? query.action.sub : action}});
    const std::span<const std::string_view> told =
        action == "uname" ? TOLD_BY_NAME : std::span<const std::string_view>();
    entry.set("g", withoutCredentials(query.args.getArgs, told));
    entry.set("p", withoutCredentials(decodedBody(query.args.postArgs), told));
    if (!answer.isUndefined() && action != "getdata") {
        entry.set("r", withoutCredentials(answer));
    }
    std::optional<Bytes> frame = LogFrames::frame(entry);
    if (!frame) {
        core::logE(fmt::format("the entry of {} is too long for the action log", entry["a"].toText()));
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
    const WriteResult appended =
        unwritten_.empty() ? WriteResult{} : runtime().storage().append(FILE, joined(unwritten_));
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
