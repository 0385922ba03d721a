/*
 * Checks how the friend list is joined from the social network and the server. A loading pages
 * through the network's friends who use the app, asks the server for their records, and then asks
 * the network for friends who don't play. Without a portal the first of these steps is left out.
 * The tests answer the requests in that order, as each step waits for the answers to the one
 * before.
 */
#include "model/friends/Friends.h"

#include "model/ModelTest.h"
#include "social/adapter/actions/GeneralActions.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {

using namespace model;

class FriendsLoading : public ModelTest {
protected:
    using Uids = std::vector<std::string>;

    // The uid "me" is set before Friends exists, because the player's own record is asked for
    // along with the others. A portal has to be chosen earlier still, since runOnPortal() replaces
    // the network that receives the requests.
    void start() {
        user().setSocialProfile(social::Profile({.uid = "me"}));
        friends.emplace([this] { ++loadings; });
        host.step();
    }

    void answerPage(const Uids& uids, bool hasNextPage = false) {
        social::Profiles profiles{.hasNextPage = hasNextPage};
        for (const std::string& uid : uids) {
            profiles.page.push_back(social::Profile({.uid = uid}));
        }
        network->take().onComplete(profiles);
    }

    /// Answers the oldest "frnd" query, and gives the uids that it asked for.
    Uids answerRecords(std::string_view records) {
        // Taken off the queue before it is answered, as the answer may lead to the next request.
        // The arguments stay readable in this copy.
        auto query = server->take();
        query.onComplete(Value::object({{"fids", parseJson(records)}}));
        return split(query.postArgs()["fids"].toText(), ",");
    }

    static Uids uidsOf(const FriendList& list) {
        Uids uids;
        for (const FriendPtr& other : list) {
            // The list may hold a null entry, an empty place without a friend.
            uids.push_back(other ? other->getUid() : "slot");
        }
        return uids;
    }

    std::optional<Friends> friends;
    int loadings = 0;
};

TEST_F(FriendsLoading, JoinsPagesWithRecordsAndASecondLoadingAddsEachNewcomerOnce) {
    runOnPortal("vk");
    start();
    answerPage({"a", "stranger"}, true);
    EXPECT_EQ(network->waiting.at(0).action<social::AppFriendsInfo>().page, 2);
    answerPage({"a", "b"});
    // "a" was on both pages but is asked for once. "stranger" gets no record and so stays out of
    // the list.
    EXPECT_THAT(answerRecords(R"({"a": {"un": "Ada", "items": {"1": 40}}, "b": {"frdata": {"bonus": 0}}, "me": {}})"),
                ElementsAre("a", "stranger", "b", "me"));
    answerPage({"a", "x"});

    EXPECT_THAT(uidsOf(friends->getAll()), ElementsAre("a", "b", "me", "slot"));
    EXPECT_EQ(friends->getRealFriendsCount(), 3);
    EXPECT_EQ(friends->getById("a")->getName(), "Ada");
    EXPECT_EQ(friends->getById("a")->getMoney2(), 40);
    EXPECT_TRUE(friends->getById("a")->isBonus());
    // A record without "frdata" counts as having the bonus; an explicit 0 takes it away.
    EXPECT_FALSE(friends->getById("b")->isBonus());

    friends->getFriendsFromSocialNetwork();
    answerPage({"c"});
    // Only the newcomer is asked for; those already known, the player included, are not.
    EXPECT_THAT(answerRecords(R"({"c": {}})"), ElementsAre("c"));
    answerPage({"x", "y"});

    // "c" goes in before the empty place, which stays last.
    EXPECT_THAT(uidsOf(friends->getAll()), ElementsAre("a", "b", "me", "c", "slot"));
    // Those who don't play come first, "x" only once although it was reported twice, and the
    // player is left out.
    EXPECT_THAT(friends->getAllFriendsToSendRequest(), ElementsAre("x", "y", "a", "b", "c"));
    EXPECT_EQ(loadings, 2);
}

TEST_F(FriendsLoading, AsksTheServerFiftyAtATimeAndGivesUpOnAFailingNetwork) {
    runOnPortal("dgs");
    start();
    Uids many;
    // With the player that makes 120 uids, hence batches of 50, 50 and 20.
    while (many.size() < 119) {
        many.push_back(std::to_string(many.size()));
    }
    answerPage(many);
    for (const std::size_t batch : {50, 50, 20}) {
        EXPECT_EQ(answerRecords(R"({"me": {}})").size(), batch);
    }
    // Each failure but the fifth must lead to a new request at once, or the next take() would
    // throw.
    for (int failure = 0; failure < 5; ++failure) {
        network->take().onError(social::SocialError("down"));
    }
    EXPECT_THAT(network->waiting, IsEmpty());
    EXPECT_THAT(uidsOf(friends->getAll()), ElementsAre("me"));
    expectProblems(host, {"Can't get friends."});
}

TEST_F(FriendsLoading, AnOfflinePhoneKnowsOnlyThePlayer) {
    start();
    EXPECT_THAT(network->waiting, IsEmpty());
    EXPECT_THAT(answerRecords("{}"), ElementsAre("me"));
    answerPage({"x"});

    // Completes without any further answer from the test.
    friends->getFriendsFromSocialNetwork();
    EXPECT_EQ(loadings, 2) << "non-players that are known are not asked for again";
}

TEST_F(FriendsLoading, PicksNonPlayersThenSleepersThenTheAwake) {
    runOnPortal("vk");
    start();
    answerPage({"awake", "asleep"});
    // NOW is 1000000, so 740800 lies 259200 seconds back, exactly three days, and counts as
    // asleep. 740801 is one second short of that.
    answerRecords(R"({"awake": {"rt": 740801}, "asleep": {"rt": 740800}, "me": {}})");
    answerPage({"x"});

    // With one friend in each group the order is fixed. Asking for nine gives the three there are,
    // without the player.
    EXPECT_THAT(uidsOf(friends->getRandomFriends(9)), ElementsAre("x", "asleep", "awake"));
    EXPECT_THAT(uidsOf(friends->getRandomFriends(2)), ElementsAre("x", "asleep"));
    // The profile of "x" has nothing but a uid, so it matches no sex; the second argument lets it
    // through all the same.
    EXPECT_EQ(friends->getNotInAppRandom(Friend::FEMALE), nullptr);
    EXPECT_NE(friends->getNotInAppRandom(Friend::FEMALE, true), nullptr);
    EXPECT_EQ(friends->getById("ad"), friends->getFake());

    friends->getAllSleeping().at(0)->onWakeUp();
    EXPECT_THAT(friends->getAllSleeping(), IsEmpty());
}

} // namespace rollgrave::test
