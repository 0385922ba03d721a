#pragma once

#include "gui/windows/rewards/PrizeBox.h"
#include "gui/windows/shared/ResultWindow.h"

namespace rollgrave::gui {

/// Presents a gift that the server has granted: a box to open, and then an advert that doubles it.
class ServerDropWindow final : public ResultWindow {
public:
    static std::shared_ptr<ServerDropWindow> of(model::ItemCount prize) {
        return shown(create<ServerDropWindow>(prize));
    }

    explicit ServerDropWindow(model::ItemCount prize);

    std::string_view getClassName() const override { return "ServerDropWindow"; }

private:
    enum class Phase { Closed, Opened, Doubled };

    toolkit::ClipPtr getContent() override {
        return makeContent("win_prize_from_server", "win_prize_from_server_turned");
    }
    std::span<const std::string_view> pinnedParts() const override { return PrizeBox::HOLDER; }
    void fill() override;
    void showButtons() const;
    void open();
    void onDoubled();

    model::ItemCount prize_;
    int color_;
    Phase phase_ = Phase::Closed;
    std::shared_ptr<PrizeBox> box_;
};

} // namespace rollgrave::gui
