#pragma once

#include "engine/base/Value.h"
#include "model/ports/Art.h"

#include <string>
#include <string_view>

namespace rollgrave::model {

class BallGroup;
class Drop;
class ShopItem;

/// The item types that the game treats specially; any other type is free text.
namespace ItemType {
inline constexpr std::string_view BALLS = "balls";
inline constexpr std::string_view ADD_BALLS = "add_balls";
} // namespace ItemType

/// The model ids by which the game finds its special items.
namespace ItemModel {
inline constexpr std::string_view MONEY = "Money1";
inline constexpr std::string_view ENERGY = "Energy";
inline constexpr std::string_view TICKET = "Ticket";
inline constexpr std::string_view KEY = "Key";
inline constexpr std::string_view DEFAULT_BALL = "ball_1";
} // namespace ItemModel

/// Something the player can own: a currency, a boost, a ball skin.
class Item {
public:
    explicit Item(const Value& row);

    int getId() const { return id_; }
    const std::string& getModelId() const { return modelId_; }
    const std::string& getImageClassName() const { return modelId_; }
    const std::string& getType() const { return type_; }
    /// The size of the item's effect; for a ball, the id of its group.
    int getValue() const { return value_; }
    /// A special ball's strength: extra hits, or a chance in percent.
    int getValueForBall() const { return ballValue_; }
    int getTimeAction() const { return timeAction_; }
    /// Seconds; above 0 for an item that renews by time.
    int getResetTime() const { return resetTime_; }
    int getNeedLevel() const { return needLevel_; }
    int getShopBookmarkId() const { return shopBookmark_; }
    int getInventoryBookmarkId() const { return inventoryBookmark_; }
    bool isNew() const { return isNew_; }
    /// The price on the web network; 0 in mobile builds.
    double getMoneySN() const { return networkPrice_; }
    /// The store product id; empty in web builds.
    const std::string& getMoneyMobileId() const { return productId_; }
    const BallGroup* getBallGroup() const { return ballGroup_; }
    void setBallGroup(const BallGroup* group) { ballGroup_ = group; }

    std::string getName() const;
    std::string toString() const { return getName(); }
    std::string getDescription() const;
    /// Whether this is the soft currency.
    bool isBase() const { return modelId_ == ItemModel::MONEY; }
    /// Whether the player has reached the item's level.
    bool isAvailable() const;
    /// The first position of the player's shop that sells the item, or null.
    std::shared_ptr<const ShopItem> getShopItem() const;
    const Drop* getDropWhenUse() const;

    Art getIconArt(double scale = 1, bool animated = false) const;
    ClipPtr getIcon(double scale = 1, bool animated = false) const;

private:
    int id_;
    std::string modelId_;
    std::string type_;
    int value_;
    int ballValue_;
    int resetTime_;
    int needLevel_;
    int timeAction_;
    int shopBookmark_;
    int inventoryBookmark_;
    bool isNew_;
    int useDropId_ = 0;
    double networkPrice_ = 0;
    std::string productId_;
    const BallGroup* ballGroup_ = nullptr;
};

} // namespace rollgrave::model
