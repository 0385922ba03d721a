/*
 * Drives the window shown after a lost play through its two offers and its close button, and
 * records what it tells the level through four callbacks. `item_1` ends in the held store,
 * `item_2` in a query to the server. The callbacks write into two lists that the tests compare in
 * order, so a missing, extra or misplaced call fails. Store purchases stay open until a test calls
 * `store.credit()`, which lets it put other events between the tap and the payment.
 */
#include "ResultsTest.h"
#include "gui/windows/lose/GameLoseWindowOffer.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "support/ExpectedProblems.h"

namespace rollgrave::test {
namespace {

class LoseWindowTest : public ResultsTest {
protected:
    /// Without adverts the store's pack is on the left, and the shop's continue on the right.
    void lose() {
        // Has to be set before the window is built, since the choice of offers depends on it.
        adverts.ready = false;
        opened(gui::GameLoseWindowOffer::of(
            newPlay(),
            {.onPaying = [this](const model::Item* boost) { return debts.emplace_back(boost->getModelId()), true; },
             .onRefused = [this](const model::Item* boost) { debts.push_back("refused " + boost->getModelId()); },
             .onContinue = [this](const model::Item* boost) { outcomes.push_back(boost->getModelId()); },
             .onGiveUp = [this] { outcomes.push_back("given up"); }}));
    }

    void pressOffer(const std::string& slot) { tap(shown("btn", content().clip(slot))->localToGlobal()); }

    // Runs the host briefly after the query, so that the items are counted before the next step.
    void grant(std::string_view modelId, int count) {
        model::Queries::getServerDrop({{item(modelId), count}}, model::AMF::readThen());
        host.run(0.1);
    }

    // A continue is noted by the boost's model id, a surrender as "given up".
    std::vector<std::string> outcomes;
    std::vector<std::string> debts; ///< what the level was asked to keep before each payment, and took back
};

TEST_F(LoseWindowTest, ARefusalByTheServerContinuesNothing) {
    // The player seems to own what the server knows to be missing.
    user().getItems().itemUse(item("Money1"), owned("Money1"));
    root().getDropContainer()->saveInFake({item("Money1"), 1000});
    root().getDropContainer()->saveInFake({item("boost_continue"), 1});
    lose();

    pressOffer("item_2");
    pressOffer("item_1");
    // `credit` is filled by `makePurchase`, so a press that reaches the store must come first.
    store.credit();
    host.run(1);
    EXPECT_THAT(outcomes, testing::IsEmpty());
    // The payment that reached the server was announced to the level before it was sent, and its refusal takes that
    // back.
    EXPECT_THAT(debts, testing::ElementsAre("boost_continue", "refused boost_continue"));
    EXPECT_EQ(topWindow(), "GameLoseWindowOffer");
    // A lock left behind by the refused payment would keep the player from tapping again.
    EXPECT_EQ(core::Game::touchLockCount(), 0);
    expectProblems(host, {"AMF ERROR: not_enaugh_item_count\n"});
}

TEST_F(LoseWindowTest, APurchaseThatEndsAfterGivingUpIsKept) {
    lose();
    pressOffer("item_1");
    // The held store notes the product and its callback but hands out no items, so the boost has
    // to come by a server drop.
    grant("boost_continue", 1);
    press("btn_close");
    store.credit();
    host.run(1);
    // The same purchase is credited a second time: neither call may continue the play or use up
    // the granted boost.
    store.credit();
    host.run(1);
    EXPECT_THAT(outcomes, testing::ElementsAre("given up"));
    EXPECT_EQ(owned("boost_continue"), 1);
}

TEST_F(LoseWindowTest, AnOfferWhosePositionIsGoneKeepsItsPlaceEmpty) {
    // The shop is emptied before the window opens. `item_1` keeps its button because its pack
    // comes from the store.
    user().getShop().update(Value::array());
    lose();
    EXPECT_TRUE(content().part("item_2").isVisibleInTree());
    EXPECT_FALSE(shown("btn", content().clip("item_2")));
    EXPECT_TRUE(shown("btn", content().clip("item_1")));
}

TEST_F(LoseWindowTest, TurnedTheTitleAndFigureStandLeftOfFullSizedCardsThatStillWork) {
    const auto buttonHeight = [] { return shown("btn", content().clip("item_2"))->getBounds(nullptr).height; };
    lose();
    const double upright = buttonHeight();
    layer().closeAll();
    host.run(1);
    // Drops whatever closing the first window reported, which would otherwise end the wait below
    // at once.
    outcomes.clear();

    Display::current().resize(core::Game::height(), core::Game::width());
    lose();
    host.run(2);
    const Rect figure = content().part("anim").getBounds(nullptr);
    const Rect title = content().part("title").getBounds(nullptr);
    EXPECT_GE(std::min(figure.x, title.x), 0);
    for (const std::string_view card : {"item_1", "item_2"}) {
        const Rect bounds = content().part(card).getBounds(nullptr);
        EXPECT_GT(bounds.x, std::max(figure.right(), title.right())) << card;
        EXPECT_LE(bounds.right(), core::Game::width()) << card;
        EXPECT_GE(bounds.y, 0) << card;
        EXPECT_LE(bounds.bottom(), core::Game::height()) << card;
    }
    // Turned cards may shrink a little: a button 100 high upright must stay above 85.
    EXPECT_GT(buttonHeight(), upright * 0.85);
    pressOffer("item_2");
    EXPECT_TRUE(host.runUntil([&] { return !outcomes.empty(); }));
    EXPECT_THAT(outcomes, testing::ElementsAre("boost_continue"));
    Display::current().resize(core::Game::height(), core::Game::width());
}

} // namespace
} // namespace rollgrave::test
