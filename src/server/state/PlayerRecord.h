#pragma once

#include "engine/base/Value.h"
#include "server/state/DataName.h"

#include <array>
#include <cstdint>
#include <string_view>
#include <utility>

namespace rollgrave::server {

/// A tree in the layout of "user_data.amf": the stored state, or an answer, whose "user" has the same shape.
/// Each accessor makes its container when it is missing.
class PlayerRecord {
public:
    /// What of the record was given out for changing since it was made: some members of "user", or anything. What was
    /// never given out is as it was made.
    class Changed {
    public:
        static Changed everything();

        bool anything() const { return anything_; }
        /// Whether members of "user" may have been added or taken out, so that its names may no longer be where they
        /// were. Anything counts as that too.
        bool reshaped() const { return anything_ || reshaped_; }
        bool names(std::string_view member) const;
        /// Gives `visit` each member named, once.
        template <class Visit>
        void eachName(Visit visit) const {
            for (std::size_t at = 0; at < used_; at += 1 + static_cast<unsigned char>(names_[at])) {
                visit(std::string_view(&names_[at + 1], static_cast<unsigned char>(names_[at])));
            }
        }
        /// Also names `member` of "user".
        void add(std::string_view member);
        void addEverything() { anything_ = true; }
        /// Notes that a member of "user" was added or taken out.
        void addReshaping() { reshaped_ = true; }

    private:
        /// The names side by side, each after its length: an action changes few members, and this is made for each.
        std::array<char, 95> names_{};
        std::uint8_t used_ = 0;
        bool anything_ = false;
        bool reshaped_ = false;
    };

    explicit PlayerRecord(Value root = Value::object()) : root_(std::move(root)) {}
    /// The copy finds its own "user" again.
    PlayerRecord(const PlayerRecord& other) : root_(other.root_), changed_(other.changed_) {}
    /// Replaced whole, a record would forget what was given out of it.
    PlayerRecord& operator=(const PlayerRecord&) = delete;

    Value& root() {
        changed_.addEverything();
        user_ = nullptr;
        return root_;
    }
    const Value& root() const { return root_; }
    /// The tree, which the record then no longer holds.
    Value take() {
        user_ = nullptr;
        return std::exchange(root_, Value());
    }
    /// For reading without making anything.
    const Value& user() const { return root_[DataName::USER]; }

    Value& getUser();
    Value& getItems() { return container(DataName::ITEMS, newCounts); }
    Value& getLevels() { return container(DataName::LEVELS, newArray); }
    Value& getAdverts() { return container(DataName::ADVERTS, newObject); }
    Value& getOffers() { return container(DataName::OFFERS, newArray); }
    Value& getChests() { return container(DataName::CHESTS, newObject); }
    Value& getShop() { return container(DataName::SHOP, newArray); }
    Value& getBoosts() { return container(DataName::BOOSTS, newArray); }
    Value& getClientData() { return container(DataName::CLIENT_DATA, newObject); }
    Value& getBallsData() { return container(DataName::BALLS, newObject); }
    Value& getDailyChests();
    /// What an answer granted. It stands beside "user", not in it.
    Value& getDrop();
    /// The member of "user" for changing it, added as undefined when missing.
    Value& editUserMember(std::string_view key);
    const Changed& changed() const { return changed_; }

    /// Takes out of "user" what "info" and a subscription copy of the design's shop and bank for the client. They
    /// are answered, never stored: every "info" makes them again, the server reads none of them as it sells, and
    /// kept they would make each action copy the design.
    void forgetCopiesOfTheDesign();
    /// A copy of "user" for an answer, into which the copies of the design are moved rather than copied: they are
    /// forgotten here as `forgetCopiesOfTheDesign` forgets them.
    Value takeUserForAnswer();

private:
    static Value newObject() { return Value::object(); }
    static Value newArray() { return Value::array(); }
    /// Counts of items where a record has none, as an answer has not: with room for what a purchase grants.
    static Value newCounts();
    /// `empty` makes the container when there is none: most calls find it.
    Value& container(std::string_view key, Value (*empty)());
    /// "user" for changing the members that the caller notes.
    Value& userForChanging();

    Value root_;
    Changed changed_;
    /// "user" as it was last found in `root_`, until the root is given out for changing: a member stays where it is
    /// while it is in its container. A handler asks for it at each change, so it is found once.
    Value* user_ = nullptr;
};

} // namespace rollgrave::server
