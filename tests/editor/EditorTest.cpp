/*
 * Plays the level editor from end to end: scripts of taps and typing run in a playtest session,
 * and uploads go to a local HTTP server. After a script, the tests compare the level table, the
 * status text, the exported file and the request that arrived. Scripts within a test share one
 * session, so a script starts from the screen, level and clipboard that the one before it left.
 * The fixture's constructor has already opened the editor when a test begins.
 */
#include "core/Game.h"
#include "editor/levels/LevelTable.h"
#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "engine/display/text/TextField.h"
#include "model/user/progress/UserLevel.h"
#include "playtest/Probe.h"
#include "playtest/Script.h"
#include "support/LoopbackServer.h"
#include "support/PatientNetwork.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sstream>

namespace rollgrave::test {

using testing::HasSubstr;

/// A tester's game against a development server on loopback, with the editor open on level 1.
class LevelEditor : public testing::Test {
protected:
    static constexpr std::string_view SIGNATURE = "abcdefghij0123456789";

    LevelEditor() { play("given level 3 \n settle \n console editor \n wait 1.1"); }

    void play(const std::string& script) {
        std::istringstream lines(script);
        playtest::Script().run(session, lines, "script");
    }
    static std::string status() { return playtest::findNode("editor.status")->as<TextField>()->text(); }
    static Value level(int id) { return core::Game::levels().get(id); }

    // Runs while `session` is being initialised, so it may use only members declared before that
    // one. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
    // value.
    playtest::Session::Options options() const {
        const Value editor = Value::object({{"server", server.url()}, {"uid", "7"}, {"sig", SIGNATURE}});
        EXPECT_TRUE(Folder(folder.path()).write("config.json", asBytes(toJson(Value::object({{"editor", editor}})))));
        return {.host = {.configFile = folder.path() + "/config.json",
                         .tester = true,
                         .networkLeastWait = PATIENT_WAIT_SECONDS},
                .quiet = true};
    }

    host::TemporaryFolder folder;
    LoopbackServer server{[](const HttpRequest& request) {
        return HttpResponse{200, toBytes("stored for " + request.url)};
    }};
    // Has to stay below `folder` and `server`: members are built in order of declaration, and
    // `options()` reads both. Being last, it is also destroyed first, while the server still
    // exists.
    playtest::Session session{options()};
};

TEST_F(LevelEditor, DrawsCopiesPlaysSavesAndUploadsALevel) {
    // After the second tap on kind_1, the tap on cell_5_3 leads to typing 12, which becomes that
    // cell's count. Level 1 is then copied, and the paste goes into level 2.
    play(R"(tap btn_clear
            tap height_value
            type 9
            tap btn_apply
            tap kind_1
            tap cell_2_1
            tap cell_5_3
            tap kind_1
            tap cell_5_3
            type 12
            tap btn_ok
            tap btn_copy
            tap btn_next
            tap btn_paste
            tap btn_save)");
    // Looking at level 2 covers the drawing, the copy and the paste at once.
    const auto pasted = editor::LevelTable::find(2);
    EXPECT_EQ(pasted->rows(), 9);
    EXPECT_EQ(pasted->anchors().size(), 2u);
    EXPECT_EQ(pasted->at({5, 3}), (gameplay::LevelRecord::Entry{1, 12}));

    EXPECT_THAT(status(), HasSubstr("export/levels.amf"));
    const Value saved = decodeAmf3(*runtime().storage().read("export/levels.amf"));
    EXPECT_EQ(saved.size(), 400u);
    // The export keeps level 2 under the key 100002, not under its plain id.
    EXPECT_EQ(saved[100002], level(2));

    play("tap btn_save_to_server \n wait 0.1");
    EXPECT_EQ(status(), "Levels saved!");
    const HttpRequest upload = server.requests().at(0);
    EXPECT_THAT(upload.url, HasSubstr("savelevels.php?uid=7&sig=" + std::string(SIGNATURE) + "&ver="));
    // The upload carries the whole level table, not just the level that was edited.
    EXPECT_EQ(decodeAmf3(upload.body), core::Game::levels().toValue());
    // The signature travels in the request's address but must not leak into the console.
    EXPECT_THAT(session.host().console(), testing::Not(HasSubstr(SIGNATURE)));

    play("tap editor.btn_play \n until screen level \n wait 5");
    EXPECT_THAT(toJson(playtest::describeState()["field"]["cells"]), HasSubstr(R"("x":5,"y":3,"kind":1,"count":12)"));
}

TEST_F(LevelEditor, RefusesWhatWouldBreakALevelAndSaysWhatFailed) {
    const Value before = level(1);
    // The texts fail at different stages: no prefix, broken JSON after the prefix, and JSON that
    // parses but does not describe a usable level. Comparing after each paste would also reveal a
    // level changed halfway.
    for (const char* text :
         {"a shopping list", "rollgrave/object:{", R"(rollgrave/object:{"m":5,"d":[[1,1],[1,1]]})"}) {
        session.host().setClipboardText(text);
        play("tap btn_paste");
        EXPECT_EQ(level(1), before) << text;
    }
    EXPECT_THAT(status(), HasSubstr("Not pasted"));

    // Faulty numbers are corrected, not refused: -3 rows become 1, and "100 x" becomes 100 and 0.
    play("tap height_value \n type -3 \n tap stars_value \n type 100 x \n tap btn_apply");
    EXPECT_EQ(editor::LevelTable::find(1)->rows(), 1);
    EXPECT_EQ(level(1)["stars"], Value::array({100, 0}));
    // The game's own reader must accept the corrected level too.
    EXPECT_EQ(model::UserLevel(1).getStarsData()[0], 100);

    server.setHandler([](const HttpRequest&) { return HttpResponse{500}; });
    play("tap btn_save_to_server \n wait 0.1");
    EXPECT_EQ(status(), "Not saved: HTTP status 500");
}

TEST_F(LevelEditor, LoadsANewIdAsACopyAndDeletesByMovingTheRestDown) {
    // Taken before any edit, so that later comparisons do not follow the live table.
    const Value before = core::Game::levels().toValue();
    play("tap editor.level \n type 300 \n tap btn_load");
    // Loading the unused id 300 fills it with the layout of level 1, the level that was open, but
    // leaves out its stars.
    EXPECT_EQ(level(300)["d"], before[1]["d"]);
    EXPECT_FALSE(level(300).has("stars"));

    // Finds the end of the unbroken run of ids from 1. It searches the earlier copy, so the level
    // 300 just created cannot lengthen the run.
    int last = 1;
    while (before.has(last + 1)) {
        ++last;
    }
    play(fmt::format("tap editor.level \n type {} \n tap btn_load \n tap btn_del \n tap editor.btn_close \n until map",
                     last - 2));
    // If the last id were 10, deleting 8 would put 9 into 8 and 10 into 9, while 10 keeps its
    // content and so appears twice.
    EXPECT_EQ(level(last - 2), before[last - 1]);
    EXPECT_EQ(level(last - 1), before[last]);
    EXPECT_EQ(level(last), before[last]);
}

} // namespace rollgrave::test
