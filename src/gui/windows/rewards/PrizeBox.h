#pragma once

#include "model/tables/items/ItemCount.h"
#include "toolkit/anim/ClipAnim.h"

namespace rollgrave::gui {

/// A gift box that drops in closed, and opens on the prize inside.
class PrizeBox final : public toolkit::Clip {
public:
    /// Boxes come in the colours 1 to this.
    static constexpr int COLORS = 4;
    /// The part of a window that holds the box. Its lid and rays fly beyond the window's edges as it opens, so a turned
    /// window does not shrink to keep them on the screen.
    static constexpr std::string_view HOLDER[] = {"anim"};

    /// Without a prize the box is empty.
    PrizeBox(int color, std::optional<model::ItemCount> prize) : color_(color), prize_(prize) {}

    void open();
    /// The number under the prize.
    void showCount(int count) const;

private:
    void init() override;

    int color_;
    std::optional<model::ItemCount> prize_;
    toolkit::ClipAnim* box_ = nullptr;
    toolkit::ClipPtr cell_;
};

} // namespace rollgrave::gui
