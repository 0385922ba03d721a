#pragma once

#include "gui/windows/shared/ShopWindow.h"

namespace rollgrave::gui {

/// The bank: money packs, the two perks, free money for an advert and, above them, the running chest offer.
class BankWindowNew final : public ShopWindow {
public:
    static std::shared_ptr<BankWindowNew> of(bool queue = false);

    std::string_view getClassName() const override { return "BankWindowNew"; }

private:
    toolkit::ClipPtr getContent() override { return makeContent("bank_window_new", "bank_window_new_turned"); }
    void fill() override;
    void fillAdvertSlot(toolkit::Clip& slot);
    void showAdvertLock();
};

} // namespace rollgrave::gui
