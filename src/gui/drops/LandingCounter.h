#pragma once

#include "gui/widgets/CountUp.h"
#include "model/tables/items/Item.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// The count of an item that rewards fly to while no counter of that item is on show, as under a window or during a
/// level: it stands over everything in the top left corner, beside or under the counters of other items, rises as
/// they land and goes once the last has landed.
class LandingCounter final : public toolkit::Clip {
public:
    /// Money's counter stands first, where the bar keeps its purse; the others beside it, or in a level one under the
    /// other below it.
    static constexpr int MONEY_ROW = 0;

    /// `twin` is the bar's own counter of the item, over which this one stands: this shows only as far as that one is
    /// faded out, so that a window that hides the bar while rewards fly leaves the count in its place.
    LandingCounter(const model::Item& item, int row, std::weak_ptr<const DisplayObject> twin = {})
        : item_(item), row_(row), twin_(std::move(twin)) {}

    int getRow() const { return row_; }
    /// On the stage.
    Point target() const;

    /// One more reward is on its way: the counter comes, or stays.
    void expect();
    /// One has arrived; after the last the counter lingers a moment and goes.
    void land();

private:
    void init() override;
    void layOut();
    void refresh();
    /// How much of the twin can be seen, from 0 to 1.
    double twinSeen() const;

    const model::Item& item_;
    int row_;
    std::weak_ptr<const DisplayObject> twin_;
    int waiting_ = 0;
    double presence_ = 0; ///< From 0 to 1, as it comes and goes.
    Handle presenceTween_;
    toolkit::ClipPtr content_;
    CountUp count_;
};

} // namespace rollgrave::gui
