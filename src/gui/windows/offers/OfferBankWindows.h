#pragma once

#include "gui/windows/offers/TimedOfferWindow.h"
#include "model/user/offers/UserOfferBankPosition.h"

namespace rollgrave::gui {

/// Sells the bank position of a timed offer. The two such windows differ in their look alone.
class OfferBankWindow : public TimedOfferWindow {
public:
    struct Look {
        std::string_view symbol;
        std::string_view turnedSymbol;
        std::string_view armature;
        std::optional<int> cellWidth;
    };

    OfferBankWindow(const std::shared_ptr<model::UserOfferBankPositionAbstract>& offer, Look look)
        : TimedOfferWindow(offer), position_(offer->getBankItem()), look_(look) {}

private:
    toolkit::ClipPtr getContent() override { return makeContent(look_.symbol, look_.turnedSymbol); }
    void fill() override;

    model::UserBankItemPtr position_;
    Look look_;
};

/// The chest of boosts.
class OfferGAWindow final : public OfferBankWindow {
public:
    static std::shared_ptr<OfferGAWindow> of(const std::shared_ptr<model::UserOfferGA>& offer, bool queue);

    using OfferBankWindow::OfferBankWindow;

    std::string_view getClassName() const override { return "OfferGAWindow"; }
};

/// The dealer's heap of money.
class OfferSKWindow final : public OfferBankWindow {
public:
    static std::shared_ptr<OfferSKWindow> of(const std::shared_ptr<model::UserOfferSK>& offer, bool queue);

    using OfferBankWindow::OfferBankWindow;

    std::string_view getClassName() const override { return "OfferSKWindow"; }
};

} // namespace rollgrave::gui
