/*
 * Fills the window that sells the no-ad item: the texts and picture always, the button only when
 * the bank has a position for that item. The purchase itself is handed to `buyFromStore`.
 */
#include "gui/windows/bank/NoAdWindow.h"

#include "core/Game.h"
#include "core/text/Localization.h"
#include "gui/art/ClipLoader.h"
#include "gui/windows/shared/Purchases.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

namespace rollgrave::gui {
namespace {

constexpr double TABLET_SCALE = 2.415;

} // namespace

void NoAdWindow::fill() {
    content().setText("title", core::tr("no_ad_title"));
    content().setText("text", core::tr("no_ad_desc"));
    content().clip("img").addChild(ClipLoader::ofCenter("img/tablet_pic.png", {.scale = TABLET_SCALE}));

    const model::UserBankItemPtr position =
        core::Game::getUser().getBank().getByItem(core::Game::getStaticData().getItems().getNoAdItem());
    toolkit::Clip& buy = content().clip("btn_buy");
    // With nothing on sale the window still opens and explains itself, but has no button.
    buy.setVisible(position != nullptr);
    if (position) {
        buy.setText("text", core::tr("no_ad_button", position->getLabel()));
        buy.onClick(buyFromStore(*this, position));
    }
}

} // namespace rollgrave::gui
