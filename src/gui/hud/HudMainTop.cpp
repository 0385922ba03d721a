/*
 * Builds the bar from one clip and keeps it in step with the game. `init` lays the clip out,
 * records where its movable parts are drawn, wires the buttons and then listens for events, which
 * lead to `setScreen`, `refresh`, `showEnergy`, `showSwitches` or `onStageResize`. `setScreen`
 * stores the screen that `refresh`, `showSwitches` and `placeBadge` read, then brings the whole
 * bar up to date. Positions are worked out from the recorded ones, not the current ones, so
 * repeated resizes cause no drift.
 */
#include "gui/hud/HudMainTop.h"

#include "core/GameTimer.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "engine/display/Stage.h"
#include "gameplay/field/GameContainer.h"
#include "gui/drops/DropContainer.h"
#include "gui/hud/BallsAnim.h"
#include "gui/hud/FreeMoneyPanel.h"
#include "gui/hud/Layout.h"
#include "gui/hud/TesterConsole.h"
#include "gui/screens/MainContainer.h"
#include "gui/widgets/SoundSwitches.h"
#include "gui/windows/balls/BallsShopWindow.h"
#include "model/controllers/BankController.h"
#include "model/controllers/OffersController.h"
#include "model/user/UserData.h"
#include "toolkit/Lookups.h"
#include "toolkit/text/TextFormating.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

using core::Game;
using core::GameEvent;

// At 1200 the marathon and close buttons share one spot: `refresh` shows the first only outside
// levels and `setScreen` shows the second only in them, so they do not overlap.
constexpr double CORNER_BUTTON_X = Layout::CANVAS_WIDTH - 100;
constexpr Point FREE_MONEY_POSITION{Layout::CANVAS_WIDTH - 200, 400};
constexpr Point CONSOLE_BUTTON_POSITION{300, 80};
constexpr double CONSOLE_BUTTON_SCALE = 0.4;
/// A bonus level's tickets counter hangs lower than the star bar, so the sound badge stands under it there.
constexpr double BADGE_DROP_ON_BONUS_LEVELS = 48;
/// The badge and its word are drawn to sit under the switch, at the switch's size; alone in a level they are read from
/// afar, over a moving field, and stand larger, lower by as much as they grow so as to keep clear of the star bar.
constexpr double BADGE_SCALE_IN_LEVELS = 1.4;
constexpr double BADGE_DROP_IN_LEVELS = 16;
/// Canvas units by which the badge moves to stand under the pause button, its right edge under the button's.
constexpr Point BADGE_SHIFT_UNDER_PAUSE{275, 77};

/// Null while the daily chests stand in for it.
std::shared_ptr<model::UserOfferMaraphone> runningMarathon() {
    if (core::Settings::get().NEW_MARAPHONE) {
        return nullptr;
    }
    return Game::getUser().getOffers().getByType<model::UserOfferMaraphone>(model::UserOfferType::MARAPHONE);
}

} // namespace

void HudMainTop::init() {
    content_ = addChild(toolkit::makeClip("main_menu_top"));
    content_->part("btn_maraphone").setX(CORNER_BUTTON_X);
    content_->part("btn_close").setX(CORNER_BUTTON_X);
    content_->clip("btn_ball.icon").addChild(create<BallsAnim>());
    freeMoney_ = content_->addChild(create<FreeMoneyPanel>());
    freeMoney_->setPosition(FREE_MONEY_POSITION);
    // The swap comes before the positions are recorded, so that the list holds the animation and
    // not the drawn button, which moves inside it.
    animateDailyChestsButton();
    // Parts beyond the middle, x 650, are pinned to the right edge. The free money panel at 1100
    // and the corner buttons at 1200 count among them only because they are placed before this
    // loop.
    for (const DisplayObjectPtr& part : content_->children()) {
        if (part->x() > Layout::CANVAS_WIDTH / 2) {
            rightParts_.emplace_back(part.get(), part->x());
        }
    }
    // These two may also be in `rightParts_`; `onStageResize` therefore calls `placeBadge` last,
    // so that its position wins.
    for (const std::string_view name : {"sound_badge", "sound_text"}) {
        DisplayObject& part = content_->part(name);
        badgeParts_.emplace_back(&part, part.position());
    }
    wireButtons();

    Game& bus = Game::getInstance();
    scope().listen(Game::getStage(), Stage::RESIZE, [this] { onStageResize(); });
    scope().listen(bus, core::UserDataEvent::UPDATED, [this] { refresh(); });
    // Money that starts flying leaves the counter until it lands.
    scope().listen(bus, DropContainer::DROP_NEW, [this] { refresh(); });
    scope().listen(bus, GameEvent::TO_AREA, [this] { setScreen(Screen::Map); });
    scope().listen(bus, GameEvent::TO_OFFER_LEVELS, [this] { setScreen(Screen::OfferLevels); });
    scope().listen(bus, GameEvent::TO_GAME, [this] { setScreen(Screen::Level); });
    scope().listen(core::GameTimer::getTimer(), [this] { showEnergy(); });
    // The pause window has switches of its own; the word in the bar follows them.
    scope().listen(bus, SoundSwitches::CHANGED, [this] { showSwitches(); });
    // Gives the bar its first full drawing, so it needs the clip, the free money panel and both
    // lists of parts in place.
    setScreen(Screen::Map);
}

void HudMainTop::animateDailyChestsButton() {
    // Holding a shared pointer keeps the button alive while it is out of the tree, between the
    // swap and its move into the holder.
    const DisplayObjectPtr button = content_->part("btn_maraphone_new").shared_from_this();
    const auto anim = toolkit::SpriteUtils::replaceClip(*content_, "btn_maraphone_new",
                                                        toolkit::makeAnimNoCache("btn_ball", 1, "idle"), false);
    const auto holder = create<Clip>();
    // The button's old position was relative to the bar; inside the holder it would push the
    // button off the bone.
    holder->addChild(button)->setPosition(0, 0);
    anim->replaceBone("ball", holder);
}

void HudMainTop::wireButtons() {
    content_->clip("money_panel").onClick([] { Game::getBankController().showBank(); });
    content_->clip("energy_panel").onClick([] { model::Windows::get().showEnergy(); });
    content_->clip("btn_maraphone_new").onClick([] { model::Windows::get().showDailyChests(false); });
    content_->clip("btn_ball").onClick([] { BallsShopWindow::of(); });
    content_->clip("btn_maraphone").onClick([] {
        // Looked up at the tap and not when wired, since the marathon may have started or ended in
        // between; without one the tap does nothing.
        if (const auto marathon = runningMarathon()) {
            Game::getOffersController().onIconClick(marathon);
        }
    });
    content_->clip("btn_close").onClick([] {
        if (gameplay::GameContainer* field = Game::getMainContainer().getGameContainer()) {
            field->onExit();
        }
    });
    SoundSwitches::wire(*content_, [this] { showSwitches(); });
}

void HudMainTop::addConsoleButton() {
    const toolkit::ClipPtr button = content_->addChild(toolkit::makeClip("btn_green"));
    // Registering the part under this name is what makes the check in `refresh` succeed next time,
    // so that the button is added once. Coming after the right-hand parts were recorded, it keeps
    // its x on a resize.
    content_->setPart("btn_cheats", button);
    button->setName("btn_cheats");
    button->setText("text", "Cheats");
    button->setAlpha(0);
    button->setPosition(CONSOLE_BUTTON_POSITION);
    button->setScale(CONSOLE_BUTTON_SCALE);
    button->onClick([] { TesterConsole::get().show(); });
}

void HudMainTop::setScreen(Screen screen) {
    // Must be set first: the calls below read it to decide what to show and where.
    screen_ = screen;
    const bool inLevel = screen == Screen::Level;
    content_->part("money_panel").setVisible(!inLevel);
    content_->part("energy_panel").setVisible(screen == Screen::OfferLevels);
    content_->part("btn_maraphone_new").setVisible(!inLevel && Game::getUser().getDailyChests().isAvailable());
    content_->part("btn_close").setVisible(inLevel);
    content_->part("btn_ball").setVisible(inLevel && core::Settings::get().NEED_BALLS);
    showEnergy();
    showSwitches();
    refresh();
    // Beside a turned field the bar may be smaller than over the map.
    onStageResize();
}

void HudMainTop::refresh() {
    model::UserData& user = Game::getUser();
    if (core::Settings::get().NEW_MARAPHONE) {
        setExcited(content_->anim("btn_maraphone_new"), user.getDailyChests().isAvailableFreeChest());
    }
    money_.show(*content_, "money_panel.money", user.getMoney());

    const auto marathon = runningMarathon();
    // The level is checked here too, because `refresh` also runs on user data updates during a
    // level, when the button would otherwise appear over the close button.
    content_->part("btn_maraphone").setVisible(marathon && screen_ != Screen::Level);
    if (marathon) {
        content_->setText("btn_maraphone.text", fmt::format("{}/{}", marathon->getCurDay(), marathon->getMaxDay()));
    }
    if (user.isTester() && !content_->has("btn_cheats")) {
        addConsoleButton();
    }
    freeMoney_->refresh();
}

void HudMainTop::showEnergy() const {
    const model::UserData& user = Game::getUser();
    // Energy may stand above the maximum, say 7 of 5; that counts as full and shows no countdown.
    const bool full = user.getEnergy() >= user.getEnergyMax();
    content_->setText("energy_panel.energy", fmt::format("{}/{}", user.getEnergy(), user.getEnergyMax()));
    content_->setText("energy_panel.time",
                      full ? core::tr("max")
                           : toolkit::TextFormating::getNumericTime(user.getTimeLeftForEnergy(), false));
}

void HudMainTop::showSwitches() const {
    const model::UserSettings& settings = Game::getUser().getSettings();
    const bool shown = screen_ != Screen::Level;
    SoundSwitches::show(*content_, shown);
    content_->setText("sound_text", core::tr(settings.isSound() ? "on" : "off"));
    // Without the switches the word would float alone; the badge's speaker tells what it is about.
    content_->part("sound_badge").setVisible(!shown);
    content_->part("sound_badge.on").setVisible(settings.isSound());
    content_->part("sound_badge.off").setVisible(!settings.isSound());
    // The badge's scale and shift depend on the screen, so a change of screen must place it again.
    placeBadge();
}

void HudMainTop::placeBadge() const {
    const bool inLevel = screen_ == Screen::Level;
    const gameplay::GameContainer* field = Game::getMainContainer().getGameContainer();
    Point shift;
    if (inLevel && Layout::badgeUnderPause()) {
        shift = BADGE_SHIFT_UNDER_PAUSE;
    } else if (inLevel) {
        // The drop is 16 in a common level and 16 + 48 = 64 in a bonus one; with no field yet, the
        // common drop is used.
        shift.y = field && field->getStats().isBonusLevel() ? BADGE_DROP_IN_LEVELS + BADGE_DROP_ON_BONUS_LEVELS
                                                            : BADGE_DROP_IN_LEVELS;
    }
    for (const auto& [part, drawn] : badgeParts_) {
        // Upright, `barReach` equals the canvas width and adds nothing. On a turned 2600 by 1300
        // stage outside a level the scale is 1 and the reach 2600, so a part drawn at 1200 moves
        // to 2500, still 100 short of the right edge.
        part->setPosition(drawn.x + shift.x + Layout::barReach() - Layout::CANVAS_WIDTH, drawn.y + shift.y);
        part->setScale(inLevel ? BADGE_SCALE_IN_LEVELS : 1);
    }
}

void HudMainTop::onStageResize() {
    content_->setScale(Layout::barScale());
    // The banner's height is in stage pixels, and the clip's own scale does not affect its y, so
    // it is not divided by that scale.
    content_->setY(Layout::bannerHeight());
    for (const auto& [part, x] : rightParts_) {
        part->setX(x + Layout::barReach() - Layout::CANVAS_WIDTH);
    }
    placeBadge();
}

} // namespace rollgrave::gui
