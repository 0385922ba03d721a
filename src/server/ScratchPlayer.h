#pragma once

#include "engine/base/Random.h"
#include "engine/base/Value.h"
#include "model/user/shop/Shop.h"
#include "model/user/shop/UserBank.h"
#include "server/state/DataName.h"
#include "server/state/PlayerFile.h"
#include "social/transport/Query.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rollgrave::model {
class Item;
class StaticData;
class UserData;
} // namespace rollgrave::model

namespace rollgrave::server {

/// What a player holds: item ids with their stored counts, and the energy under the energy item's id, sorted by id.
class Holdings {
public:
    struct Held {
        int id = 0;
        std::int64_t count = 0;
    };

    /// Takes the counts in the order in which they were read: of one id, the last one read holds.
    explicit Holdings(std::vector<Held> read);

    /// The room of the counts, emptied, for reading them again into it.
    std::vector<Held> takeRoom();

    /// Holds `count` under `id`, in place of what was held there.
    void set(int id, std::int64_t count);

    /// The count of the item, 0 when none is held.
    std::int64_t operator[](int id) const;
    auto begin() const { return held_.begin(); }
    auto end() const { return held_.end(); }

private:
    std::vector<Held> held_;
};

/// A new player who lives in memory only, for trying on the device's own handlers what a design would do to a player
/// before the game takes it. While it lives, its design and its client's picture stand in for the game's, and its
/// rolls come from a sequence of its own; when it ends, the game has them back as they were, also when it could not be
/// made. Nothing it does reaches the disk, the screens or the game's random sequence. The handlers, and the model's
/// code that they run, find the design, the client and the rolls where the game keeps them, so it stands in there
/// rather than being handed to them: it is made and ends on the game's thread within one call that runs nothing else
/// of the game, and only one lives at a time (a second one throws, and changes nothing).
class ScratchPlayer {
public:
    /// Registers the player as the first "info" of a new player does, over `design`.
    explicit ScratchPlayer(std::shared_ptr<model::StaticData> design);

    /// Makes the player again as it stood just after it registered: the stored player, the client's picture and the
    /// rolls to come. The design must hold what it held then. A large design's shop and bank, which the stored player
    /// and the client hold, are then walked once rather than answered, copied and read again.
    void startOver();

    /// The answer of the device's handler of the action, with `get` as its GET arguments and `post` as its body.
    Value call(std::string_view action, Value get, Value post = {});
    /// The same, with the arguments as the handler reads them.
    Value call(std::string_view action, const social::Arguments& arguments);

    /// The client's picture of the player: counts as given, and the shop and the bank that "info" answered.
    model::UserData& client() { return *client_; }
    /// The stored player.
    const Value& user() const;
    /// Changes the stored player between calls: `change` is given its object.
    template <class Change>
    void changeUser(Change change) {
        read_.forgetAll();
        change(file_.editData().edit(DataName::USER));
    }
    /// Changes one member of the stored player between calls: `change` is given it, undefined when missing. The next
    /// call's copy of the player then copies that member alone of those that are as they were.
    template <class Change>
    void changeUserMember(std::string_view key, Change change) {
        read_.forget(key);
        change(file_.editUserMember(key));
    }
    /// Sets the stored count and the client's, or the bonus energy. The no-ads item is not given: screens of the game
    /// follow its count.
    void give(const model::Item& item, int count);
    /// Has the common levels up to `level` won, as the server and the client count them: by the highest.
    void winLevel(int level);
    /// The stored counts, and the energy under the energy item's id, until the stored player or the clock changes.
    const Holdings& holdings() const;
    /// Puts `holdings` into `into`, whose room is kept for reading them again: for holdings that are to outlive the
    /// next change of the player.
    void takeHoldings(Holdings& into);
    /// What `holdings` holds under `id`, read alone.
    std::int64_t holding(int id) const;

private:
    /// Puts the game's design, player and random sequence aside, and back when it ends, also when the scratch player
    /// could not be made.
    class GameAside {
    public:
        explicit GameAside(std::shared_ptr<model::StaticData> design);
        ~GameAside();
        GameAside(const GameAside&) = delete;
        GameAside& operator=(const GameAside&) = delete;

    private:
        std::shared_ptr<model::StaticData> design_;
        std::shared_ptr<model::UserData> player_;
        Random random_;
    };

    /// Refuses a second scratch player while one lives, before anything is put aside.
    class Alone {
    public:
        Alone();
        ~Alone();
        Alone(const Alone&) = delete;
        Alone& operator=(const Alone&) = delete;

    private:
        static inline bool living = false;
    };

    /// The client's picture of the stored player, with the shop and the bank as they were built at registration.
    void showRegistered();

    /// The holdings as they were last read: the counts hold while the stored counts are as they were then, and the
    /// energy while the members that it is worked out of are, and the clock shows the second that it was read at.
    struct Read {
        /// Whether the stored counts are as they were when they were read.
        bool current = false;
        /// Whether the members of the energy are as they were when it was read.
        bool energyCurrent = false;
        std::int64_t second = 0;
        std::int64_t energy = 0;
        Holdings holdings{{}};
        /// Every count was kept under an id as it is written, so no two under one id, as `give` keeps one.
        bool plainIds = false;

        /// After the member `key` of the stored player changed.
        void forget(std::string_view key);
        /// After what `changed` names changed.
        void forget(const PlayerRecord::Changed& changed);
        void forgetAll() { current = energyCurrent = false; }
    };
    const Read& read() const;

    Alone alone_;
    GameAside aside_;
    std::shared_ptr<model::UserData> client_;
    PlayerFile file_ = PlayerFile::inMemory();
    /// Its room is kept for the next reading.
    mutable Read read_;
    /// The count that `give` last told the client of, in a row kept for the next count of the same item.
    Value given_;

    /// What `startOver` makes the player again.
    struct Registered {
        Value stored;
        model::Shop shop;
        model::UserBank bank;
        Random rolls{0};
    };
    Registered registered_;
};

} // namespace rollgrave::server
