#include "gui/windows/rewards/PrizeBox.h"

#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gui {
namespace {

constexpr double PRIZE_BOX_SCALE = 1.25;
constexpr double PRIZE_CELL_SCALE = 0.5;
/// The cell is drawn for a prize icon of twice its size, as the key chests show theirs.
constexpr double PRIZE_ICON_SCALE = 2;

} // namespace

void PrizeBox::init() {
    box_ = &addFigure(*this, "reward_prize_" + std::to_string(color_), PRIZE_BOX_SCALE, {"in", "close_idle"});
    // The bone takes over the transform of what it shows, hence the holder.
    const auto holder = create<toolkit::Clip>();
    cell_ = holder->addChild(toolkit::makeClip("item_count_drop_2"));
    cell_->setScale(PRIZE_CELL_SCALE);
    if (prize_) {
        cell_->clip("icon").addChild(prize_->getItem()->getIcon(PRIZE_ICON_SCALE));
        showCount(prize_->getCount());
    }
    box_->replaceBone("prize", holder);
}

void PrizeBox::open() {
    box_->playSequence({"change", "open"});
}

void PrizeBox::showCount(int count) const {
    cell_->setText("count", timesText(count));
}

} // namespace rollgrave::gui
