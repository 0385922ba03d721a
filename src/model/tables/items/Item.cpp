/*
 * Turns a row of the item table into an item and answers what the rest of the game asks of it:
 * texts, level gate, shop position, use drop and icon. The constructor copies the plain fields,
 * while the shop position and the drop are looked up through core::Game at each call, so those
 * calls need the user and the static data in place. For icons, getIconArt chooses the art and
 * getIcon hands that choice to the presenter to draw.
 */
#include "model/tables/items/Item.h"

#include "core/Game.h"
#include "core/settings/BuildSettings.h"
#include "core/text/Localization.h"
#include "model/Fields.h"
#include "model/ports/Presenter.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "social/Social.h"

#include <fmt/format.h>

namespace rollgrave::model {

namespace {

constexpr int CERTAIN_PERCENT = 100;
constexpr std::string_view BOOST_PREFIX = "boost_";

// The first entry of 100 percent or more wins: percents 50, 100, 100 give the id of the second
// entry. With no such entry the result is 0, which getDropWhenUse reads as no drop.
int firstCertainDrop(const Value& entries) {
    for (const auto& [key, entry] : entries) {
        if (entry["prc"].toInt() >= CERTAIN_PERCENT) {
            return entry["id"].toInt();
        }
    }
    return 0;
}

} // namespace

Item::Item(const Value& row)
    : id_(row["id"].toInt()), modelId_(row["#id"].textOr()), type_(row["type"].textOr()), value_(row["val"].toInt()),
      ballValue_(row["val_ten"].toInt()), resetTime_(row["restime"].toInt()), needLevel_(row["level"].toInt()),
      timeAction_(row["timeaction"].toInt()), shopBookmark_(row["market"].toInt()),
      inventoryBookmark_(row["bag"].toInt()), isNew_(row["isnew"].toInt() > 0),
      useDropId_(firstCertainDrop(row["usedrop"])) {
    takeField(row["val_ehrg"], value_);
    // Only one of the two price fields is filled per build; the other keeps its default, an empty
    // product id or a price of 0.
    if (core::BUILD_MOBILE()) {
        productId_ = row[core::BUILD_ANDROID() ? "MoneySN_and" : "MoneySN_ios"].textOr();
    } else {
        networkPrice_ = numberOf(row.get("MoneySN_" + social::Social::network()));
    }
}

std::string Item::getName() const {
    return core::tr(fmt::format("item_{}", id_));
}

std::string Item::getDescription() const {
    const std::string key = fmt::format("item_desc_{}", id_);
    return core::Localization::exists(key) ? core::tr(key, value_) : std::string();
}

bool Item::isAvailable() const {
    return needLevel_ <= core::Game::getUser().getLevel();
}

std::shared_ptr<const ShopItem> Item::getShopItem() const {
    return core::Game::getUser().getShop().getPriceByItemId(id_);
}

const Drop* Item::getDropWhenUse() const {
    return useDropId_ == 0 ? nullptr : core::Game::getStaticData().getDrops().getById(useDropId_);
}

Art Item::getIconArt(double scale, bool animated) const {
    if (type_ == ItemType::BALLS) {
        return {Art::Kind::BallPicture, fmt::format("img/balls/{}.png", modelId_), scale};
    }
    const bool isKey = modelId_ == ItemModel::KEY;
    const std::string armature = modelId_.substr(modelId_.starts_with(BOOST_PREFIX) ? BOOST_PREFIX.size() : 0);
    // Keys and tickets use their armature even when no animation is asked for. The armature name
    // lacks the boost prefix, so "boost_add_balls" looks for "add_balls", while the symbol lookup
    // below keeps the full model id.
    if ((animated || isKey || modelId_ == ItemModel::TICKET) && presenter().hasArmature(armature)) {
        return {Art::Kind::Armature, armature, scale, isKey ? "open" : ""};
    }
    if (presenter().hasSymbol(modelId_)) {
        return {Art::Kind::Symbol, modelId_, scale};
    }
    if (type_ == ItemType::ADD_BALLS) {
        return {Art::Kind::Symbol, "add_balls_3"};
    }
    return {.kind = Art::Kind::Symbol, .name = "no_icon", .scale = scale, .caption = modelId_};
}

ClipPtr Item::getIcon(double scale, bool animated) const {
    return presenter().draw(getIconArt(scale, animated));
}

} // namespace rollgrave::model
