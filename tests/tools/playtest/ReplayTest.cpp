#include "engine/base/Digest.h"
#include "engine/base/Json.h"
#include "playtest/Probe.h"
#include "playtest/Script.h"

#include <gmock/gmock.h>
#include <sstream>

namespace rollgrave::test {
namespace {

/// One seeded session: three levels that hold every kind of object between them, with boosts, a boss whose
/// present turns the wheel, and a coin pack bought in the store. Each part is followed by the state that the `state`
/// command prints.
constexpr std::string_view SESSION[] = {
    R"(given level 125
       given item boost_add_balls 1
       given item boost_dec_counter 1
       play
       shoot -61
       wait 8
       settle
       tap item_2
       wait 8
       settle
       shoot -104
       wait 8
       settle
       tap item_1
       wait 8
       settle
       shoot -77
       wait 10
       settle)",
    R"(given level 148
       play
       shoot -40
       wait 8
       settle
       shoot -135
       wait 8
       settle
       shoot -92
       wait 10
       settle)",
    R"(given level 150
       play
       shoot -58
       wait 8
       settle
       shoot -121
       wait 8
       settle
       shoot -83
       wait 10
       settle)",
    R"(given won 25
       settle
       play
       shoot -70
       until window WheelWindow
       tap btn_rotate
       until aim
       shoot -110
       wait 8
       settle)",
    R"(win
       wait 5
       settle)",
    R"(given level 27
       settle
       tap money_panel
       until window BankWindowNew
       tap items.item_1.btn_buy
       wait 1
       tap btn_buy
       until window PayInfoWindowRotated
       tap btn_ok
       until map
       wait 3)",
};

/// Changes whenever anything that decides a game changes: physics, objects, the bot's rules, shipped levels or
/// tables, the server's rules. When a change of yours moves it on purpose, check that the session still plays as it
/// should (`build/release/playtest --seed 7` with the parts above, and `state`), then put the new digest here and say
/// so in the commit message. When it differs between the release, dev and sanitize builds, the game depends on the
/// optimiser: that is a fault to find, not a digest to change.
constexpr std::string_view DIGEST = "3b5f23e2b0227eb7672adec3161c982f";

TEST(Replay, OneSeededSessionGivesOneDigestInEveryBuild) {
    playtest::Session session({.seed = 7, .quiet = true});
    std::string states;
    for (const std::string_view part : SESSION) {
        std::istringstream lines{std::string(part)};
        playtest::Script().run(session, lines, "session");
        Value state = playtest::describeState();
        // The count of display nodes follows the look, not the game.
        state.erase("nodes");
        states += toJson(state) + '\n';
    }
    EXPECT_EQ(md5Hex(states), DIGEST) << states;
}

} // namespace
} // namespace rollgrave::test
