#include "server/ScratchPlayer.h"

#include "core/Game.h"
#include "engine/runtime/Runtime.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "server/LocalServer.h"
#include "server/handlers/ActionHandler.h"
#include "server/rules/ItemRules.h"

#include <algorithm>
#include <stdexcept>

namespace rollgrave::server {
namespace {

/// The seed of the player's rolls, so that one design always meets the same ones.
constexpr std::uint64_t SEED = 1;

/// What "info" and a subscription store of the design's shop and bank for the client. They grow with the design, and
/// the server reads none of them as it sells: the client's picture holds them once the player is made.
constexpr std::string_view COPIES_OF_THE_DESIGN[] = {DataName::SHOP, "bank", "bank_pos", DataName::BOOSTS};

} // namespace

ScratchPlayer::Alone::Alone() {
    if (std::exchange(living, true)) {
        throw std::logic_error("a scratch player already stands in for the game's");
    }
}

ScratchPlayer::Alone::~Alone() {
    living = false;
}

ScratchPlayer::GameAside::GameAside(std::shared_ptr<model::StaticData> design)
    : design_(std::exchange(core::Game::services().staticData, std::move(design))),
      player_(std::exchange(core::Game::services().user, nullptr)), random_(runtime().random()) {
    runtime().random() = Random(SEED);
}

ScratchPlayer::GameAside::~GameAside() {
    core::Game::services().user = std::move(player_);
    core::Game::services().staticData = std::move(design_);
    runtime().random() = random_;
}

// The client's picture reads the design as it is made, so it comes once the design stands in.
ScratchPlayer::ScratchPlayer(std::shared_ptr<model::StaticData> design)
    : aside_(std::move(design)), client_(std::make_shared<model::UserData>()) {
    core::Game::services().user = client_;
    request("info", Value::object(), {});
    client_->getResources().update(user());
    client_->getShop().update(user()[DataName::SHOP]);
    client_->getBank().update(user()["bank"]);
    client_->setBankTester(true);
    dropCopiesOfTheDesign();
}

Value ScratchPlayer::call(std::string_view action, Value get, Value post) {
    Value answer = request(action, std::move(get), std::move(post));
    dropCopiesOfTheDesign();
    return answer;
}

Value ScratchPlayer::request(std::string_view action, Value get, Value post) {
    const social::Arguments arguments(std::move(get), std::move(post));
    Transaction transaction(file_, arguments, LocalServer::now());
    return ActionHandler::find(action)->request(transaction);
}

void ScratchPlayer::dropCopiesOfTheDesign() {
    const Value& stored = user();
    if (std::ranges::none_of(COPIES_OF_THE_DESIGN, [&stored](std::string_view copy) { return stored.has(copy); })) {
        return;
    }
    changeUser([](Value& user) {
        for (const std::string_view copy : COPIES_OF_THE_DESIGN) {
            user.erase(copy);
        }
    });
}

const Value& ScratchPlayer::user() const {
    return file_.data()[DataName::USER];
}

void ScratchPlayer::give(const model::Item& item, int count) {
    const model::Items& items = core::Game::getStaticData().getItems();
    if (&item == items.getNoAdItem()) {
        return;
    }
    // Energy is kept apart from the counts, and the client never holds it as one.
    if (&item == items.getEnergy()) {
        changeUser([&](Value& user) { user.set("addenrg", count); });
        client_->getResources().update(user());
        return;
    }
    changeUser([&](Value& user) { user.edit(DataName::ITEMS).set(item.getId(), count); });
    client_->getItems().update(Value::object({{item.getId(), count}}));
}

void ScratchPlayer::winLevel(int level) {
    changeUser([level](Value& user) { user.edit(DataName::LEVELS).set(level, 1); });
    client_->getLevels().update(user()[DataName::LEVELS]);
}

std::map<int, std::int64_t> ScratchPlayer::holdings() {
    std::map<int, std::int64_t> held;
    for (const auto& [id, count] : user()[DataName::ITEMS]) {
        held[Value(id).toInt()] = count.toInt64();
    }
    const social::Arguments none;
    const Transaction reading(file_, none, LocalServer::now());
    if (const model::Item* energy = core::Game::getStaticData().getItems().getEnergy()) {
        held[energy->getId()] = getOwnedCount(reading, energy);
    }
    return held;
}

} // namespace rollgrave::server
