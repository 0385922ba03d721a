#pragma once

#include "host/sandbox/SystemScreen.h"

namespace rollgrave::host {

/// The sandbox store's question: "btn_buy" confirms, "btn_cancel" and the back key cancel.
class PurchaseSheet final : public SystemScreen {
public:
    using Decision = std::function<void(bool confirmed)>;

    PurchaseSheet(std::string product, std::string price, Decision onDecided);

private:
    void init() override;
    void onBackKey() override { decide(false); }
    void decide(bool confirmed);

    std::string product_;
    std::string price_;
    Decision onDecided_;
};

} // namespace rollgrave::host
