#include "gui/ports/ModelWindows.h"

#include "core/text/Localization.h"
#include "gui/widgets/TextButton.h"
#include "gui/windows/common/InfoWindow.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/rewards/ServerDropWindow.h"

namespace rollgrave::gui {

model::Windows::Hide ModelWindows::showBank(bool) {
    return {};
}

model::Windows::Hide ModelWindows::showSubscription(bool) {
    return {};
}

void ModelWindows::showNoAd() {}

void ModelWindows::showEnergy() {}

void ModelWindows::showDailyChests(bool) {}

void ModelWindows::showMessage(const std::string& title, const std::string& text) {
    const toolkit::ClipPtr ok = toolkit::makeClip(CommonButtonType::ORANGE);
    ok->setName("btn_ok");
    ok->setText("text", core::tr("ok"));
    ok->onClick(InfoWindow::of(title, text, InfoWindow::COMMON, {ok})->hider());
}

void ModelWindows::showPaymentNotice(const model::PaymentNotice& notice) {
    PayInfoWindowRotated::of(notice.iconName, notice.title, notice.main, notice.others);
}

void ModelWindows::showServerDrop(const model::ItemCount& gift) {
    ServerDropWindow::of(gift);
}

void ModelWindows::showMaraphone(const std::shared_ptr<model::UserOfferMaraphone>&, bool) {}

void ModelWindows::showOfferGA(const std::shared_ptr<model::UserOfferGA>&, bool) {}

void ModelWindows::showOfferSK(const std::shared_ptr<model::UserOfferSK>&, bool) {}

void ModelWindows::showOfferLTEnter(const std::shared_ptr<model::UserOfferLT>&) {}

void ModelWindows::showOfferLTWin(const std::shared_ptr<model::UserOfferLT>&, const model::ItemList&) {}

void ModelWindows::showOfferLTFail(const std::shared_ptr<model::UserOfferLT>&) {}

} // namespace rollgrave::gui
