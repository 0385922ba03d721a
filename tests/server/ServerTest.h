#pragma once

#include "core/Game.h"
#include "core/util/Utils.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "support/RuntimeTest.h"
#include "support/ServerRig.h"

#include <fmt/format.h>

namespace rollgrave::test {

/// A test of the on-device server. It starts from the shipped design, so it sets whatever numbers it relies on.
class ServerTest : public RuntimeTest, public ServerRig {
protected:
    using Members = std::initializer_list<std::pair<Key, Value>>;
    static constexpr int DAY = 86400;

    static Value args(Members members) { return Value::object(members); }
    static model::UserData& client() { return core::Game::getUser(); }
    static std::int64_t now() { return server::LocalServer::now(); }
    static const Value& offerKey(std::string_view key) { return user()["action"][key]; }
    static Value storedUser() { return core::Utils::readAmf("user_data.amf")["user"]; }

    Value& row(std::string_view table, Key key) { return design.edit(table).edit(key); }
    /// Adds a drop that always gives the item, and gives its id.
    int addDrop(int itemId, int count) {
        const int id = static_cast<int>(design["drops"].length());
        row("drops", id) = args({{"condition", "AND"},
                                 {"it", Value::array({fmt::format("items:{}", itemId)})},
                                 {"cnt", Value::array({count})},
                                 {"prc", Value::array({100})}});
        return id;
    }

    /// Quits, lets time pass, and starts the game again.
    Value reopen(double secondsLater = 0) {
        restart();
        host.shiftClock(secondsLater);
        return start();
    }

    void allowWrites() { runtime().storage().injectFaults({}); }

    // The ids of items are kept in saved games, and so never change.
    static constexpr int MONEY = 1;
    static constexpr int ENERGY = 2;
    static constexpr int TICKET = 3;
};

MATCHER_P2(IsRefusal, error, msg, "") {
    return arg["error"] == Value(error) && arg["msg"].textOr() == msg && !arg.has("tm");
}

} // namespace rollgrave::test
