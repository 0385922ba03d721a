#include "gui/panels/MovePanel.h"

#include "core/Game.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/turn/GameSaveController.h"
#include "gui/hud/Layout.h"
#include "model/controllers/GameChecks.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/tables/StaticData.h"
#include "model/user/shop/ShopItem.h"

namespace rollgrave::gui {
namespace {

/// Content px between the buttons' middles when they stand one above the other, beside a turned field.
constexpr double BUTTONS_PITCH = 190;
/// Content px from a button's middle to its foot.
constexpr double BUTTONS_FOOT = 85;

const model::Item* revertItem() {
    return core::Game::getStaticData().getItems().getBoostRevertMove();
}

} // namespace

void MovePanel::fill() {
    hide();
    skipInRow_ = content().part("btn_skip").position();
    restoreInRow_ = content().part("btn_restore").position();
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

void MovePanel::layOut() {
    DisplayObject& skip = content().part("btn_skip");
    DisplayObject& restore = content().part("btn_restore");
    if (Layout::turned()) {
        skip.setPosition(0, 0);
        restore.setPosition(0, BUTTONS_PITCH);
        standRightOfField(field_.areaOnStage(), restore.visible() ? BUTTONS_PITCH + BUTTONS_FOOT : BUTTONS_FOOT);
        return;
    }
    skip.setPosition(skipInRow_);
    restore.setPosition(restoreInRow_);
    setScale(1);
    setPosition(BELOW_FIELD);
}

void MovePanel::buyRevert() {
    const model::Item* revert = revertItem();
    const model::ShopItemPtr position = revert ? revert->getShopItem() : nullptr;
    gameplay::GameSaveController& save = field_.getSaveController();
    // From before its payment on, the resume file keeps the turn's start and names the revert owed, until the
    // reverted field's own snapshot replaces them.
    if (!position || field_.getStats().hasResult() || !core::Game::getChecks().enaughItem(position->getPrice()) ||
        !save.owe(*revert)) {
        return;
    }
    model::Queries::itemBuyAndUse(*position, 1, 1,
                                  model::AMF::readInto(scope().guard([this, revert](const Value& answer) {
                                      if (answer["error"].truthy()) {
                                          field_.getSaveController().forgive(*revert);
                                      } else {
                                          field_.restoreLevel();
                                          // A play decided meanwhile takes nothing back, and owes nothing.
                                          field_.getSaveController().forgive(*revert);
                                      }
                                  })));
}

} // namespace rollgrave::gui
