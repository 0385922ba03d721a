/*
 * Builds the window that stands before a level and decides when play starts. The factory may put
 * the free golden aim into the stats first, and fill() then draws the boss or the miniature and
 * adds the advert offer. A granted advert writes the boost into those same stats and goes on to
 * play(), where the Play button leads as well. The heights of the two buttons are measured once
 * per fill, and placePlay() works from these whenever the adverts change.
 */
#include "gui/windows/level/GameEnterWindow.h"

#include "core/Game.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "engine/display/controls/ScrollContainer.h"
#include "gui/art/BossDisplay.h"
#include "gui/windows/level/PreviewClip.h"
#include "gui/windows/shared/AdvertButtons.h"
#include "gui/windows/shared/Figures.h"
#include "model/tables/StaticData.h"
#include "model/user/UserData.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {
namespace {

constexpr double CROWD_SCALE = 0.95;
constexpr double PREVIEW_SCROLL_SECONDS = 1;
constexpr double AIM_CINEMA_WIDTH_SCALE = 1.1;
constexpr double AIM_CINEMA_Y = -20;

constexpr double BOSS_MIDDLE_X = 174;
constexpr double BOSS_PORTRAIT_SCALE = 2;
/// Below where the boss stands.
constexpr double BOSS_CHEST_Y = 330;
/// How much lower a boss stands that has no chest below it; a turned drawing leaves it less room to drop.
constexpr double CHESTLESS_DROP = 300;
constexpr double TURNED_CHESTLESS_DROP = 170;

const model::Item* goldenAim() {
    return core::Game::getStaticData().getItems().getBoostGoldenAimForLevel();
}

} // namespace

std::shared_ptr<GameEnterWindow> GameEnterWindow::of(gameplay::GameStatsPtr stats, Callback onPlay) {
    // The boost is given before the window is created, so whatever it changes in the stats is in
    // place when fill() asks them whether the aim is still lacking.
    if (stats->getLevel().getId() == core::Settings::get().GOLDEN_AIM_FREE_LEVEL) {
        stats->onBoostUse(goldenAim());
    }
    return shown(create<GameEnterWindow>(std::move(stats), std::move(onPlay)));
}

// fill() makes the same test on getBoss(), and the two must agree: addBoss() needs the part
// "boss", while addPreview() needs "anim_top", "frame" and "level_mask".
toolkit::ClipPtr GameEnterWindow::getContent() {
    return stats_->getBoss() ? makeContent("start_boss_window", "start_boss_window_turned")
                             : makeContent("start_window", "start_window_turned");
}

void GameEnterWindow::fill() {
    content().setText("title", stats_->getTitle());
    content().setText("btn_play.text", core::tr("play"));
    content().clip("btn_play").onClick([this] { play(); });
    if (const model::Boss* boss = stats_->getBoss()) {
        addBoss(*boss);
    } else {
        addPreview();
    }
    offerGoldenAim();
}

void GameEnterWindow::addPreview() {
    addFigure(content().clip("anim_top"), "guys_top", CROWD_SCALE);
    addFigure(content().clip("anim_bottom"), "guys_bottom", CROWD_SCALE);
    content().part("frame").setTouchable(false);

    // The bounds are read while the mask is still there, since the scroller that replaces it takes
    // its size and place from them. onShow() later looks for the scroller under the mask's name.
    const Rect view = content().part("level_mask").bounds();
    const auto scroller = create<ScrollContainer>(view.width, view.height);
    scroller->setElasticEdges(false);
    scroller->content().addChild(create<PreviewClip>(stats_->getLevel().getLevel()));
    toolkit::SpriteUtils::replaceClip(content(), "level_mask", scroller)->setPosition(view.x, view.y);
}

void GameEnterWindow::addBoss(const model::Boss& boss) {
    toolkit::ClipAnim& moon = addFigure(content().clip("anim_bottom"), "moon");
    const toolkit::ClipPtr display = content().addChild(makeBossDisplay(boss.getBossAnimName()));
    const Point stand = content().part("boss").position();
    // This name and "chest" below are the ones listed in BOSS_FIGURE, through which pinnedParts()
    // reports them; rename them together.
    content().setPart("boss_display", display);
    // The pivot is in the display's own units, ahead of scaling, so the point at x = 174 lands on
    // the stand whatever the scale. At scale 2 the drawing's left origin lies 348 to the left of
    // it.
    display->setPivotX(BOSS_MIDDLE_X);
    display->setScale(BOSS_PORTRAIT_SCALE);
    display->setPosition(stand);
    if (stats_->isAreaBossLevel()) {
        toolkit::ClipAnim& chest = addFigure(content(), "chest_boss", 1, {"close"});
        chest.setPosition(stand + Point{0, BOSS_CHEST_Y});
        content().setPart("chest", chest.shared_from_this());
    } else {
        // The moon and the boss go down by the same amount to stay together. The moon's y is
        // counted inside "anim_bottom", the boss's in the content, which is why just the latter
        // adds the stand.
        const double drop = isDrawnTurned() ? TURNED_CHESTLESS_DROP : CHESTLESS_DROP;
        moon.setY(drop);
        display->setY(stand.y + drop);
    }
    // Adding the title again moves it to the front, above the boss and the chest that were added
    // after it.
    content().addChild(content().part("title").shared_from_this());
}

void GameEnterWindow::offerGoldenAim() {
    const std::string name = goldenAim() ? goldenAim()->getName() : "";
    content().setText("btn_golden_aim.text", name);
    content().setText("golden_aim.text", name);
    content().part("golden_aim").setVisible(false);

    // Holds its own share of the stats rather than the window. Without a golden aim in the tables
    // it is false, and the names above are empty.
    const auto lacksAim = [stats = stats_] { return goldenAim() && !stats->isSuperAim(); };
    const AdButton& button =
        AdvertButtons::offerAdvert(content(), {.kind = model::UserAdType::GOLDEN_AIM,
                                               .onGranted = guarded(&GameEnterWindow::onGoldenAimAdvert),
                                               .adButton = "btn_golden_aim",
                                               .isOpen = lacksAim,
                                               .cinemaY = AIM_CINEMA_Y});
    button.wrapped().getChildAt(0)->setScaleX(AIM_CINEMA_WIDTH_SCALE);

    // Taken before placePlay() moves anything, as it overwrites both heights and later calls must
    // still start from the drawing's.
    playY_ = content().part("btn_play").y();
    aimY_ = content().part("btn_golden_aim").y();
    // Under Play, where that has moved up into the aim's place, the aim keeps the gap that the drawing leaves between
    // them.
    const Rect aimDrawn = content().part("btn_golden_aim").getBounds(&content());
    const Rect playDrawn = content().part("btn_play").getBounds(&content());
    // Say the aim is at y 500 and spans 480 to 540, and Play is at 600 and spans 570 to 660. Play
    // risen by 100 ends at 560; the drawn gap is 30, so the aim's top goes to 590 and its y to
    // 610.
    const double playRisenBottom = playDrawn.bottom() - (playY_ - aimY_);
    aimUnderPlayY_ = aimY_ + playRisenBottom + (playDrawn.y - aimDrawn.bottom()) - aimDrawn.y;
    // However often fill() runs, the listener is added once. It asks content() anew at each event,
    // so it needs no renewal when the content changes.
    if (!placesPlayOnAdverts_) {
        placesPlayOnAdverts_ = true;
        scope().listen(core::Game::getInstance(), core::UserDataEvent::UPDATE_ADS, [this] { placePlay(); });
    }
    placePlay();
}

void GameEnterWindow::placePlay() {
    // Without the golden aim as the window opens, Play moves up into its place rather than leave a gap under the
    // miniature or the boss. Then it stays, for a player may be reaching for it: an offer of the aim that arrives
    // later stands under it.
    DisplayObject& aim = content().part("btn_golden_aim");
    // Empty until the first call, which settles it for good; the dereferences below rely on that.
    if (!playInAimsPlace_) {
        playInAimsPlace_ = !aim.visible() && !content().part("golden_aim").visible();
    }
    const double aimAt = *playInAimsPlace_ ? aimUnderPlayY_ : aimY_;
    DisplayObject& granted = content().part("golden_aim");
    // The granted label moves by as much as the button, so this must come before aim.setY(). With
    // the button going from 500 to 610 the label moves by 110; a repeated call finds it at 610 and
    // moves the label by 0.
    granted.setY(granted.y() + aimAt - aim.y());
    aim.setY(aimAt);
    content().part("btn_play").setY(*playInAimsPlace_ ? aimY_ : playY_);
}

// The stats take the boost before the button updates, because lacksAim reads them. Play keeps its
// place here, its choice having been made in offerGoldenAim().
void GameEnterWindow::onGoldenAimAdvert() {
    content().part("golden_aim").setVisible(true);
    stats_->onBoostUse(goldenAim());
    content().get<AdButton>("btn_golden_aim").update();
    placePlay();
    play();
}

void GameEnterWindow::onShow() {
    // A boss's drawing has no scroller and is left as it is.
    if (auto* scroller = content().find<ScrollContainer>("level_mask")) {
        scroller->scrollToPosition(scroller->maxVerticalScrollPosition(), PREVIEW_SCROLL_SECONDS);
    }
}

// Both the button and a granted advert come here, so a call while the window is already hiding is
// dropped and the level is not started twice.
void GameEnterWindow::play() {
    if (!isHiding()) {
        hide();
        onPlay_();
    }
}

} // namespace rollgrave::gui
