/*
 * Checks the Play Games wrapper against a mocked service: the test calls the wrapper, then sends
 * the service's event codes by hand, and compares all the answers as one string of notes. The
 * sign-in flag outlives a restart, which is how one test can span three runs.
 */
#include "extensions/services/GooglePlayGames.h"

#include "engine/base/Json.h"
#include "support/MockPlayGames.h"
#include "support/RuntimeTest.h"

namespace rollgrave::test {

using extensions::GooglePlayGames;
using extensions::PlayGamesService;
using testing::Field;

class PlayGames : public RuntimeTest {
protected:
    GooglePlayGames& start() {
        // The manufacturer is set before the restart, so that the new run already starts as an
        // Android phone.
        host.setup().device.manufacturer = "Android";
        restart();
        providePort<PlayGamesService>(service);
        return GooglePlayGames::getInstance();
    }
    extensions::AnswerCallback note(std::string label) {
        return [this, label](const Value& result) { notes += label + toJson(result); };
    }

    testing::NiceMock<MockPlayGames> service;
    std::string notes;
};

TEST_F(PlayGames, RemembersASignInForTheNextRunAndAnswersOnlyTheLastCaller) {
    testing::InSequence inOrder;
    // One value for each start: nothing is remembered at first, the success makes the second run
    // connect by itself, and the failure in that run makes the third one stop doing so.
    for (const bool remembered : {false, true, false}) {
        EXPECT_CALL(service, initAPI(Field(&PlayGamesService::Options::connectOnStart, remembered)));
    }
    start().signIn(note("first"), note("first"));
    GooglePlayGames::getInstance().signIn(note("ok"), note("fail"));
    service.onSignEvent({"ON_SIGN_IN_SUCCESS"});
    EXPECT_TRUE(GooglePlayGames::getInstance().isSigned());
    EXPECT_EQ(notes, R"(ok{"result":"ok"})");

    start();
    service.onSignEvent({"ON_SIGN_IN_FAIL"});
    start();
}

TEST_F(PlayGames, CarriesTheAccountInASavedGame) {
    PlayGamesService::SavedGame written;
    // What the wrapper writes is kept and later handed back as a loaded game, so the test proves
    // that the account survives the round trip without fixing its written form.
    EXPECT_CALL(service, writeGame).WillOnce(testing::SaveArg<0>(&written));
    start().saveGame("game", "msrv", "7", "key", note("saved"), note("fail"));
    // The failed opening between the two successes reaches no callback: the notes hold a single
    // "saved" and no "fail".
    for (const char* code : {"ON_OPEN_SUCCESS", "ON_OPEN_FAILED", "ON_WRITE_SUCCESS"}) {
        service.onSavedGameEvent({code});
    }
    GooglePlayGames::getInstance().getSavedGames(note(" "));
    service.onSavedGameEvent({.code = "ON_LOAD_SAVEDGAMES_SUCCESS", .savedGames = {written, {"old", "vk"}}});

    EXPECT_EQ(notes, R"(saved{"result":"ok"} {"result":"ok","saves":[)"
                     R"({"name":"game","sn":"msrv","muid":"7","mauthKey":"key"},{"name":"old","sn":"vk"}]})");
}

} // namespace rollgrave::test
