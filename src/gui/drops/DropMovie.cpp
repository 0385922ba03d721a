/*
 * Builds a reward's icon and moves it. An icon may first scatter and rest, or go straight to
 * collect, which moves it onto the stage and flies it along a curve whose end follows the target.
 * The callback runs once the aim has caught up with that target. The collected flag is set on the
 * first collect and not reset, so an icon flies once.
 */
#include "gui/drops/DropMovie.h"

#include "core/Game.h"
#include "core/util/Bezye.h"
#include "engine/animation/tween/Tween.h"
#include "engine/display/Stage.h"
#include "gui/drops/FlightAim.h"
#include "toolkit/Lookups.h"

#include <fmt/format.h>
#include <numbers>

namespace rollgrave::gui {
namespace {

constexpr double LANDING_SCALE = 0.5;
constexpr double LONGEST_GROWTH_SECONDS = 0.5;
constexpr double SWERVE = 150;
constexpr double SCATTER_REACH = 100;
constexpr Point SCATTER_MARGIN{50, 200};
/// Money flies as a burst of this many coins at most, which spreads and then gathers again as it lands.
constexpr int BURST_COINS = 6;
constexpr double BURST_REACH = 110;
constexpr double BURST_SECONDS = 0.3;
/// A count stays hidden while the icon leaves the window that shows the same count.
constexpr double COUNT_SHOWN_AFTER_SECONDS = 0.5;

double randomBetween(double low, double high) {
    return runtime().cosmeticRandom().between(low, high);
}

// The lower margin wins when the space is too small for both: a size of 300 with a margin of 200
// gives 200 for any value.
double keptInside(double value, double margin, double size) {
    return std::max(margin, std::min(value, size - margin));
}

// The curve is captured by value because the motion outlives this call; the node is captured by
// reference and must live as long as the motion.
Tween& along(Tween& motion, DisplayObject& node, const core::Bezye& curve) {
    return motion.value(0, 1, [&node, curve](double t) { node.setPosition(curve.get(t)); });
}

} // namespace

toolkit::ClipPtr DropMovie::makeLooks(const model::ItemCount& itemCount, bool alwaysCount) {
    const toolkit::ClipPtr looks = toolkit::makeClip("item_count_drop");
    looks->clip("icon").addChild(itemCount.getItem()->getIcon());
    looks->setText("count", fmt::format("x{}", itemCount.getCount()));
    looks->part("count").setVisible(alwaysCount || itemCount.getCount() > 1);
    return looks;
}

void DropMovie::init() {
    setTouchable(false);
    looks_ = addChild(makeLooks(itemCount_));
    if (!itemCount_.getItem()->isBase()) {
        return;
    }
    looks_->part("count").setVisible(false);
    // Starts at 1 because the icon in looks_ is the first coin: a count of 3 adds 2 coins, a count
    // of 50 adds 5. They go in at index 0, behind it.
    for (int i = 1; i < std::min(itemCount_.getCount(), BURST_COINS); ++i) {
        burst_.push_back(addChildAt(itemCount_.getItem()->getIcon(), 0));
    }
}

// Coins fly out for 0.3 seconds and return in the rest, so a flight of 1.5 leaves 1.2. The flight
// must last longer than the burst; collect passes 1 to 2.
void DropMovie::spread(double flightSeconds) {
    for (const DisplayObjectPtr& coin : burst_) {
        const Point away = Point::polar(randomBetween(0.4, 1) * BURST_REACH, randomBetween(0, 2 * std::numbers::pi));
        tween(coin.get(), BURST_SECONDS).position(away).ease(Ease::BackOut);
        tween(coin.get(), flightSeconds - BURST_SECONDS).delay(BURST_SECONDS).position({}).ease(Ease::QuadIn);
    }
    if (!itemCount_.getItem()->isBase()) {
        DisplayObject& count = looks_->part("count");
        count.setAlpha(0);
        tween(&count, BURST_SECONDS).delay(COUNT_SHOWN_AFTER_SECONDS).alpha(1);
    }
}

void DropMovie::collect(std::function<Point()> target, DropCallback onCollect, double collectDelay) {
    if (std::exchange(collected_, true)) {
        return;
    }
    // Ends a bounce still under way, which would otherwise fight the flight over the position.
    killTweensOf(this);
    setTouchable(false);
    // Read before the move to the stage, where the old local position would mean another place.
    const Point start = localToGlobal();
    // Near the target's x and the start's y, so the path runs sideways first and then turns
    // towards the counter.
    const Point control{target().x + randomBetween(-SWERVE, SWERVE), start.y + randomBetween(-SWERVE, SWERVE)};
    core::Game::getStage().addChild(shared_from_this())->setPosition(start);

    if (collectDelay > 0) {
        // The present scale is the goal, so it must be read before setScale(0).
        tween(this, std::min(LONGEST_GROWTH_SECONDS, collectDelay)).scale(scale()).alpha(1);
        setScale(0);
        setAlpha(0);
    }
    const double seconds = randomBetween(1, 2);
    spread(seconds);
    const std::shared_ptr<FlightAim> aim = FlightAim::follow(*this, std::move(target));
    tween(this, seconds)
        .value(0, 1,
               [this, start, control, aim](double t) { setPosition(core::Bezye(start, control, aim->where()).get(t)); })
        .scale(LANDING_SCALE)
        .delay(collectDelay)
        .onComplete([this, aim, onCollect] {
            aim->land([this, onCollect] {
                if (onCollect) {
                    onCollect(*this);
                }
            });
        });
}

// Rests 50 to 150 below the start, within the margins, and becomes touchable only then.
void DropMovie::scatter(Callback onRest) {
    const Point rest{
        keptInside(x() + randomBetween(-SCATTER_REACH, SCATTER_REACH), SCATTER_MARGIN.x, core::Game::width()),
        keptInside(y() + SCATTER_REACH * randomBetween(0.5, 1.5), SCATTER_MARGIN.y, core::Game::height())};
    along(tween(this, 1), *this, {position(), {rest.x, y() - SCATTER_REACH}, rest})
        .ease(Ease::BounceOut)
        .onComplete([this, onRest] {
            setTouchable(true);
            onRest();
        });
}

void DropMovie::downAndHide(DropCallback onComplete, double dy, double time) {
    // Takes the present y as its goal before the jump: from 300 with dy -100 the icon starts at
    // 200 and sinks to 300.
    tween(this, time).y(y()).scale(0.5).alpha(0.5).onComplete([this, onComplete] { onComplete(*this); });
    setY(y() + dy);
}

} // namespace rollgrave::gui
