#include "gui/drops/LandingCounter.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "engine/animation/tween/Tween.h"
#include "engine/display/Stage.h"
#include "gui/hud/Layout.h"
#include "gui/screens/MainContainer.h"
#include "model/user/UserData.h"
#include "toolkit/Lookups.h"
#include "toolkit/tree/SpriteUtils.h"

namespace rollgrave::gui {
namespace {

using core::Game;

/// In the bars' canvas units: where the bar's own purse stands, and how far apart the counters of several items are.
constexpr Point CORNER{24, 36};
constexpr double ROW_HEIGHT = 110;
/// Off a level the counters of several items stand side by side along the top, clear of the window in the middle.
constexpr double COLUMN_WIDTH = 380;
/// A level keeps its star button in the corner, so there the counters stand under it.
constexpr double UNDER_THE_STAR_BUTTON = 170;

constexpr double SHOW_SECONDS = 0.2;
/// After the last landing, long enough to see the count rise to its end.
constexpr double LINGER_SECONDS = 0.9;
constexpr double FADE_SECONDS = 0.3;

} // namespace

void LandingCounter::init() {
    setName("drop_counter");
    setTouchable(false);
    content_ = addChild(toolkit::makeClip("drop_counter"));
    content_->clip("icon").addChild(item_.getIcon(1, true));
    setAlpha(0);
    refresh();
    layOut();
    scope().listen(Game::getInstance(), core::UserDataEvent::UPDATED, [this] { refresh(); });
    scope().listen(Game::getStage(), Stage::RESIZE, [this] { layOut(); });
    scope().own(everyFrame([this](double) { setAlpha(presence_ * (1 - twinSeen())); }));
}

double LandingCounter::twinSeen() const {
    const auto twin = twin_.lock();
    if (!twin || !twin->stage() || !twin->isVisibleInTree()) {
        return 0;
    }
    double seen = 1;
    for (const DisplayObject* node = twin.get(); node; node = node->parent()) {
        seen *= node->alpha();
    }
    return seen;
}

void LandingCounter::layOut() {
    if (const auto twin = twin_.lock(); twin && twin->stage()) {
        const Point corner = twin->localToGlobal();
        setPosition(corner);
        setScale((twin->localToGlobal(Point{1, 0}) - corner).length());
        return;
    }
    const double scale = Layout::canvasScale();
    setScale(scale);
    if (Game::getMainContainer().getGameContainer()) {
        setPosition(CORNER.x * scale,
                    Layout::bannerHeight() + (CORNER.y + UNDER_THE_STAR_BUTTON + row_ * ROW_HEIGHT) * scale);
    } else {
        setPosition((CORNER.x + row_ * COLUMN_WIDTH) * scale, Layout::bannerHeight() + CORNER.y * scale);
    }
}

void LandingCounter::refresh() {
    count_.show(*content_, "money", Game::getUser().getItems().getCount(&item_));
}

Point LandingCounter::target() const {
    return content_->part("icon").localToGlobal();
}

void LandingCounter::expect() {
    ++waiting_;
    presenceTween_.cancel();
    presenceTween_ =
        tweenValue(scope(), presence_, 1, SHOW_SECONDS * (1 - presence_), [this](double value) { presence_ = value; });
}

void LandingCounter::land() {
    waiting_ = std::max(0, waiting_ - 1);
    refresh();
    if (waiting_ > 0) {
        return;
    }
    presenceTween_.cancel();
    presenceTween_ = tweenValue(scope(), presence_, 0, FADE_SECONDS, [this](double value) { presence_ = value; })
                         .delay(LINGER_SECONDS)
                         .onComplete([this] { toolkit::SpriteUtils::removeFromParent(shared_from_this()); });
}

} // namespace rollgrave::gui
