#pragma once

#include "server/state/PlayerRecord.h"
#include "social/transport/Query.h"

#include <cstdint>

namespace rollgrave::server {

class PlayerFile;

/// The work of one action: a private copy of the player's state, and the answer that is being built.
/// Only a commit hands the copy back, so an action that is refused half-way has changed nothing.
class Transaction {
public:
    static constexpr std::int64_t SECONDS_PER_DAY = 86400;

    /// `now` is in Unix seconds and holds for the whole action.
    Transaction(PlayerFile& file, const social::Arguments& arguments, std::int64_t now);

    const social::Arguments& arguments() const { return arguments_; }
    bool hasParam(std::string_view name) const { return !param(name).isNone(); }
    const Value& param(std::string_view name) const { return arguments_.getParam(name); }
    /// 0 when missing or no number; saturated, so that a huge count does not wrap into a small one.
    int intParam(std::string_view name) const;

    std::int64_t now() const { return now_; }
    /// The next midnight UTC.
    std::int64_t nextDayStart() const { return (now_ / SECONDS_PER_DAY + 1) * SECONDS_PER_DAY; }

    PlayerRecord& state() { return state_; }
    PlayerRecord& answer() { return answer_; }
    /// The stored player, for reading.
    const Value& user() const { return state_.user(); }

    /// Sets a field of the player in both the state and the answer.
    void setAndReport(std::string_view field, const Value& value);
    /// Copies a field of the stored player into the answer.
    void report(std::string_view field);
    void noteChange(int itemId, std::int64_t change);

    void addFacebookEvent(std::string_view name, Value params) { addEvent("facebook_event", name, std::move(params)); }
    void addAppsFlyerEvent(std::string_view name, Value params) { addEvent("af_event", name, std::move(params)); }
    void addFirebaseEvent(std::string_view name, Value params) { addEvent("fb_event", name, std::move(params)); }

    /// Makes the copy the player's state and gives the stamped answer, and ends the transaction: the handler returns
    /// it, and reads and changes nothing more. When the file cannot be written nothing has changed, in memory or on
    /// disk, the transaction goes on, and the answer is the refusal "not_saved": the game never shows what it did not
    /// store.
    Value commit();
    /// Like `commit`, but when the file cannot be written nothing has changed and there is no answer.
    std::optional<Value> commitDurably();
    /// Like `commit`, but when the file cannot be written the state lives on in memory, the answer is given all the
    /// same and the next commit writes it. Only for what every start works out again (the registration, the daily
    /// refills, the design's copies), so that a start on a full disk still shows the stored player.
    Value commitForThisRun();
    /// Like `commitForThisRun`, but the transaction goes on, to be committed again.
    void commitForThisRunAndGoOn();

private:
    enum class Ending { Ends, GoesOn };

    void addEvent(std::string_view list, std::string_view name, Value params);
    Value adopt(Ending ending);

    PlayerFile& file_;
    const social::Arguments& arguments_;
    std::int64_t now_;
    PlayerRecord state_;
    /// The version of the stored state that `state_` was a copy of, or was last committed as.
    std::uint64_t madeAt_;
    PlayerRecord answer_;
    /// Made at the first change.
    Value changedItems_;
};

} // namespace rollgrave::server
