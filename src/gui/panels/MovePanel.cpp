#include "gui/panels/MovePanel.h"

#include "core/Game.h"
#include "gameplay/field/GameContainer.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

namespace rollgrave::gui {
namespace {

const model::Item* revertItem() {
    return core::Game::getStaticData().getItems().getBoostRevertMove();
}

} // namespace

void MovePanel::fill() {
    hide();
    content().clip("btn_skip").onClick([this] { field_.skipMoving(); });

    const gameplay::GameStats& stats = field_.getStats();
    const model::ShopItemPtr position = revertItem() ? revertItem()->getShopItem() : nullptr;
    toolkit::Clip& restore = content().clip("btn_restore");
    restore.setVisible(position && !stats.isBonusLevel() && !stats.getUserOffer());
    if (position) {
        restore.setText("money", position->getPrice().getCount());
        restore.onClick([this] { buyRevert(); });
    }
}

void MovePanel::buyRevert() {
    if (!field_.getStats().hasResult()) {
        core::Game::getUser().getItems().buyAndUse(revertItem(), 1, 1,
                                                   scope().guard([this] { field_.restoreLevel(); }));
    }
}

} // namespace rollgrave::gui
