#pragma once

#include "gui/framework/CommonWindowRotatable.h"
#include "model/tables/items/ItemCount.h"

namespace rollgrave::gui {

/// The common reward notice: one reward drawn large, and a grid of whatever came with it.
class PayInfoWindowRotated final : public CommonWindowRotatable {
public:
    /// `icon` names the symbol that stands for the main reward; when it names none, the item's own icon does.
    static std::shared_ptr<PayInfoWindowRotated> of(std::string icon, std::string title, model::ItemCount mainItem,
                                                    model::ItemList items = {});
    static std::shared_ptr<PayInfoWindowRotated> ofAdvertMoney(const model::ItemCount& money);
    /// The first item is the main reward, so there must be one.
    static std::shared_ptr<PayInfoWindowRotated> ofLoot(std::string icon, const model::ItemList& loot);

    PayInfoWindowRotated(std::string icon, std::string title, model::ItemCount mainItem, model::ItemList items)
        : icon_(std::move(icon)), title_(std::move(title)), mainItem_(mainItem), items_(std::move(items)) {}

    std::string_view getClassName() const override { return "PayInfoWindowRotated"; }

private:
    toolkit::ClipPtr getContent() override;
    void fill() override;
    bool isMoney() const;
    bool isHeapOfMoney() const;
    toolkit::ClipPtr makeMainReward() const;
    void putCoinBesideCount();

    std::string icon_;
    std::string title_;
    model::ItemCount mainItem_;
    model::ItemList items_;
};

} // namespace rollgrave::gui
