/*
 * Turns a wheel of prizes to the slot that the server names, after a spin has been granted for an
 * advert or a payment. The grant waits in win_ while the motion runs under spinning_, and settle
 * then applies the waiting answer, counts the spins again and passes the prize on. settle and
 * flyPrize each empty the field they take from, so the ordinary stop and an early closing can both
 * call them and the prize is still handed over once.
 */
#include "gui/windows/rewards/WheelWindow.h"

#include "core/Game.h"
#include "core/sound/SoundController.h"
#include "core/text/Localization.h"
#include "core/util/MathExt.h"
#include "engine/animation/tween/Timeline.h"
#include "gui/drops/DropContainer.h"
#include "gui/screens/MainContainer.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Figures.h"
#include "gui/windows/shared/Goods.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

using core::Game;

constexpr int SLOTS = model::UserWheel::ITEMS_COUNT;
/// More spins than this are not worth counting down.
constexpr int MOST_SPINS_SHOWN = 10;
constexpr double WHEEL_MOON_SCALE = 1.35;
constexpr double WHEEL_CINEMA_Y = -20;
constexpr double MONEY_COUNT_RISE = 30;
constexpr Color ODD_SLOT_COLOR = 0x84FF00;

// Angles are in degrees, clockwise.
constexpr int FULL_TURN = 360;
// Whole turns ahead of the stopping angle; they keep the long turn running forward whichever slot
// has won.
constexpr int SPIN_TURNS = 5;
constexpr int SWING_BACK = 10;
constexpr double SWING_BACK_SECONDS = 0.5;
constexpr double SPIN_SECONDS = 5;
/// How long the wheel shows what it stopped on before the prize flies off and the window closes.
constexpr double PRIZE_SHOW_SECONDS = 1.4;
constexpr double PRIZE_POP_SECONDS = 0.35;
constexpr double PRIZE_POP_SCALE = 1.25;

// Turning clockwise by a slot's own angle would carry it further away, so the wheel makes up the
// rest of the circle instead. With six slots of 60 degrees, slot 2 gives 1800 + 4 * 60 = 2040, and
// the outer remainder makes slot 0 stop at 1800 rather than a turn later.
int stopAngleOf(int slot) {
    return FULL_TURN * SPIN_TURNS + (SLOTS - slot) % SLOTS * (FULL_TURN / SLOTS);
}

} // namespace

std::shared_ptr<WheelWindow> WheelWindow::of(const model::UserAdType& adType, PrizeCallback onComplete) {
    return shown(create<WheelWindow>(adType, std::move(onComplete)));
}

// The prizes are read once, here; the slots that are drawn and the prize that settle reports both
// come from this list. The kind is kept by reference and must outlive the window.
WheelWindow::WheelWindow(const model::UserAdType& adType, PrizeCallback onComplete)
    : adType_(adType), onComplete_(std::move(onComplete)),
      slots_(Game::getUser().getWheel().getItemsByType(adType.getId())) {}

void WheelWindow::fill() {
    content().setText("title", core::tr("wheel_title"));
    showSpinsLeft();
    DisplayObject& wheel = content().part("wheel");
    toolkit::ClipAnim& moon = addFigure(content(), "moon", WHEEL_MOON_SCALE);
    moon.setPosition(wheel.position());
    content().addChildAt(moon.shared_from_this(), content().getChildIndex(wheel));
    // A list shorter than the wheel leaves the remaining slots as they are drawn.
    for (int slot = 0; slot < std::min<int>(SLOTS, std::ssize(slots_)); ++slot) {
        fillSlot(slot);
    }
    // Leaves the wheel where it stands, but sets the counts upright. It must follow fillSlot,
    // which gives the counts their pivots.
    turnWheel(core::MathExt::getDegrees(wheel.rotation()));

    // An advert may be answered after the window has ended. The lifetime is tested before any
    // member is touched, and a late answer goes straight to the player, since with needReadAmf off
    // nobody else applies it.
    const auto onAnswer = [this, alive = scope().lifetime()](const Value& answer) {
        if (alive.expired()) {
            Game::getUser().changeUserDataFromServer(answer);
        } else {
            onGranted(answer);
        }
    };
    AdvertButtons::offerAdvertOrPrice(content(),
                                      {.kind = adType_,
                                       .onGranted = onAnswer,
                                       .adButton = "btn_rotate",
                                       .isOpen = [this] { return !rolling_; },
                                       .cinemaY = WHEEL_CINEMA_Y,
                                       .needReadAmf = false,
                                       .onRefused = [] { Game::getUser().setDispatchUpdate(true); }},
                                      "roll_for");
    // The call above has just set the visibility of "btn_buy" from the price, so a fill during a
    // spin has to hide the buttons again.
    if (rolling_) {
        hideButtons();
    }
}

// The outer "item_N" carries the slot's angle and receives the light; the inner "item" holds icon
// and count, and is what pops and flies.
toolkit::Clip& WheelWindow::slotClip(int slot) const {
    return content().clip(fmt::format("wheel.item_{}.item", slot));
}

void WheelWindow::fillSlot(int slot) const {
    const model::ItemCount& prize = slots_[slot];
    toolkit::Clip& clip = slotClip(slot);
    clip.setValue("itemCount", prize);
    putIcon(clip.clip("icon"), prize.getItem()->getIcon());
    clip.setText("count", isBallsWheel() ? prize.getItem()->getValue() : prize.getCount());

    toolkit::ClipText& count = clip.text("count");
    if (prize.getItem() == Game::getStaticData().getItems().getMoneyItem()) {
        count.setY(count.y() - MONEY_COUNT_RISE);
    }
    if (slot % 2 == 1) {
        count.setColor(ODD_SLOT_COLOR);
    }
    // The count turns about its own middle, to be kept upright however the wheel stands.
    const Point middle = count.localBounds().center();
    // Moving the pivot alone would shift the text, so the position moves by the same amount: a
    // middle of (20, 10) becomes the pivot and is added to the position.
    count.setPivot(middle.x, middle.y);
    count.setPosition(count.position() + middle);
}

void WheelWindow::turnWheel(double degrees) const {
    DisplayObject& wheel = content().part("wheel");
    wheel.setRotation(core::MathExt::getRadians(degrees));
    for (int slot = 0; slot < std::min<int>(SLOTS, std::ssize(slots_)); ++slot) {
        // In radians, like both rotations. A slot drawn at 60 degrees on a wheel turned by 30
        // needs its count at -90 to read level.
        const double turned = content().part(fmt::format("wheel.item_{}", slot)).rotation() + wheel.rotation();
        slotClip(slot).part("count").setRotation(-turned);
    }
}

void WheelWindow::showSpinsLeft() const {
    const int left = Game::getUser().getAds().getAvailableCount(adType_);
    content().setText("wheel_count", left <= MOST_SPINS_SHOWN ? core::tr("wheel_count", left) : "");
}

void WheelWindow::hideButtons() const {
    for (const char* button : {"btn_close", "btn_rotate", "btn_buy"}) {
        content().part(button).setVisible(false);
    }
}

// The server counts slots from 1, so a "win_slot" of 3 becomes slot 2, while 0 or a number past
// the list becomes none. Without a known slot, or with the window already hiding, there is nothing
// to spin to, and the answer is settled at once.
void WheelWindow::onGranted(const Value& answer) {
    const int number = answer["win_slot"].toInt();
    const bool known = number >= 1 && number <= std::ssize(slots_);
    win_ = Win{answer, known ? std::optional(number - 1) : std::nullopt};
    if (known && !isHiding()) {
        spin();
    } else {
        settle();
        hide();
    }
}

void WheelWindow::spin() {
    rolling_ = true;
    setBackBtnAvailable(false);
    hideButtons();

    const int stop = stopAngleOf(*win_->slot);
    const auto turnTo = [this](double degrees) { turnWheel(degrees); };
    Timeline& motion = timeline(scope());
    // The wheel first swings back from 0 to -10 degrees, and the long turn sets out from that same
    // angle, so the two join without a jump.
    motion.append(nullptr, SWING_BACK_SECONDS).value(0, -SWING_BACK, turnTo);
    motion.call([] { Game::getSoundController().playSoundWheelLoop(); });
    motion.append(nullptr, SPIN_SECONDS).value(-SWING_BACK, stop, turnTo).ease(Ease::CubicInOut);
    spinning_ = motion.onComplete([this, turnTo, stop] {
        // Brings the angle back within a single turn: a stop of 2040 leaves the wheel at 239, and
        // 1800 leaves it at 359.
        turnTo((stop - 1) % FULL_TURN);
        Game::getSoundController().playSoundWheelStop();
        // Copied first, because settle empties win_.
        const int slot = *win_->slot;
        settle();
        lightSlot(slot);
        // The same handle now holds the wait, so realHide can cancel this stage as it can the
        // spin.
        spinning_ = scope().delayedCall(PRIZE_SHOW_SECONDS, [this] {
            flyPrize();
            hide();
        });
    });
}

void WheelWindow::lightSlot(int slot) {
    auto& turn = content().clip(fmt::format("wheel.item_{}", slot));
    toolkit::ClipAnim& light = addFigure(turn, "wheel_slot_light", 1, {"open", "idle"});
    turn.setPart("slot_light", turn.addChildAt(light.shared_from_this(), 0));
    toolkit::Clip& prize = slotClip(slot);
    tween(scope(), prize, PRIZE_POP_SECONDS).scale(prize.scale() * PRIZE_POP_SCALE).ease(Ease::BackOut);
}

// Taking the slot out makes a second call do nothing, as when realHide follows the flight started
// after the spin.
void WheelWindow::flyPrize() {
    if (const std::optional<int> slot = std::exchange(prizeToFly_, std::nullopt)) {
        Game::getMainContainer().getDropContainer()->drawPrize(&slotClip(*slot));
    }
}

// Reached from the stop, from a grant that cannot spin and from realHide; whichever comes first
// does the work. The answer is applied before the spins are counted, so that the label shows the
// new number.
void WheelWindow::settle() {
    const std::optional<Win> win = std::exchange(win_, std::nullopt);
    if (!win) {
        return;
    }
    Game::getSoundController().stopSoundWheelLoop();
    // The prize is the player's as the wheel stops, so that the window's purse shows it at once; its flight only shows
    // where it goes. The answer's events and its time were taken when it arrived; reading it again would report them
    // twice.
    Game::getUser().changeUserDataFromServer(win->answer);
    Game::getUser().setDispatchUpdate(true);
    showSpinsLeft();
    if (!win->slot) {
        return;
    }
    model::notify(onComplete_, slots_[*win->slot]);
    if (!isBallsWheel()) {
        prizeToFly_ = win->slot;
    }
}

void WheelWindow::realHide(bool sound) {
    // The player cannot close a spinning wheel, but the game can; the prize is paid for either way.
    spinning_.cancel();
    // The motion had to be cancelled before this, since its end reads the slot from win_, which is
    // emptied here. The flight comes before the base hides the window because it starts from the
    // slot's clip.
    settle();
    flyPrize();
    CommonWindowRotatable::realHide(sound);
}

} // namespace rollgrave::gui
