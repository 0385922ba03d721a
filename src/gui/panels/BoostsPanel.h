#pragma once

#include "gui/panels/LevelPanel.h"

namespace rollgrave::model {
class Item;
} // namespace rollgrave::model
namespace rollgrave::gameplay {
class BoostsController;
} // namespace rollgrave::gameplay

namespace rollgrave::gui {

/// What the player can use between turns: three boosts, and extra balls for an advert.
class BoostsPanel final : public LevelPanel {
public:
    explicit BoostsPanel(gameplay::BoostsController& controller)
        : LevelPanel("boosts_panel"), controller_(controller) {}

    /// The slot that holds this boost, or null.
    toolkit::Clip* getIcon(const model::Item* boost) const;

private:
    static constexpr std::size_t BOOST_COUNT = 3;

    struct BoostSlot {
        toolkit::Clip* clip;
        const model::Item* boost;
        /// Where it stands in the row below an upright field, and which of the row it is.
        Point inRow;
        std::size_t index;
        /// Where it stands while no balls are offered.
        double baseX;
    };

    void fill() override;
    void layOut() override;

    void addSlot(toolkit::Clip& clip, const model::Item* boost, std::size_t index);
    void refresh();
    void onSlotClick(const model::Item* boost);

    /// How far left the slots stand while balls are offered.
    static double slotShift();
    bool canOfferBalls() const;
    void checkBallsForAd();
    void openBallsWheel();

    gameplay::BoostsController& controller_;
    std::vector<BoostSlot> slots_;
    toolkit::ClipAnimPtr ballsForAd_;
    Point ballsInRow_;
    bool offersBalls_ = false;
};

} // namespace rollgrave::gui
