/*
 * Runs the row of boost slots under the field, or the column beside a turned one, and the button
 * that offers balls for an advert. The slots and listeners are set up once in fill; events then
 * lead to refresh or checkBallsForAd, which bring counts, locks and the button up to date. A touch
 * on a slot rattles its lock, opens the buying window or hands the boost to the controller. Layout
 * and the sliding tweens share offersBalls_ and each slot's baseX, so both must agree on where a
 * slot rests.
 */
#include "gui/panels/BoostsPanel.h"

#include "core/Game.h"
#include "engine/animation/tween/Timeline.h"
#include "engine/animation/tween/Tween.h"
#include "gameplay/aim/Player.h"
#include "gameplay/boosts/AdvertRewards.h"
#include "gameplay/boosts/BoostsController.h"
#include "gameplay/field/GameContainer.h"
#include "gameplay/level/FieldGeometry.h"
#include "gameplay/level/PlayHistory.h"
#include "gameplay/tutorial/TutorController.h"
#include "gui/hud/Layout.h"
#include "gui/windows/buy/BoostBuyWindow.h"
#include "gui/windows/rewards/WheelWindow.h"
#include "model/tables/StaticData.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fmt/format.h>
#include <limits>

namespace rollgrave::gui {
namespace {

constexpr double SLOT_ICON_SCALE = 0.8;
constexpr double BALLS_BUTTON_SCALE = 0.8;
/// How far the slots of the row make room for the balls button; beside a turned field they have room enough.
constexpr double SLOT_SHIFT = 70;
constexpr double SLOT_SHIFT_SECONDS = 0.5;
constexpr int BOOSTS_BOTTOM_MARGIN = 65;
/// Field px kept between the counts and the screen's foot, on a screen whose band below the field is short.
constexpr double SCREEN_FOOT_MARGIN = 12;
/// Field px kept between the launcher's count and the slots under it.
constexpr double COUNT_GAP = 22;
/// Beside a turned field the slots stand one above the other, this many content px apart, with the balls button
/// beside the middle one.
constexpr double SLOTS_PITCH = 190;
// The lowest slot's origin lies one pitch below the middle, at 190, and 90 more are allowed for
// what hangs below it, 280 in all.
constexpr double SLOTS_FOOT = SLOTS_PITCH + 90;
constexpr double BALLS_BESIDE_COLUMN = 180;
constexpr int UNLIMITED = std::numeric_limits<int>::max();

void showBoostState(const toolkit::Clip& slot, const model::Item& boost) {
    const bool available = boost.isAvailable();
    const int count = core::Game::getUser().getItems().getCount(&boost);
    for (const char* name : {"btn_yellow", "icon", "count"}) {
        slot.part(name).setVisible(available);
    }
    for (const char* name : {"btn_grey", "locked"}) {
        slot.part(name).setVisible(!available);
    }
    slot.part("infinity").setVisible(available && count == UNLIMITED);
    // An available boost shows "3" for three owned, "+" for none, and the infinity sign with no
    // text for an unlimited count.
    slot.setText("count", count == UNLIMITED ? "" : count > 0 ? std::to_string(count) : "+");
}

/// A locked slot answers a touch: its padlock rattles and comes to rest. A touch while it rattles adds nothing.
void rattleLock(toolkit::Clip& slot) {
    constexpr std::array SWINGS_DEGREES{14.0, -11.0, 7.0, -4.0, 0.0};
    constexpr double SWING_SECONDS = 0.06;
    DisplayObject& lock = slot.part("locked");
    // The last swing ends at 0, which is what lets the next touch start a new rattle.
    if (lock.rotation() != 0) {
        return;
    }
    Timeline& swings = timeline(lock.scope());
    for (const double degrees : SWINGS_DEGREES) {
        swings.append(lock, SWING_SECONDS).rotation(degrees * gameplay::DEGREE).ease(Ease::SineInOut);
    }
}

} // namespace

void BoostsPanel::fill() {
    gameplay::GameStats& stats = controller_.getContainer().getStats();
    const auto boosts = core::Game::getStaticData().getItems().getBoostsInGame();
    for (std::size_t i = 0; i < BOOST_COUNT; ++i) {
        // On a bonus level every slot is given null and hidden, so slots_ stays empty.
        const bool hasBoost = !stats.isBonusLevel() && i < boosts.size();
        addSlot(content().clip(fmt::format("item_{}", i)), hasBoost ? boosts[i] : nullptr, i);
    }

    ballsForAd_ = toolkit::SpriteUtils::replaceClip(
        content(), "btn_balls_for_ad", toolkit::makeAnimNoCache("ico_ad_ball", BALLS_BUTTON_SCALE, "open"));
    ballsForAd_->setName("btn_balls_for_ad");
    ballsInRow_ = ballsForAd_->position();
    ballsForAd_->stop();
    ballsForAd_->setVisible(false);
    ballsForAd_->onClick([this] { openBallsWheel(); });

    scope().listen(core::Game::getInstance(), core::UserDataEvent::UPDATED, [this] { refresh(); });
    scope().listen(core::Game::getInstance(), core::UserDataEvent::UPDATE_ADS, [this] { checkBallsForAd(); });
    // The offer needs a move already made, so the first finished move may bring the button up.
    scope().listen(stats, gameplay::GameStats::EVENT_MOVE_FINISH, [this] { checkBallsForAd(); });
    refresh();
}

void BoostsPanel::layOut() {
    const bool column = Layout::turned();
    for (BoostSlot& slot : slots_) {
        // In the column, indices 0, 1 and 2 stand at y -190, 0 and 190.
        const Point place = column ? Point{0, (static_cast<double>(slot.index) - 1) * SLOTS_PITCH} : slot.inRow;
        slot.baseX = place.x;
        // A slide still running would carry the slot on to an x of the former layout.
        killTweensOf(slot.clip);
        slot.clip->setPosition(offersBalls_ ? place.x - slotShift() : place.x, place.y);
    }
    ballsForAd_->setPosition(column ? Point{BALLS_BESIDE_COLUMN, 0} : ballsInRow_);

    const Rect field = controller_.getContainer().areaOnStage();
    if (column) {
        standRightOfField(field, SLOTS_FOOT);
        return;
    }
    setScale(1);
    // Where the band below the field is shorter than the row, the row rises towards the launcher, counts and all.
    const double fieldScale = field.width / gameplay::FIELD_WIDTH;
    // Stage px below the field's top, turned into field px: with the field at y 100 on a screen
    // 1000 high and a scale of 0.5, this is 1800.
    const double screenFoot = (core::Game::height() - field.y) / fieldScale;
    const Rect drawn = content().getBounds(this);
    const double foot =
        std::min(2 * core::Game::height() - BOOSTS_BOTTOM_MARGIN + Layout::bannerHeight() + drawn.bottom(),
                 screenFoot - SCREEN_FOOT_MARGIN);
    // It rises no nearer the launcher's count than a clear gap: in a band too short for that, the row is smaller.
    const gameplay::GameContainer& playing = controller_.getContainer();
    const double clear = playing.getPlayer().countBounds(playing).bottom() + COUNT_GAP;
    const double y = std::min(BELOW_FIELD.y, foot - drawn.bottom());
    // The row keeps its full size if its top clears the launcher's count; an empty row also stops
    // here, before its height is divided by.
    if (y + drawn.y >= clear || drawn.height <= 0) {
        setPosition(BELOW_FIELD.x, y);
        return;
    }
    // The row is shrunk to fill the room between clear and foot: 120 px for a row 160 high gives
    // 0.75. If there is no room at all the scale is 0, not negative.
    const double scale = std::max(0.0, foot - clear) / drawn.height;
    setScale(scale);
    // Taking off the scaled top offset puts the row's top on clear, and so its bottom on foot.
    setPosition(BELOW_FIELD.x, clear - drawn.y * scale);
}

void BoostsPanel::addSlot(toolkit::Clip& clip, const model::Item* boost, std::size_t index) {
    clip.setVisible(boost != nullptr);
    if (boost) {
        clip.clip("icon").addChild(boost->getIcon(SLOT_ICON_SCALE));
        clip.onClick([this, boost, &clip] {
            // Availability is asked at the touch and not when the slot is made, so a boost
            // unlocked meanwhile works at once.
            if (boost->isAvailable()) {
                onSlotClick(boost);
            } else {
                rattleLock(clip);
            }
        });
        slots_.push_back({&clip, boost, clip.position(), index, clip.x()});
    }
}

// Gives null for a boost that has no slot, as for any boost on a bonus level.
toolkit::Clip* BoostsPanel::getIcon(const model::Item* boost) const {
    const auto found = std::ranges::find(slots_, boost, &BoostSlot::boost);
    return found == slots_.end() ? nullptr : found->clip;
}

void BoostsPanel::refresh() {
    checkBallsForAd();
    for (const BoostSlot& slot : slots_) {
        showBoostState(*slot.clip, *slot.boost);
    }
}

void BoostsPanel::onSlotClick(const model::Item* boost) {
    const gameplay::GameContainer& field = controller_.getContainer();
    model::UserItems& owned = core::Game::getUser().getItems();
    if (field.isMoving() || !boost->isAvailable()) {
        return;
    }
    // With none owned the buying window opens even if the controller would refuse the boost just
    // now, since that is asked only afterwards.
    if (owned.getCount(boost) <= 0) {
        BoostBuyWindow::of(*boost, guarded(&BoostsPanel::refresh));
        return;
    }
    if (!controller_.isBoostAvailableToUse(boost)) {
        return;
    }
    // A boost used for the tutorial is not taken from the user's items. Otherwise one is taken,
    // and only once the controller has accepted the use.
    if (field.getTutorController().isTutorOnBoost(boost)) {
        refresh();
        controller_.onBoostUsed(boost);
    } else if (controller_.onBoostUsed(boost)) {
        owned.itemUse(boost, 1, guarded(&BoostsPanel::refresh));
    }
}

double BoostsPanel::slotShift() {
    return Layout::turned() ? 0 : SLOT_SHIFT;
}

bool BoostsPanel::canOfferBalls() const {
    const gameplay::GameStats& stats = controller_.getContainer().getStats();
    const model::Item* balls = core::Game::getStaticData().getItems().getFirstByType(model::ItemType::ADD_BALLS);
    return !stats.isBonusLevel() && stats.getMovePast() > 0 && balls && controller_.isBoostAvailableToUse(balls) &&
           gameplay::isAdvertReady(model::UserAdType::ADD_BALLS_START);
}

void BoostsPanel::checkBallsForAd() {
    const bool offers = canOfferBalls();
    // Storing the new state and comparing it with the old lets this be called on every event
    // without restarting the button's animation or the slides.
    if (std::exchange(offersBalls_, offers) == offers) {
        return;
    }
    ballsForAd_->setVisible(offers);
    if (offers) {
        ballsForAd_->playSequence({"open", "idle"});
    }
    for (const BoostSlot& slot : slots_) {
        // The goal is counted from baseX and not from the present x, so an offer that flips in
        // mid-slide adds no drift: a slot based at 200 goes to 130 and back to 200.
        tween(slot.clip, SLOT_SHIFT_SECONDS).x(offers ? slot.baseX - slotShift() : slot.baseX);
    }
}

void BoostsPanel::openBallsWheel() {
    WheelWindow::of(model::UserAdType::ADD_BALLS_START, scope().guard([this](const model::ItemCount& prize) {
        controller_.useAddBallsEternal(prize.getItem());
        // Using the prize may end the offer, so it is checked again.
        checkBallsForAd();
    }));
    // Cleared as soon as the wheel is asked for, without waiting for a prize.
    runState<gameplay::PlayHistory>().wasLose = false;
}

} // namespace rollgrave::gui
