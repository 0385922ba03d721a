/*
 * Turns the model's requests into concrete windows, mostly with a single call to the window's
 * static `of`. Bank and subscription also hand back a hider, so the caller can close what it
 * opened. A `queue` flag is passed on to the window unchanged. Messages take more work: they are
 * looked up by id among the open windows first, and their button is built here.
 */
#include "gui/ports/ModelWindows.h"

#include "core/text/Localization.h"
#include "gui/framework/WindowContainer.h"
#include "gui/widgets/TextButton.h"
#include "gui/windows/bank/BankSubscribtionWindow.h"
#include "gui/windows/bank/BankWindowNew.h"
#include "gui/windows/bank/NoAdWindow.h"
#include "gui/windows/buy/EnergyWindow.h"
#include "gui/windows/chests/DailyChestsWindow.h"
#include "gui/windows/common/InfoWindow.h"
#include "gui/windows/offers/OfferBankWindows.h"
#include "gui/windows/offers/OfferLTEnterWindow.h"
#include "gui/windows/offers/OfferLTFailWindow.h"
#include "gui/windows/offers/OfferLTWinWindow.h"
#include "gui/windows/offers/OfferMaraphoneWindow.h"
#include "gui/windows/rewards/PayInfoWindowRotated.h"
#include "gui/windows/rewards/ServerDropWindow.h"

namespace rollgrave::gui {

model::Windows::Hide ModelWindows::showBank(bool queue) {
    return BankWindowNew::of(queue)->hider();
}

model::Windows::Hide ModelWindows::showSubscription(bool queue) {
    return BankSubscribtionWindow::of(queue)->hider();
}

void ModelWindows::showNoAd() {
    NoAdWindow::of();
}

void ModelWindows::showEnergy() {
    EnergyWindow::of();
}

void ModelWindows::showDailyChests(bool queue) {
    DailyChestsWindow::of(queue);
}

// Title and text together form the id, so "A" with "B" gives "message:A", a line break and "B".
// The same title with another text therefore counts as a new message.
void ModelWindows::showMessage(const std::string& title, const std::string& text) {
    // A message that is open already says it: the same one again on top of it says nothing more.
    const std::string id = "message:" + title + "\n" + text;
    if (const auto layer = WindowContainer::current(); layer && layer->getWindowById(id)) {
        return;
    }
    const toolkit::ClipPtr ok = toolkit::makeClip(CommonButtonType::ORANGE);
    ok->setName("btn_ok");
    ok->setText("text", core::tr("ok"));
    const std::shared_ptr<InfoWindow> window = InfoWindow::of(title, text, InfoWindow::COMMON, {ok});
    // The lookup above finds a window by this id; without it a repeated message would open a
    // second time.
    window->setId(id);
    // The click is wired last because the window needs the button to be built, while the hider
    // needs the window.
    ok->onClick(window->hider());
}

void ModelWindows::showPaymentNotice(const model::PaymentNotice& notice) {
    PayInfoWindowRotated::of(notice.iconName, notice.title, notice.main, notice.others);
}

void ModelWindows::showServerDrop(const model::ItemCount& gift) {
    ServerDropWindow::of(gift);
}

void ModelWindows::showMaraphone(const std::shared_ptr<model::UserOfferMaraphone>& offer, bool queue) {
    OfferMaraphoneWindow::of(offer, queue);
}

void ModelWindows::showOfferGA(const std::shared_ptr<model::UserOfferGA>& offer, bool queue) {
    OfferGAWindow::of(offer, queue);
}

void ModelWindows::showOfferSK(const std::shared_ptr<model::UserOfferSK>& offer, bool queue) {
    OfferSKWindow::of(offer, queue);
}

void ModelWindows::showOfferLTEnter(const std::shared_ptr<model::UserOfferLT>& offer) {
    OfferLTEnterWindow::of(offer);
}

// The win window is built from the reward alone; the offer is not passed on.
void ModelWindows::showOfferLTWin(const std::shared_ptr<model::UserOfferLT>&, const model::ItemList& reward) {
    OfferLTWinWindow::of(reward);
}

void ModelWindows::showOfferLTFail(const std::shared_ptr<model::UserOfferLT>&) {
    OfferLTFailWindow::of();
}

} // namespace rollgrave::gui
