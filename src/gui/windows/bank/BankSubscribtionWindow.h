#pragma once

#include "gui/windows/bank/BankSlots.h"
#include "gui/windows/shared/ShopWindow.h"

namespace rollgrave::gui {

/// Sells the subscription, or tells how long it still runs. The server knows the window by this spelling.
class BankSubscribtionWindow final : public ShopWindow {
public:
    static std::shared_ptr<BankSubscribtionWindow> of(bool queue = false) {
        return shown(create<BankSubscribtionWindow>(), opening(queue));
    }

    std::string_view getClassName() const override { return "BankSubscribtionWindow"; }

private:
    toolkit::ClipPtr getContent() override {
        return makeContent("bank_subscribtion_window", "bank_subscribtion_window_turned");
    }
    bool needToAnimateButtons() const override { return true; }
    void fill() override { BankSlots::fillSubscription(*this, content()); }
};

} // namespace rollgrave::gui
