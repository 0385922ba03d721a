/*
 * Declares the model's way to open windows without knowing their classes: the model calls the
 * `model::Windows` interface, and this class picks the window. It keeps no state of its own.
 */
#pragma once

#include "model/ports/Windows.h"

namespace rollgrave::gui {

/// Opens the windows that the model asks for.
class ModelWindows final : public model::Windows {
public:
    // The returned `Hide` belongs to the window opened by this call, as it does for the
    // subscription; the other methods return nothing, so their callers get no handle for closing
    // the window.
    Hide showBank(bool queue) override;
    Hide showSubscription(bool queue) override;
    void showNoAd() override;
    void showEnergy() override;
    void showDailyChests(bool queue) override;
    void showPaymentNotice(const model::PaymentNotice& notice) override;
    void showServerDrop(const model::ItemCount& gift) override;
    void showMessage(const std::string& title, const std::string& text) override;

    void showMaraphone(const std::shared_ptr<model::UserOfferMaraphone>& offer, bool queue) override;
    void showOfferGA(const std::shared_ptr<model::UserOfferGA>& offer, bool queue) override;
    void showOfferSK(const std::shared_ptr<model::UserOfferSK>& offer, bool queue) override;
    void showOfferLTEnter(const std::shared_ptr<model::UserOfferLT>& offer) override;
    void showOfferLTWin(const std::shared_ptr<model::UserOfferLT>& offer, const model::ItemList& reward) override;
    void showOfferLTFail(const std::shared_ptr<model::UserOfferLT>& offer) override;
};

} // namespace rollgrave::gui
