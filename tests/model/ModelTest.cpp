/*
 * Sets up the small game that the model tests share and the doubles that record what the model
 * asks for. The constructor installs server, network and windows, sets the clock, and builds the
 * tables and a new player. A test may then change the tables or the network, finish the loading,
 * and feed in player data as server answers. Requests pile up in queues and are answered oldest
 * first.
 */
#include "model/ModelTest.h"

#include "core/text/Localization.h"

namespace rollgrave::test {

namespace {

// The tests count on these numbers: drop 2 gives three of item 2, advert 1 costs 10 of item 1, and
// offer 1001 runs through levels 501 to 504. The areas are listed out of order and end at level 5.
constexpr auto SMALL_DESIGN = R"({
    "items": [{"id": 1, "#id": "Money1"}, {"id": 2, "#id": "Key"}, {"id": 3, "#id": "item_no_ads"},
              {"id": 4, "#id": "boost_add_balls", "val": 5, "val_ehrg": 7}, {"id": 5, "#id": "gift", "restime": 60},
              {"id": 11, "#id": "ball_1", "type": "balls", "val": 1},
              {"id": 12, "#id": "ball_2", "type": "balls", "val": 1}],
    "drops": {"1": {"condition": "AND", "it": ["items:1"], "cnt": [50], "prc": [100]},
              "2": {"condition": "AND", "it": ["items:2"], "cnt": [3], "prc": [100]}},
    "ball_groups": [{"id": 1, "it": 1, "cnt": 100, "size": 21}],
    "bosses": [{"id": 1, "boss_level": 10001}],
    "areas": [{"id": 2, "slevel": 4, "elevel": 5}, {"id": 1, "slevel": 1, "elevel": 3, "boss": 1}],
    "bonus_levels": [{"id": 20001, "level_past": 2}],
    "adverts": [{"id": 1, "price_item": 1, "price_item_cnt": 10}, {"id": 4}, {"id": 51, "min_weight": 5},
                {"id": 102, "intst_pause": 2}, {"id": 103, "time_past_from_reward": 1000}],
    "actions": [{"id": 1001, "type": "lt", "lid": {"1": 501, "2": 502, "3": 503, "4": 504}}],
    "daily_chests": {"1": {"drop": 1, "price_item": 1, "slevel": 2}, "2": {"drop": 2, "price_item": 1}}
})";

// One more than the last level of an area, so level 6 belongs to none.
constexpr int COMMON_LEVELS = 6;

// Copies the request and removes it before the caller runs its callback, so that a new request
// made by that callback simply joins the queue. at() throws on an empty queue, which fails a test
// that expected a request.
template <typename Request>
Request takeOldest(std::deque<Request>& waiting) {
    Request oldest = waiting.at(0);
    waiting.pop_front();
    return oldest;
}

} // namespace

std::vector<std::string> WaitingServer::actions() const {
    std::vector<std::string> names;
    for (const auto& query : waiting) {
        names.push_back(query.action().action);
    }
    return names;
}

social::QueryWrapper WaitingServer::take() {
    return takeOldest(waiting);
}

social::SocialActionWrapper WaitingNetwork::take() {
    return takeOldest(waiting);
}

// The returned function notes the hiding as a line of its own, so a test can tell an opened bank
// from one closed again.
model::Windows::Hide NotedWindows::showBank(bool) {
    opened.push_back("bank");
    return [this] { opened.push_back("bank hidden"); };
}

// The title "You got" with 50 of item 1 and three of item 2 becomes "You got 1:50 and 2:3".
void NotedWindows::showPaymentNotice(const model::PaymentNotice& notice) {
    opened.push_back(notice.title + " " + model::Items::getItemsForServer({notice.main}) + " and " +
                     model::Items::getItemsForServer(notice.others));
}

ModelTest::ModelTest() : network(std::make_shared<WaitingNetwork>("msrv")) {
    social::Social::setProvider(server);
    social::Social::setAdapter(network);
    providePort<model::Windows>(windows);
    core::GameTimer::update(NOW);
    core::Localization::init(
        parseJson(R"({"you_got": "You got", "attention": "Attention", "no_reward_text": "No reward",
                                           "bank_7": "Seven", "bank_desc_7": "Lucky"})"));
    for (int id = 1; id <= COMMON_LEVELS; ++id) {
        core::Game::levels().set(id, Value::object({{"m", id}}));
    }
    design("{}");
}

// Starts from the small design each time, so changes from an earlier call don't add up. Game holds
// the new tables and the new player before init() runs. References from tables() or user() have to
// be fetched again afterwards.
void ModelTest::design(std::string_view changedTables) {
    Value data = parseJson(SMALL_DESIGN);
    data.merge(parseJson(changedTables));
    core::GameServices& services = core::Game::services();
    services.staticData = std::make_shared<model::StaticData>(data);
    services.user = std::make_shared<model::UserData>();
    services.user->init(Value::object());
}

// The controllers are put in place before onLoad(). A test that skips this call has to create the
// controller it needs.
void ModelTest::finishLoading() {
    core::GameServices& services = core::Game::services();
    services.checks = std::make_shared<model::GameChecks>();
    services.bankController = std::make_shared<model::BankController>();
    services.offersController = std::make_shared<model::OffersController>();
    core::Game::onLoad();
}

// Requests already waiting stay with the old adapter, out of reach of the network member, so call
// this before the model asks for anything.
void ModelTest::runOnPortal(std::string_view networkKey) {
    core::BuildSettings(core::BuildType::WEB).makeCurrent();
    network = std::make_shared<WaitingNetwork>(networkKey);
    social::Social::setAdapter(network);
}

void ModelTest::applyUser(std::string_view json) {
    model::AMF::read(Value::object({{"user", parseJson(json)}}));
}

// The map never moves its entries, so the reference stays good while other types are added. It
// keeps only a view of the type's text, which has to outlive the fixture. Asking again for a type
// gives the same counter, not reset to zero.
const int& ModelTest::count(std::string_view eventType) {
    int& counter = eventCounts_[eventType];
    scope_.listen(core::Game::getInstance(), eventType, [&counter] { ++counter; });
    return counter;
}

} // namespace rollgrave::test
