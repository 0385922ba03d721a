/*
 * These tests take purchases from the bank's request to the credited money and check that nothing
 * is lost or paid out twice. A request opens the store's sheet, a tap on its button pays, and the
 * store's success event makes the game ask the server with check_payment, credit the pack and
 * consume the purchase. Open purchases live in the sandbox store's file and outlast a boot, so a
 * test can stop the game at a chosen step, or write the file itself, and see what the next start
 * makes of it. The overrule hook of the fixture serves both to refuse payments and to look at the
 * state at the moment of the server call.
 */
#include "MobileTest.h"
#include "core/util/Utils.h"
#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "extensions/published/AttributionExtension.h"
#include "host/sandbox/SandboxReceipt.h"
#include "host/sandbox/store/SandboxStore.h"
#include "mobile/billing/MobileInAppProducts.h"
#include "model/controllers/BankController.h"
#include "support/ExpectedProblems.h"
#include "support/LoopbackGameServer.h"
#include "support/PatientNetwork.h"

#include <filesystem>

namespace rollgrave::test {
namespace {

using extensions::StoreExtension;

struct MockAttribution : extensions::AttributionExtension {
    MOCK_METHOD(void, registerConversionListener, (), (override));
    MOCK_METHOD(void, setDebug, (bool), (override));
    MOCK_METHOD(void, startTracking, (const std::string&, const std::string&), (override));
    MOCK_METHOD(void, trackAppLaunch, (), (override));
    MOCK_METHOD(std::string, getUid, (), (const, override));
    MOCK_METHOD(void, trackEvent, (const std::string&, const std::string&), (override));
};

/// A store that only notes the product requests; the test answers them.
struct SilentStore final : StoreExtension {
    void init(const std::string&, bool) override {}
    void getProductsInfo(const std::vector<std::string>& ids, const std::vector<std::string>&) override {
        requests.push_back(ids);
    }
    // Since this does nothing, a purchase stays under way until the test itself dispatches the
    // result.
    void makePurchase(const std::string&, const std::string&) override {}
    void removePurchaseFromQueue(const std::string&, const std::string&) override {}

    // Answers the latest request alone, with the same price for each id. At least one request must
    // have been made, as back() needs a non-empty list.
    void answerLast() {
        Value details = Value::object();
        for (const std::string& id : requests.back()) {
            details.set(id, Value::object({{"productId", id}, {"price", "99,00 ₽"}}));
        }
        dispatchEventWith(PRODUCT_INFO_RECEIVED, toJson(Value::object({{"details", details}})));
    }

    // One entry per request, in the order of asking, which shows how the catalogue was split.
    std::vector<std::vector<std::string>> requests;
};

// Purchases of bank item "1", measured by the money they bring and by what the store still holds.
class PurchaseTest : public MobileTest {
protected:
    // Looked up at each use, so it follows the current user after a boot.
    static model::UserBankItemPtr pack() { return user().getBank().getById("1"); }
    static StoreExtension& store() { return *port<StoreExtension>(); }
    // Reads the store's file and not its memory, so it shows what would be left if the game ended
    // now.
    static Value unconsumed() { return core::Utils::readAmf(host::SandboxStore::FILE_NAME)["purchases"]; }

    // The money is noted before the request, so packsCredited() counts from the latest opening of
    // the sheet. A test that spans several purchases keeps its own starting sum.
    void openSheet(Callback onCredited = {}) {
        moneyBefore = user().getMoney();
        core::Game::getBankController().onBuy(*pack(), std::move(onCredited));
        host.run(1);
    }
    void buy(Callback onCredited = {}) {
        openSheet(std::move(onCredited));
        tapOnOverlay("btn_buy");
        host.run(1);
    }
    // Whole packs gained since moneyBefore. With 100 in a pack, 200 more money gives 2; a part of
    // a pack is cut off by the integer division.
    int packsCredited() const { return (user().getMoney() - moneyBefore) / pack()->getCount(); }

    int moneyBefore = 0;
};

// Checks the order of the steps by writing down, at each one, how much is credited and how many
// purchases the store still holds.
TEST_F(PurchaseTest, IsVerifiedThenCreditedThenConsumedThenReported) {
    testing::NiceMock<MockAttribution> attribution;
    provideMore = [&] { providePort<extensions::AttributionExtension>(attribution); };
    enter();
    std::vector<std::string> steps;
    const auto note = [&](std::string_view step) {
        steps.push_back(fmt::format("{}: credited {}, held {}", step, packsCredited(), unconsumed().size()));
    };
    // Returning nullopt leaves the answer to the sandbox server; the hook is here just to note the
    // moment of verification.
    overrule = [&](const host::ServerCall& call) -> std::optional<HttpResponse> {
        if (call.name() == "check_payment") {
            note("verify");
        }
        return std::nullopt;
    };
    // This admits the other tracked events, which would fail as unexpected once the method has any
    // expectation. It must come first, because gMock tries the newest expectation first and the
    // purchase report has to be matched by the stricter one.
    EXPECT_CALL(attribution, trackEvent).Times(testing::AnyNumber());
    EXPECT_CALL(attribution, trackEvent("af_purchase", HasSubstr(R"("af_revenue":0.99,"af_content_id":"rgv_1")")))
        .WillOnce([&] { note("report"); });

    openSheet([&] { note("complete"); });
    EXPECT_TRUE(screens.busy);
    EXPECT_FALSE(runtime().isActive());
    EXPECT_FALSE(hearsMusic());
    // A player may leave the sheet open for long. The game is inactive meanwhile, and that must
    // not end in its exit.
    host.run(301);
    ASSERT_FALSE(runtime().hasExited());
    tapOnOverlay("btn_buy");
    host.run(2);

    // Money comes after verification, and the completion callback runs when the purchase is both
    // credited and consumed. The report to attribution follows last.
    EXPECT_THAT(
        steps, ElementsAre("verify: credited 0, held 1", "complete: credited 1, held 0", "report: credited 1, held 0"));
    EXPECT_FALSE(screens.busy);
    EXPECT_TRUE(hearsMusic());
    EXPECT_EQ(pack()->getLabel(), "$0.99");
    // The body that was sent supplies the real signature, so the log can be searched for that very
    // text.
    const Value sent = callsOf("check_payment").at(0).amfBody();
    EXPECT_EQ(sent["bk_usr_lvl"].toInt(), 1);
    EXPECT_THAT(host.console(), Not(HasSubstr(sent["sign"].toText())));
    EXPECT_THAT(host.console(), Not(HasSubstr("developerPayload")));
}

// The storage folder is copied at five steps of one purchase, and the game is then started from
// each copy. A purchase that was paid must end as one credited pack and none open, whether or not
// the money had been saved.
TEST_F(PurchaseTest, IsCreditedExactlyOnceWhereverTheApplicationDies) {
    namespace fs = std::filesystem;
    const host::TemporaryFolder snapshots;
    // A step may come up more than once, so files already copied are skipped and the copy keeps
    // the state of the first time.
    const auto snapshot = [&](const char* step) {
        fs::copy(host.storageFolder(), fs::path(snapshots.path()) / step,
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
    };
    enter();
    Scope watch;
    watch.listen(
        store(), StoreExtension::PURCHASE_SUCCESSFULL, [&] { snapshot("paid"); }, 1);
    // The user's data changes for other reasons too, so the copy waits until the pack's money is
    // there.
    watch.listen(core::Game::getInstance(), core::UserDataEvent::UPDATED, [&] {
        if (packsCredited() == 1) {
            snapshot("credited");
        }
    });
    overrule = [&](const host::ServerCall& call) -> std::optional<HttpResponse> {
        if (call.name() == "check_payment") {
            snapshot("verifying");
        }
        return std::nullopt;
    };
    openSheet([&] { snapshot("consumed"); });
    // The sheet is open but nothing is paid yet, so a start from this copy must credit nothing.
    snapshot("asking");
    tapOnOverlay("btn_buy");
    host.run(1);
    // Both the hook and the listeners are removed before the replays, so that the later starts
    // cannot add to the copies.
    overrule = nullptr;
    watch.end();

    const std::map<std::string, int> expected{
        {"asking", 0}, {"paid", 1}, {"verifying", 1}, {"credited", 1}, {"consumed", 1}};
    for (const auto& [step, credited] : expected) {
        // The game has to end before its folder is replaced; otherwise the running game could
        // write over the copy.
        runtime().exit();
        fs::remove_all(host.storageFolder());
        fs::copy(fs::path(snapshots.path()) / step, host.storageFolder(), fs::copy_options::recursive);
        boot();
        host.run(1);
        // moneyBefore still holds the sum from before the purchase, so a second credit after the
        // "credited" copy would show as 2.
        EXPECT_EQ(packsCredited(), credited) << step;
        EXPECT_TRUE(unconsumed().empty()) << step;
    }
}

// A purchase is refused in five ways, one per start, and must stay open and uncredited each time.
// The sixth attempt reaches the sandbox server and is approved.
TEST_F(PurchaseTest, WaitsAtTheStoreUntilTheServerApproves) {
    const auto answer = [](const Value& body) { return HttpResponse{.status = 200, .body = encodeAmf3(body)}; };
    // The refusals are rs 0, no rs at all, rs 1 beside an error, a body that cannot be read and an
    // HTTP failure. The third shows that rs 1 alone does not decide.
    const std::vector<HttpResponse> refusals{answer(Value::object({{"rs", 0}})), answer(Value::object()),
                                             answer(Value::object({{"rs", 1}, {"error", "no"}})),
                                             HttpResponse{.status = 200, .body = {0xFF}}, HttpResponse{.status = 500}};
    std::size_t asked = 0;
    // `asked` picks the refusal and moves on just before each boot. At 5 the list is used up, and
    // the call goes through to the sandbox server.
    overrule = [&](const host::ServerCall& call) -> std::optional<HttpResponse> {
        return call.name() == "check_payment" && asked < refusals.size() ? std::optional(refusals[asked])
                                                                         : std::nullopt;
    };
    enter();
    // The purchase is finished by a later start, so the callback of the run that bought it must
    // not be called.
    buy([] { ADD_FAILURE() << "completed"; });
    while (asked < refusals.size()) {
        EXPECT_EQ(packsCredited(), 0) << asked;
        EXPECT_EQ(unconsumed().size(), 1U) << asked;
        ++asked;
        boot();
        host.run(1);
    }
    EXPECT_EQ(packsCredited(), 1);
    EXPECT_TRUE(unconsumed().empty());
    expectProblems(host, {"AMF ERROR: no\n", "AMF ERROR: \n", "AMF READ ERROR: ", "Server check payment error rs = 0",
                          "Server check payment error rs = 1", "Server check payment error rs = undefined"});
}

TEST_F(PurchaseTest, OneReceiptIsCreditedOnceAndTwoPurchasesTwice) {
    enter();
    Scope watch;
    Value record;
    // Delivers the same record again from inside its own event, while the first delivery is still
    // being handled. The record is kept for one more delivery after the purchase is done.
    watch.listenOnce(store(), StoreExtension::PURCHASE_SUCCESSFULL, [&](Event& event) {
        record = event.data();
        store().dispatchEventWith(StoreExtension::PURCHASE_SUCCESSFULL, record);
    });
    buy();
    store().dispatchEventWith(StoreExtension::PURCHASE_SUCCESSFULL, record);
    // Data that is no JSON must be logged and dropped without disturbing later purchases.
    store().dispatchEventWith(StoreExtension::PURCHASE_SUCCESSFULL, "no JSON");
    host.run(1);
    EXPECT_EQ(packsCredited(), 1);

    buy();
    // buy() took a new starting sum, so 1 here is the second pack. Two verifications in total show
    // that the repeated records did not reach the server.
    EXPECT_EQ(packsCredited(), 1);
    EXPECT_EQ(callsOf("check_payment").size(), 2U);
    expectProblems(host, {"ERROR Parse PurchaseSuccessfull Data"});
}

/// The purchase as a store that writes its data anew gives it: the same order, its fields in another order and spaced.
Value rewritten(const Value& record) {
    // The signed data is itself JSON text inside the receipt, so it is parsed to get at its
    // fields.
    const Value data = parseJson(record["receipt"]["signedData"].textOr());
    std::string text = "{ ";
    for (const char* name : {"developerPayload", "purchaseTime", "productId", "orderId"}) {
        // orderId is the last name and the one that starts with 'o', so it closes the object while
        // the others are followed by a comma and a new line.
        text += fmt::format("{} : {}{}", toJson(Value(name)), toJson(data[name]), *name == 'o' ? " }" : ",\n  ");
    }
    // A signature covers the exact text, so the rewritten text gets a new one. The record is
    // copied first, and the caller's stays as it was.
    return Value(record).set("receipt", host::SandboxReceipt::signing(text).toValue());
}

/// The game against the sandbox game server behind a real HTTP server.
class LoopbackPurchaseTest : public PurchaseTest {
protected:
    // Given both to the game as secretKey and to the server as its secret, so that the two agree
    // on signatures.
    static constexpr const char* SIGNING_CONSTANT = "a-secret-of-this-test";

    LoopbackPurchaseTest() {
        config.set("secretKey", SIGNING_CONSTANT);
        config.set("serverUrl", server.url());
        // Runs after the fixture has provided its in-process client, so this client takes its
        // place. The fixture's calls and overrule then see nothing, and tests ask server.calls()
        // instead.
        provideMore = [] { providePort<HttpClient>(patientNetwork()); };
    }

    /// Each answer takes real time, so the start is given more of it.
    void enterOnline() {
        boot();
        host.run(6);
    }

    // Members are built before the constructor's body runs, so the url() read there is already
    // valid.
    LoopbackGameServer server{{.secret = SIGNING_CONSTANT}};
};

// An order must be recognised by what it says and not by the exact text of its receipt. The
// rewritten order is verified a second time, then consumed without more money.
TEST_F(LoopbackPurchaseTest, AnOrderThatTheStoreWritesAnewIsNotCreditedAgain) {
    enterOnline();
    Scope watch;
    Value record;
    watch.listenOnce(store(), StoreExtension::PURCHASE_SUCCESSFULL,
                     [&](Event& event) { record = parseJson(event.data().toText()); });
    buy();
    // Answers come over a real connection, so the test waits for the result and not for a fixed
    // time.
    ASSERT_TRUE(host.runUntil([&] { return packsCredited() == 1; }, 5));
    ASSERT_TRUE(unconsumed().empty());
    watch.end();

    // As after a start that ended between crediting the order and consuming it.
    core::Utils::writeAmf(host::SandboxStore::FILE_NAME,
                          Value::object({{"orders", 1}, {"purchases", Value::array({rewritten(record)})}}));
    enterOnline();
    ASSERT_TRUE(host.runUntil([&] { return unconsumed().empty(); }, 5));
    // Still counted from before the first purchase, so a second credit would give 2.
    EXPECT_EQ(packsCredited(), 1);
    EXPECT_EQ(server.calls("check_payment").size(), 2U);
}

// Fills the store's file with 120 open purchases and starts once. They have to be verified one by
// one in the order of buying, and the money must equal the sum of the packs.
TEST_F(PurchaseTest, EveryWaitingPurchaseIsCreditedAtOneStartInTheOrderOfBuying) {
    enter();
    // Three products, forty open purchases of each, as a store that holds several of a product may have them.
    const std::string prefix = mobile::MobileInAppProducts::BANK_ITEM_ID_PREFIX();
    Value purchases = Value::array();
    std::vector<std::string> bought, verified;
    int price = 0;
    for (int n = 0; n < 120; ++n) {
        // Runs through 1, 2, 3, 1 and so on, which gives forty of each product and mixes them in
        // time.
        const std::string id = std::to_string(1 + n % 3);
        // n also serves as the purchase time, which the hook below reads back to tell which
        // purchase is being verified.
        const host::SandboxReceipt receipt = host::SandboxReceipt::issue(fmt::format("SANDBOX.{}", n), prefix + id, n);
        purchases.push(Value::object({{"productId", prefix + id}, {"receipt", receipt.toValue()}, {"extra", ""}}));
        // For n = 2 this is "2 with 118 open": the two before it must already be consumed when it
        // is verified.
        bought.push_back(fmt::format("{} with {} open", n, 120 - n));
        price += user().getBank().getById(id)->getCount();
    }
    core::Utils::writeAmf(host::SandboxStore::FILE_NAME, Value::object({{"orders", 120}, {"purchases", purchases}}));
    // Each is verified once all before it are credited and consumed.
    overrule = [&](const host::ServerCall& call) -> std::optional<HttpResponse> {
        if (call.name() == "check_payment") {
            const Value data = parseJson(call.amfBody()["data"].textOr());
            verified.push_back(fmt::format("{} with {} open", data["purchaseTime"].toInt(), unconsumed().size()));
        }
        return std::nullopt;
    };
    // Taken before the boot, as the purchases are credited during the start.
    const int money = user().getMoney();
    boot();
    host.run(3);

    EXPECT_EQ(verified, bought);
    EXPECT_EQ(user().getMoney() - money, price);
    EXPECT_TRUE(unconsumed().empty());
}

// State 2 must neither credit nor ask the server; the same order reported with state 0 is then
// credited. The second report with 0 shows that it still counts once.
TEST_F(PurchaseTest, APendingPurchaseWaitsUntilTheStoreReportsItBought) {
    enter();
    const std::string product = mobile::MobileInAppProducts::BANK_ITEM_ID_PREFIX() + "1";
    // Signs the data anew for each state, so that the reports differ in the state and its
    // signature but name the same order.
    const auto report = [&](int state) {
        const std::string data = toJson(Value::object(
            {{"orderId", "SANDBOX.P"}, {"productId", product}, {"purchaseTime", 5}, {"purchaseState", state}}));
        const Value record = Value::object(
            {{"productId", product}, {"receipt", host::SandboxReceipt::signing(data).toValue()}, {"extra", ""}});
        store().dispatchEventWith(StoreExtension::PURCHASE_SUCCESSFULL, toJson(record));
        host.run(1);
    };
    // Set by hand, because no sheet is opened here.
    moneyBefore = user().getMoney();
    report(2);
    EXPECT_EQ(packsCredited(), 0);
    EXPECT_THAT(callsOf("check_payment"), IsEmpty());
    report(0);
    report(0);
    EXPECT_EQ(packsCredited(), 1);
    expectProblems(host, {"purchase not bought yet"});
}

// While the server refuses the first purchase it stays open, and a second request must end without
// a sheet, a new purchase or another verification. Once the first is consumed, the product can be
// bought again.
TEST_F(PurchaseTest, TheStoreSellsNoProductAgainWhileItsPurchaseIsOpen) {
    overrule = [](const host::ServerCall& call) -> std::optional<HttpResponse> {
        const HttpResponse refusal{.status = 200, .body = encodeAmf3(Value::object({{"rs", 0}}))};
        return call.name() == "check_payment" ? std::optional(refusal) : std::nullopt;
    };
    enter();
    // Kept apart from moneyBefore, which every opening of the sheet overwrites; the last check
    // counts both packs from here.
    const int money = user().getMoney();
    buy([] { ADD_FAILURE() << "completed"; });
    ASSERT_EQ(unconsumed().size(), 1U);

    openSheet([] { ADD_FAILURE() << "completed"; });
    host.run(1);
    EXPECT_FALSE(onOverlay("sandbox_store"));
    EXPECT_FALSE(screens.busy);
    EXPECT_EQ(unconsumed().size(), 1U);
    EXPECT_EQ(callsOf("check_payment").size(), 1U);

    // With the refusal gone, the next start finishes the waiting purchase without a new payment.
    overrule = nullptr;
    boot();
    host.run(1);
    EXPECT_EQ(user().getMoney() - money, pack()->getCount());
    EXPECT_TRUE(unconsumed().empty());
    buy();
    EXPECT_EQ(user().getMoney() - money, 2 * pack()->getCount());
    expectProblems(host, {"Server check payment error rs = 0", "purchase error: The item is already owned"});
}

// The sheet must take the back key for itself. If the key went on to the game, the screens would
// have been asked something, such as the exit question.
TEST_F(PurchaseTest, TheBackKeyCancelsTheSheetAndNeverReachesTheGame) {
    enter();
    openSheet([] { ADD_FAILURE() << "completed"; });
    // Going to the background and back must not wake the game while the sheet is still open.
    runtime().setActive(false);
    runtime().setActive(true);
    EXPECT_FALSE(runtime().isActive());

    pressBack();
    host.run(2);
    EXPECT_TRUE(runtime().isActive());
    EXPECT_FALSE(onOverlay("sandbox_store"));
    EXPECT_FALSE(screens.busy);
    EXPECT_THAT(screens.asked, IsEmpty());
    EXPECT_THAT(callsOf("check_payment"), IsEmpty());
    expectProblems(host, {"purchase error: Cancelled by the user"});
}

// Buys once under each of two build types. The server calls pile up over the loop, so the
// signature is checked on the latest one: it is absent on iOS and present otherwise.
TEST_F(PurchaseTest, EveryBuildTypeCanBuy) {
    for (const char* type : {"4", "5"}) {
        config.set("buildType", type);
        // Only a test server approves a test purchase.
        overrule = [type](const host::ServerCall& call) -> std::optional<HttpResponse> {
            const HttpResponse approval{.status = 200, .body = encodeAmf3(Value::object({{"rs", 1}}))};
            return *type == '5' && call.name() == "check_payment" ? std::optional(approval) : std::nullopt;
        };
        enter();
        // A local build credits the pack on the request alone, so there is no button to tap.
        core::BUILD_LOCAL() ? openSheet() : buy();
        EXPECT_EQ(packsCredited(), 1) << type;
        EXPECT_EQ(callsOf("check_payment").back().amfBody()["sign"].isNone(), core::BUILD_IOS());
    }
}

// 45 products are asked for in requests of 20, 20 and 5. Two are answered and the third fails, so
// 40 products remain, and those waiting are told once, after the failure.
TEST_F(PurchaseTest, CatalogueComesInChunksAndKeepsWhatItGotBeforeAFailure) {
    SilentStore silent;
    provideMore = [&] { providePort<StoreExtension>(silent); };
    launch();
    Value positions;
    // Tiers run through 1, 2, 0: 44 % 3 is 2, while 45 % 3 is 0 and counts as no tier. There is no
    // position 46, so its tier is absent too.
    for (int id = 1; id <= 45; ++id) {
        positions.set(id, Value::object({{"tier", id % 3}}));
    }
    // The positions are set between launch and the end of loading, so that the catalogue request
    // already covers them.
    model::UserBank::updatePositions(positions);
    ASSERT_TRUE(host.runUntil(core::Game::isLoaded));
    mobile::MobileInAppProducts& products = Mobile::getInAppProducts();
    int announced = 0;
    products.whenInited([&] { ++announced; });

    silent.answerLast();
    silent.answerLast();
    // One request is still open, so nobody may be told yet.
    EXPECT_EQ(announced, 0);
    silent.dispatchEventWith(StoreExtension::PRODUCT_INFO_ERROR);

    EXPECT_THAT(silent.requests, ElementsAre(testing::SizeIs(20), testing::SizeIs(20), testing::SizeIs(5)));
    EXPECT_EQ(announced, 1);
    EXPECT_EQ(products.getAllProducts().size(), 40U);
    // The store's currency sign is shown as RUB, and the number is read from a price with a
    // decimal comma.
    EXPECT_EQ(products.getProductByBankId("7")->getFormattedPrice(), "99,00 RUB");
    EXPECT_EQ(products.getProductByBankId("7")->value(), 99);
    const std::string prefix = mobile::MobileInAppProducts::BANK_ITEM_ID_PREFIX();
    EXPECT_EQ(products.getTier(prefix + "44"), "2");
    EXPECT_EQ(products.getTier(prefix + "45"), std::nullopt) << "tier 0 is none";
    EXPECT_EQ(products.getTier(prefix + "46"), std::nullopt);
    expectProblems(host, {"product info error"});
}

// The prefix is changed after the products were asked for. The tier must still be found under the
// id that was sent, and the id with the new prefix must not find it.
TEST_F(PurchaseTest, AProductKeepsItsTierUnderThePrefixItWasAskedForWith) {
    SilentStore silent;
    provideMore = [&] { providePort<StoreExtension>(silent); };
    launch();
    Value positions;
    positions.set(44, Value::object({{"tier", 2}}));
    model::UserBank::updatePositions(positions);
    ASSERT_TRUE(host.runUntil(core::Game::isLoaded));
    const std::string asked = mobile::MobileInAppProducts::BANK_ITEM_ID_PREFIX();
    mobile::MobileInAppProducts::setBankItemIdPrefix(asked + "later.");

    const mobile::MobileInAppProducts& products = Mobile::getInAppProducts();
    EXPECT_EQ(products.getTier(asked + "44"), "2");
    EXPECT_EQ(products.getTier(asked + "later.44"), std::nullopt);
}

// The silent store shows no sheet, so its error event alone has to bring back the music and the
// exit timer and remove the busy overlay.
TEST_F(PurchaseTest, AStoreThatFailsWithoutAScreenGivesSoundAndSelfExitBack) {
    SilentStore silent;
    provideMore = [&] { providePort<StoreExtension>(silent); };
    enter();
    // Answers the catalogue request made during the start, so that the pack is a known product
    // when it is asked for.
    silent.answerLast();
    openSheet();
    ASSERT_FALSE(hearsMusic());
    ASSERT_FALSE(Mobile::NEED_EXIT_TIMER());

    silent.dispatchEventWith(StoreExtension::PURCHASE_ERROR, "unavailable");
    host.run(2);
    EXPECT_TRUE(hearsMusic());
    EXPECT_TRUE(Mobile::NEED_EXIT_TIMER());
    EXPECT_FALSE(screens.busy);
    expectProblems(host, {"purchase error: unavailable"});
}

// With no store there will be no catalogue answer, so the products must count as ready right after
// launch; otherwise callers of whenInited() would wait for ever.
TEST_F(PurchaseTest, WithoutAStoreNobodyWaitsForTheCatalogue) {
    provideMore = [] { providePort<StoreExtension>(nullptr); };
    launch();
    EXPECT_TRUE(Mobile::getInAppProducts().checkInited());
}

} // namespace

} // namespace rollgrave::test
