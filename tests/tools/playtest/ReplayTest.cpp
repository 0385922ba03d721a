#include "core/Game.h"
#include "engine/base/Digest.h"
#include "engine/base/Json.h"
#include "model/user/UserData.h"
#include "playtest/Probe.h"
#include "playtest/Script.h"

#include <algorithm>
#include <fmt/format.h>
#include <fstream>
#include <gmock/gmock.h>
#include <map>
#include <set>
#include <sstream>
#include <unistd.h>

namespace rollgrave::test {
namespace {

/// One seeded session: three levels that hold every kind of object between them, with boosts, a boss whose
/// present turns the wheel, a common level and a bonus level won, and a coin pack bought in the store. Each part is
/// followed by the state that the `state` command prints and the player's items.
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
    R"(given level 12
       play
       shoot -80
       wait 8
       win
       until window GameWinWindow
       wait 3
       settle)",
    R"(given won 9
       settle
       play
       hit 203
       wait 1
       win
       until window GameWinBonusWindow
       wait 3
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

/// What the session saw, one line for each value of each part's state: "part N path value".
constexpr std::string_view STATES = TESTS_DIR "/tools/playtest/replay.states";

/// Changes whenever anything that decides a game changes: physics, objects, the bot's rules, shipped levels or
/// tables, the server's rules. When a change of yours moves it on purpose, check in the lines that the failure names
/// that the session still plays as it should (`build/release/playtest --seed 7` with the parts above, and `state`);
/// then put the new digest here and the file that the failure wrote in place of `STATES`, and say so in the commit
/// message.
/// When it differs between the release, dev and sanitize builds, the game depends on the optimiser: that is a fault to
/// find, not a digest to change.
constexpr std::string_view DIGEST = "d3a8a6822249f8af8342e747ddd9ba31";

void flatten(const Value& value, const std::string& path, std::vector<std::string>& lines) {
    if (value.isContainer()) {
        for (const auto& [key, member] : value) {
            flatten(member, path + "." + key, lines);
        }
    } else {
        lines.push_back(path + " " + toJson(value));
    }
}

Value playerItems() {
    std::map<std::string, int> counts;
    for (const auto& [item, entry] : core::Game::getUser().getItems().getAll()) {
        if (entry.count != 0) {
            counts[item->getModelId()] = entry.count;
        }
    }
    Value items = Value::object();
    for (const auto& [modelId, count] : counts) {
        items.set(modelId, count);
    }
    return items;
}

std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    return lines;
}

TEST(Replay, OneSeededSessionGivesOneDigestInEveryBuild) {
    playtest::Session session({.seed = 7, .quiet = true});
    std::vector<std::string> seen;
    for (std::size_t part = 0; part < std::size(SESSION); ++part) {
        std::istringstream lines{std::string(SESSION[part])};
        playtest::Script().run(session, lines, "session");
        Value state = playtest::describeState();
        // The count of display nodes follows the look, not the game.
        state.erase("nodes");
        state.set("items", playerItems());
        flatten(state, fmt::format("part {}", part + 1), seen);
    }
    std::string states;
    for (const std::string& line : seen) {
        states += line + '\n';
    }

    std::ifstream file{std::string(STATES)};
    const std::vector<std::string> kept = linesOf(std::string(std::istreambuf_iterator<char>(file), {}));
    std::vector<std::string> moved;
    std::ranges::set_symmetric_difference(std::set(kept.begin(), kept.end()), std::set(seen.begin(), seen.end()),
                                          std::back_inserter(moved));
    // Named for the process, so that two runs at once keep apart what each saw.
    const std::string written = fmt::format("{}replay-{}.states", testing::TempDir(), getpid());
    if (md5Hex(states) != DIGEST || !moved.empty()) {
        std::ofstream(written) << states;
    }
    EXPECT_THAT(moved, testing::IsEmpty())
        << "the lines of " << STATES << " that moved, as kept and as seen; " << written << " has all that was seen";
    EXPECT_EQ(md5Hex(states), DIGEST) << written << " has all that was seen";
}

} // namespace
} // namespace rollgrave::test
