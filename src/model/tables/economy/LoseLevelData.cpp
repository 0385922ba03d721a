/*
 * Chooses the offers of the lose window from the table and the player's state at the moment of the
 * call. For each position the rows are tried in table order, and the first that passes the payer
 * and advert conditions is resolved to a shop item, a bank item or an advert kind. Nothing is kept
 * between calls.
 */
#include "model/tables/economy/LoseLevelData.h"

#include "core/Game.h"
#include "model/Fields.h"
#include "model/user/UserData.h"

namespace rollgrave::model {

namespace {

// A row without "payer" suits everybody; 1 asks for a paying player, 0 for one who is not, and
// another number suits nobody.
bool suitsPayer(const Value& row) {
    const Value& payer = row["payer"];
    return payer.isNone() || payer.toInt() == (core::Game::getUser().getPayingData().isPaying() ? 1 : 0);
}

bool suitsAdverts(const Value& row) {
    const int condition = row["ad_available"].toInt();
    if (condition != 1) {
        return condition == 0;
    }
    const UserAdType* kind = UserAdType::getById(row["adv"].toInt());
    return kind && core::Game::getUser().getAds().isAdAvailable(*kind);
}

} // namespace

LoseLevelItem::LoseLevelItem(int position, const Value& row) : position_(position) {
    UserData& user = core::Game::getUser();
    // The first key present decides: a row with both "shop" and "bank" becomes a shop offer.
    if (!row["shop"].isNone()) {
        shopItem_ = user.getShop().getShopItemById(row["shop"].toInt());
    } else if (!row["bank"].isNone()) {
        bankItem_ = user.getBank().getById(row["bank"].toText());
    } else {
        adType_ = UserAdType::getById(row["adv"].toInt());
    }
}

std::map<int, LoseLevelItem> LoseLevelData::getCurrentLooseData() const {
    std::map<int, LoseLevelItem> offers;
    for (const int position : {1, 2}) {
        for (const auto& [key, row] : table_) {
            if (numbered(row, "pos", position).toInt() == 1 && suitsPayer(row) && suitsAdverts(row)) {
                offers.try_emplace(position, position, row);
                break;
            }
        }
    }
    return offers;
}

} // namespace rollgrave::model
