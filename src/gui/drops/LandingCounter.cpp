#include "gui/drops/LandingCounter.h"

#include "core/Game.h"
#include "core/GameEvents.h"
#include "engine/animation/tween/Tween.h"
#include "engine/display/Stage.h"
#include "gui/framework/WindowContainer.h"
#include "gui/hud/Layout.h"
#include "gui/screens/MainContainer.h"
#include "model/user/UserData.h"
#include "toolkit/Lookups.h"
#include "toolkit/anim/ClipAnim.h"
#include "toolkit/tree/SpriteUtils.h"

#include <cmath>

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

/// A part of a window drawn fainter than this is a light behind its figures, which a counter may stand over.
constexpr double FAINTEST_PART = 0.5;

constexpr double SHOW_SECONDS = 0.2;
/// After the last landing, long enough to see the count rise to its end.
constexpr double LINGER_SECONDS = 0.9;
constexpr double FADE_SECONDS = 0.3;

const CommonWindow* topWindow() {
    const auto& windows = Game::getMainContainer().getWindowContainer();
    return windows ? windows->getTopWindow() : nullptr;
}

/// On the stage, what the window on top draws: each part of its drawing, but for `except`. A figure may sway and
/// turn, so it counts as the square around the circle that holds its bounds.
std::vector<Rect> windowBody(const DisplayObject* except) {
    std::vector<Rect> body;
    const CommonWindow* window = topWindow();
    if (!window) {
        return body;
    }
    for (const DisplayObjectPtr& part : window->content().children()) {
        if (part.get() == except || !part->visible() || part->alpha() < FAINTEST_PART) {
            continue;
        }
        const Rect drawn = part->getBounds(nullptr);
        if (drawn.isEmpty()) {
            continue;
        }
        if (!dynamic_cast<const toolkit::ClipAnim*>(part.get())) {
            body.push_back(drawn);
            continue;
        }
        const double reach = std::hypot(drawn.width, drawn.height) / 2;
        const Point middle = drawn.center();
        body.push_back({middle.x - reach, middle.y - reach, 2 * reach, 2 * reach});
    }
    return body;
}

} // namespace

bool LandingCounter::Surroundings::operator==(const Surroundings& other) const {
    return window.lock() == other.window.lock() && content.lock() == other.content.lock() && stage == other.stage &&
           rows == other.rows;
}

LandingCounter::Surroundings LandingCounter::surroundings() {
    Surroundings now{.stage = {double(Game::width()), double(Game::height())}};
    if (const CommonWindow* window = topWindow()) {
        now.window = window->weak_from_this();
        now.content = window->content().weak_from_this();
    }
    for (const DisplayObjectPtr& node : Game::getStage().children()) {
        if (const auto* counter = dynamic_cast<const LandingCounter*>(node.get()); counter && !counter->isDisposed()) {
            now.rows = std::max(now.rows, counter->getRow() + 1);
        }
    }
    return now;
}

void LandingCounter::init() {
    setName("drop_counter");
    setTouchable(false);
    content_ = addChild(toolkit::makeClip("drop_counter"));
    content_->clip("icon").addChild(item_.getIcon(1, true));
    setAlpha(0);
    refresh();
    layOut();
    scope().listen(Game::getInstance(), core::UserDataEvent::UPDATED, [this] { refresh(); });
    scope().own(everyFrame([this](double) {
        if (!(surroundings() == laidOutIn_)) {
            layOut();
        }
        setAlpha(presence_ * (1 - twinSeen()));
    }));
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
    laidOutIn_ = surroundings();
    const auto twin = twin_.lock();
    const bool twinShown = twin && twin->stage();
    const CommonWindow* window = topWindow();
    const auto standIn = [&](Corner corner) {
        if (twinShown && corner == Corner::TOP_LEFT) {
            const Point at = twin->localToGlobal();
            setPosition(at);
            setScale((twin->localToGlobal(Point{1, 0}) - at).length());
            return;
        }
        const auto [at, scale] = placeOf(corner, row_);
        setPosition(at);
        setScale(scale);
    };
    // The window's own counter of the item is where it lands.
    if (twinShown && window && window->content().contains(*twin)) {
        standIn(Corner::TOP_LEFT);
        return;
    }
    const std::vector<Rect> body = windowBody(twinShown ? twin.get() : nullptr);
    const int rows = std::max(laidOutIn_.rows, row_ + 1);
    const bool inLevel = Game::getMainContainer().getGameContainer() != nullptr;
    for (const Corner corner : {Corner::TOP_LEFT, Corner::TOP_RIGHT, Corner::BOTTOM_LEFT, Corner::BOTTOM_RIGHT}) {
        if (inLevel && (corner == Corner::BOTTOM_LEFT || corner == Corner::BOTTOM_RIGHT)) {
            continue;
        }
        bool clear = true;
        for (int row = 0; row < rows && clear; ++row) {
            const Rect counter = boundsAt(placeOf(corner, row));
            clear = std::ranges::none_of(body, [&](const Rect& part) { return part.intersects(counter); });
        }
        if (clear) {
            standIn(corner);
            return;
        }
    }
    standIn(Corner::TOP_LEFT);
}

std::pair<Point, double> LandingCounter::placeOf(Corner corner, int row) const {
    const double scale = Layout::barScale();
    const Rect drawn = content_->bounds();
    const bool right = corner == Corner::TOP_RIGHT || corner == Corner::BOTTOM_RIGHT;
    const auto fromLeft = [&](double units) {
        return right ? Game::width() - (units + drawn.right()) * scale : units * scale;
    };
    if (Game::getMainContainer().getGameContainer()) {
        return {{fromLeft(CORNER.x),
                 Layout::bannerHeight() + (CORNER.y + UNDER_THE_STAR_BUTTON + row * ROW_HEIGHT) * scale},
                scale};
    }
    const double y = corner == Corner::TOP_LEFT || corner == Corner::TOP_RIGHT
                         ? Layout::bannerHeight() + CORNER.y * scale
                         : Game::height() - (CORNER.y + drawn.bottom()) * scale;
    return {{fromLeft(CORNER.x + row * COLUMN_WIDTH), y}, scale};
}

Rect LandingCounter::boundsAt(const std::pair<Point, double>& place) const {
    const Rect drawn = content_->bounds();
    return {place.first.x + drawn.x * place.second, place.first.y + drawn.y * place.second, drawn.width * place.second,
            drawn.height * place.second};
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
