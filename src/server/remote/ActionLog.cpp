#include "server/remote/ActionLog.h"

#include "core/log/Log.h"
#include "core/log/Redactor.h"
#include "core/util/Utils.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::server {
namespace {

Value withoutCredentials(Value value) {
    for (const std::string& key : value.keys()) {
        if (core::isSecretName(key)) {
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

} // namespace

ActionLog::ActionLog() {
    if (const Value stored = core::Utils::readAmf(FILE); stored.isArray()) {
        for (const auto& [index, entry] : stored) {
            entries_.push(entry);
        }
    }
}

void ActionLog::append(const social::Query& query, const Value& answer) {
    const std::string& action = query.action.action;
    Value entry = Value::object({{"a", action.empty() ? query.action.sub : action}});
    entry.set("g", withoutCredentials(query.args.getArgs));
    entry.set("p", withoutCredentials(decodedBody(query.args.postArgs)));
    if (!answer.isUndefined() && action != "getdata") {
        entry.set("r", withoutCredentials(answer));
    }
    entries_.push(entry);
    write();
}

bool ActionLog::startBatch() {
    if (!isWritten_) {
        write();
    }
    if (!isWritten_) {
        return false;
    }
    if (const WriteResult moved = runtime().storage().rename(FILE, BATCH_FILE); !moved) {
        core::logE(moved.error);
        isWritten_ = false;
        return false;
    }
    entries_.clear();
    return true;
}

std::optional<Bytes> ActionLog::readBatch() {
    const Value batch = core::Utils::readAmf(BATCH_FILE);
    if (!batch.isArray() || batch.empty()) {
        removeBatch();
        return std::nullopt;
    }
    return encodeAmf3(batch);
}

void ActionLog::removeBatch() {
    core::Utils::removeAmf(BATCH_FILE);
}

void ActionLog::write() {
    isWritten_ = core::Utils::writeFile(FILE, entries_.bytes());
}

} // namespace rollgrave::server
