#include "server/ScratchPlayer.h"

#include "core/Game.h"
#include "engine/runtime/Runtime.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "server/LocalServer.h"
#include "server/handlers/ActionHandler.h"
#include "server/rules/EnergyRules.h"

#include <algorithm>
#include <charconv>
#include <cstddef>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace rollgrave::server {
namespace {

/// The seed of the player's rolls, so that one design always meets the same ones.
constexpr std::uint64_t SEED = 1;

/// The item id that the stored counts are kept under. They are written as whole numbers; read otherwise only when they
/// are not.
int itemIdOf(const std::string& key) {
    int number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    return error == std::errc() && end == key.data() + key.size() ? number : Value(key).toInt();
}

/// The id when it is written as an item's id is: digits without a leading zero, few enough for an id.
std::optional<int> plainIdOf(std::string_view key) {
    constexpr std::size_t MOST_DIGITS = 9;
    if (key.empty() || key.size() > MOST_DIGITS || (key[0] == '0' && key.size() > 1)) {
        return std::nullopt;
    }
    int number = 0;
    for (const char digit : key) {
        if (digit < '0' || digit > '9') {
            return std::nullopt;
        }
        number = number * 10 + (digit - '0');
    }
    return number;
}

/// The members of the stored player that the energy is worked out of, with the clock.
constexpr std::string_view ENERGY_MEMBERS[] = {"energy", "addenrg", "maxenrg", "tmenrg"};

} // namespace

Holdings::Holdings(std::vector<Held> read) : held_(std::move(read)) {
    // Counts kept under whole numbers are read in the order of their ids.
    if (std::ranges::adjacent_find(held_, std::ranges::greater_equal(), &Held::id) == held_.end()) {
        return;
    }
    std::ranges::stable_sort(held_, {}, &Held::id);
    // Of each run of one id, the last one read is kept.
    auto kept = held_.begin();
    for (auto next = held_.begin(); next != held_.end(); ++next) {
        if (std::next(next) == held_.end() || std::next(next)->id != next->id) {
            *kept++ = *next;
        }
    }
    held_.erase(kept, held_.end());
}

std::vector<Holdings::Held> Holdings::takeRoom() {
    std::vector<Held> room = std::move(held_);
    room.clear();
    held_.clear();
    return room;
}

void Holdings::set(int id, std::int64_t count) {
    const auto found = std::ranges::lower_bound(held_, id, {}, &Held::id);
    if (found != held_.end() && found->id == id) {
        found->count = count;
    } else {
        held_.insert(found, {id, count});
    }
}

std::int64_t Holdings::operator[](int id) const {
    const auto found = std::ranges::lower_bound(held_, id, {}, &Held::id);
    return found != held_.end() && found->id == id ? found->count : 0;
}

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
    Value answer = call("info", Value::object(), {});
    client_->getResources().update(user());
    client_->getShop().update(answer[DataName::USER][DataName::SHOP]);
    client_->getBank().update(answer[DataName::USER]["bank"]);
    client_->setBankTester(true);
    registered_ = {
        .stored = file_.data(), .shop = client_->getShop(), .bank = client_->getBank(), .rolls = runtime().random()};
}

void ScratchPlayer::startOver() {
    // In the storage that the player holds, which mostly has the registered one's members in the same order.
    file_.editData().copyInPlace(registered_.stored);
    read_.forgetAll();
    given_ = Value();
    runtime().random() = registered_.rolls;
    client_ = std::make_shared<model::UserData>();
    core::Game::services().user = client_;
    client_->getResources().update(user());
    client_->getShop() = registered_.shop;
    client_->getBank() = registered_.bank;
    client_->setBankTester(true);
}

Value ScratchPlayer::call(std::string_view action, Value get, Value post) {
    return call(action, social::Arguments(std::move(get), std::move(post)));
}

Value ScratchPlayer::call(std::string_view action, const social::Arguments& arguments) {
    const std::uint64_t version = file_.version();
    Transaction transaction(file_, arguments, LocalServer::now());
    try {
        Value answer = ActionHandler::find(action)->request(transaction);
        // What the action stored is what its copy of the player noted as changed; a refused one stored nothing.
        if (file_.version() != version) {
            read_.forget(transaction.state().changed());
        }
        return answer;
    } catch (...) {
        read_.forgetAll();
        throw;
    }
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
        changeUserMember("addenrg", [count](Value& bonus) { bonus = count; });
        client_->getResources().update(user());
        return;
    }
    const bool wasCurrent = read_.current;
    changeUserMember(DataName::ITEMS, [&](Value& counts) { counts.set(item.getId(), count); });
    if (given_.size() == 1 && given_.has(item.getId())) {
        given_.set(item.getId(), count);
    } else {
        given_ = Value::object({{item.getId(), count}});
    }
    client_->getItems().update(given_);
    // The count is kept under the item's id as it is written: held alone under it, it is what a reading finds.
    const model::Item* energy = items.getEnergy();
    if (wasCurrent && read_.plainIds && !(energy && energy->getId() == item.getId())) {
        read_.holdings.set(item.getId(), count);
        read_.current = true;
    }
}

void ScratchPlayer::winLevel(int level) {
    changeUserMember(DataName::LEVELS, [level](Value& levels) { levels.set(level, 1); });
    client_->getLevels().update(user()[DataName::LEVELS]);
}

void ScratchPlayer::Read::forget(std::string_view key) {
    if (key == DataName::ITEMS) {
        current = false;
    } else if (std::ranges::find(ENERGY_MEMBERS, key) != std::end(ENERGY_MEMBERS)) {
        energyCurrent = false;
    }
}

void ScratchPlayer::Read::forget(const PlayerRecord::Changed& changed) {
    if (changed.anything()) {
        forgetAll();
        return;
    }
    changed.eachName([this](std::string_view key) { forget(key); });
}

const ScratchPlayer::Read& ScratchPlayer::read() const {
    const std::int64_t second = LocalServer::now();
    const bool energyHolds = read_.energyCurrent && read_.second == second;
    if (read_.current && energyHolds) {
        return read_;
    }
    const Value& stored = user();
    const model::Item* energy = core::Game::getStaticData().getItems().getEnergy();
    if (!read_.current) {
        const Value& items = stored[DataName::ITEMS];
        std::vector<Holdings::Held> held = read_.holdings.takeRoom();
        held.reserve(items.size() + 1);
        bool plainIds = true;
        for (const auto& [id, count] : items) {
            const std::optional<int> plain = plainIdOf(id);
            held.push_back({plain ? *plain : itemIdOf(id), count.toInt64()});
            plainIds = plainIds && plain;
        }
        read_.holdings = Holdings(std::move(held));
        read_.plainIds = plainIds;
        read_.current = true;
        // The energy stands in for any count kept under its id.
        if (energy && energyHolds) {
            read_.holdings.set(energy->getId(), read_.energy);
        }
    }
    if (!energyHolds) {
        read_.energy = energy ? getEnergy(stored, second) : 0;
        read_.second = second;
        read_.energyCurrent = true;
        if (energy) {
            read_.holdings.set(energy->getId(), read_.energy);
        }
    }
    return read_;
}

const Holdings& ScratchPlayer::holdings() const {
    return read().holdings;
}

void ScratchPlayer::takeHoldings(Holdings& into) {
    read();
    std::swap(into, read_.holdings);
    read_.current = false;
}

std::int64_t ScratchPlayer::holding(int id) const {
    return read().holdings[id];
}

} // namespace rollgrave::server
