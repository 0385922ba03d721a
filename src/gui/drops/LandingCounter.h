#pragma once

#include "gui/widgets/CountUp.h"
#include "model/tables/items/Item.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// The count of an item that rewards fly to while no counter of that item is on show, as under a window or during a
/// level: it stands over everything in the top left corner, beside or under the counters of other items, rises as
/// they land and goes once the last has landed. Where the window on top would be under them, the counters stand
/// together in the first other corner that keeps them clear of it.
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
    /// On the stage, where it stands now: a reward on its way follows it when it moves.
    Point target() const;

    /// One more reward is on its way: the counter comes, or stays.
    void expect();
    /// One has arrived; after the last the counter lingers a moment and goes.
    void land();

private:
    /// What the counters stand clear of: a window, the drawing in it, the stage's size and the counters on it.
    struct Surroundings {
        std::weak_ptr<const DisplayObject> window;
        std::weak_ptr<const DisplayObject> content;
        Point stage;
        int rows = 0;

        bool operator==(const Surroundings& other) const;
    };
    /// A corner that the counters stand in together.
    enum class Corner { TOP_LEFT, TOP_RIGHT, BOTTOM_LEFT, BOTTOM_RIGHT };

    void init() override;
    static Surroundings surroundings();
    void layOut();
    /// On the stage, where the counter of `row` stands in `corner`, with its scale.
    std::pair<Point, double> placeOf(Corner corner, int row) const;
    Rect boundsAt(const std::pair<Point, double>& place) const;
    void refresh();
    /// How much of the twin can be seen, from 0 to 1.
    double twinSeen() const;

    const model::Item& item_;
    int row_;
    std::weak_ptr<const DisplayObject> twin_;
    Surroundings laidOutIn_;
    int waiting_ = 0;
    double presence_ = 0; ///< From 0 to 1, as it comes and goes.
    Handle presenceTween_;
    toolkit::ClipPtr content_;
    CountUp count_;
};

} // namespace rollgrave::gui
