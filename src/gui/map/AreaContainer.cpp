#include "gui/map/AreaContainer.h"

#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "engine/animation/tween/Tween.h"
#include "engine/display/Stage.h"
#include "gui/framework/WindowContainer.h"
#include "gui/hud/Layout.h"
#include "gui/map/AreaProgressClip.h"
#include "gui/map/IslandHollows.h"
#include "gui/map/MapSky.h"
#include "gui/screens/MainContainer.h"
#include "model/user/UserData.h"
#include "toolkit/tree/SpriteUtils.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

using core::Game;
using model::UserArea;

// In the units of the scrolled content. All pictures share one origin, which lies this far from the bottom left.
constexpr double MAP_WIDTH = 1600;
constexpr Point PICTURES_ORIGIN{650, 500};
constexpr double FOCUS_OFFSET = 400;
/// What an island's lawn and rock always paint opaque, in bands around the ring's centre, with a margin for their soft
/// edges. The sky is left out there.
constexpr std::array ISLAND_COVER{
    Rect::fromEdges(-270, -480, 270, -380), Rect::fromEdges(-445, -380, 445, -250),
    Rect::fromEdges(-560, -250, 560, -100), Rect::fromEdges(-625, -100, 625, 80),
    Rect::fromEdges(-605, 80, 560, 300),    Rect::fromEdges(-525, 300, 505, 450),
    Rect::fromEdges(-410, 450, 375, 560),   Rect::fromEdges(-275, 560, 335, 660),
};
/// On a turned device the view is short: the ring is shown this far down it, clear of both bars.
constexpr double TURNED_RING_HEIGHT = 0.4;
/// An island's moon hangs in the sky that is also the sky under the next island up. As the view leaves an island for
/// the ones above, its moon sets: whole until the island stands this far below where the view rests on it, gone at
/// the second distance, before it reaches the buttons at the foot of the screen.
constexpr double MOON_SETS_FROM = 700;
constexpr double MOON_IS_SET = 1400;

/// Stage pixels of sky beyond either end of the map on a screen at least 1080 pixels across its short side; as many
/// fewer on a smaller one, so that a small turned screen rests its view on the ring as high as a phone's does and
/// keeps the whole island in view.
constexpr double SCROLL_GAP = 200;
constexpr double SCROLL_GAP_SHORT_SIDE = 1080;
// In stage pixels.
constexpr double TOP_SHADOW_HEIGHT = 100;
constexpr double BOTTOM_SHADOW_HEIGHT = 200;

constexpr double PLAY_BUTTON_RISE = 430;
/// On a turned device the play button stands left of the ring, its right edge this far from the ring's centre in map
/// units, a clear gap beyond the island's widest rim: the right side holds the free coins and the offers, which a
/// banner moves down onto the ring's height.
constexpr double TURNED_PLAY_BUTTON_REACH = 720;
/// In the bars' canvas units: how far below the top bar's top the free coins' panel reaches, and how far above the
/// screen's foot the bottom bar's buttons reach. The turned play button keeps between the two.
constexpr double TOP_BAR_REACH = 540;
constexpr double BOTTOM_BAR_REACH = 325;

constexpr double RING_FILL_SECONDS = 1;
constexpr double CLEARING_DELAY_SECONDS = 1;
constexpr double CLEARING_SECONDS = 2;
constexpr double MOVING_ON_SECONDS = 2;
constexpr double RING_POP_SECONDS = 0.7;
constexpr double BUTTON_FADE_SECONDS = 0.3;

const UserArea* currentArea() {
    return Game::getUser().getAreas().getCurrent();
}

bool isPlayable(const UserArea* area) {
    return area && area->getArea()->isEnabled() && !area->isFinished();
}

bool isAnyWindowOpen() {
    return !Game::getMainContainer().getWindowContainer()->isEmpty();
}

void playNextLevel() {
    Game::getMainContainer().playCurrentLevel(core::Settings::get().NEED_START_LEVEL_WINDOW);
}

std::string nextLevelTitle() {
    if (Game::getUser().getLevels().getAvailabeBonusLevel()) {
        return core::tr("bonus_level");
    }
    const bool bossIsNext = currentArea() && currentArea()->isFinishedCommonLevels();
    return bossIsNext ? core::tr("boss_level") : core::tr("level_title", Game::getUser().getLevel());
}

std::string pictureName(const UserArea& area) {
    return fmt::format("map_{}", area.getId());
}

std::shared_ptr<MapSky> makeSky() {
    const toolkit::ClipPtr clip = toolkit::makeClip("menu_shadow");
    for (const DisplayObjectPtr& part : toolkit::SpriteUtils::getAllChildrens(*clip)) {
        if (const auto image = part->as<Image>()) {
            return create<MapSky>(image->texture());
        }
    }
    return create<MapSky>(nullptr);
}

toolkit::ClipPtr makeBorderShadow(double height) {
    const toolkit::ClipPtr shadow = toolkit::makeClip("menu_border_shadow");
    shadow->setHeight(height);
    shadow->setTouchable(false);
    return shadow;
}

} // namespace

void AreaContainer::init() {
    setName("map");
    sky_ = addChild(makeSky());
    sky_->setTouchable(false);
    scroller_ = addChild(create<ScrollContainer>());
    content_ = scroller_->content().addChild(create<Clip>());
    addPictures();
    topShadow_ = addChild(makeBorderShadow(TOP_SHADOW_HEIGHT));
    topShadow_->setScaleY(-topShadow_->scaleY());
    bottomShadow_ = addChild(makeBorderShadow(BOTTOM_SHADOW_HEIGHT));
    playButton_ = addChild(toolkit::makeClip("btn_green"));
    playButton_->setName("btn_play");
    playButton_->onClick(playNextLevel);
    updateAreas();

    Game& bus = Game::getInstance();
    scope().listen(bus, CommonWindowEvent::SHOW_START, [this] { checkPlayButton(); });
    scope().listen(bus, CommonWindowEvent::HIDE, [this] { checkPlayButton(); });
    scope().listen(bus, CommonWindowEvent::HIDE_ALL, [this] { updateAreas(); });
    scope().listen(*this, ADDED_TO_STAGE, [this] { updateAreas(); });
    scope().listen(Game::getStage(), Stage::RESIZE, [this] { onStageResize(); });
    onStageResize();
    everyFrame([this](double) { setMoons(); });
}

void AreaContainer::addPictures() {
    for (const UserArea& area : Game::getUser().getAreas().getAll()) {
        const auto picture = toolkit::makeAnimNoCache(fmt::format("area_{}", area.getId()), 1, "dirt_idle");
        if (!picture) {
            continue;
        }
        keepHollowOnlyWhileOpaque(*picture);
        content_->setPart(pictureName(area), content_->addChildAt(picture, 0));
        picture->setName(pictureName(area));
        const std::string state = area.isFinished() ? "clear" : "dirt";
        picture->playSequence({state + "_open", state + "_idle"});
        if (!area.getArea()->isEnabled()) {
            picture->setFilter(toolkit::ButtonClipOver::LOCK_FILTER());
        }
        picture->onClick([this, &area] {
            if (!scroller_->isScrolling() && isPlayable(&area) && area.isCurrent()) {
                playNextLevel();
            }
        });
    }
    const double height = std::trunc(content_->height());
    std::vector<MapSky::Cover> covers;
    for (const DisplayObjectPtr& picture : content_->children()) {
        picture->setPosition(PICTURES_ORIGIN.x, height - PICTURES_ORIGIN.y);
        const auto anim = picture->as<toolkit::ClipAnim>();
        if (const DisplayObjectPtr centre = anim ? anim->getBoneContent("progress") : nullptr) {
            for (const Rect& area : ISLAND_COVER) {
                covers.push_back({centre, area});
            }
        }
    }
    scroller_->setContentHeight(height);
    sky_->setCovers(std::move(covers), scroller_);
}

toolkit::ClipAnim* AreaContainer::pictureOf(const UserArea* userArea) const {
    return userArea ? content_->find<toolkit::ClipAnim>(pictureName(*userArea)) : nullptr;
}

Point AreaContainer::ringPointOf(const toolkit::ClipAnim& picture) const {
    return toolkit::SpriteUtils::translateCoords(*picture.getBoneContent("progress"), *content_);
}

void AreaContainer::onStageResize() {
    const double width = Game::width();
    const double height = Game::height();
    // As wide as the stage upright; on a turned device as high as the canvas on its side allows.
    const double scale = Layout::canvasScale() * Layout::CANVAS_WIDTH / MAP_WIDTH;
    const double was = std::exchange(scale_, scale);
    const bool rescaled = was != 0 && was != scale;
    scroller_->setScale(scale);
    const double gap = SCROLL_GAP * std::min(1.0, std::min(width, height) / SCROLL_GAP_SHORT_SIDE) / scale;
    scroller_->setWidth(width);
    scroller_->setHeight(height - Layout::bannerHeight());
    scroller_->setPadding(gap, gap);
    content_->setX((width / scroller_->scale() - MAP_WIDTH) / 2);

    sky_->setSize(width, height);
    topShadow_->setWidth(width);
    bottomShadow_->setWidth(width);
    bottomShadow_->setY(height);
    if (rescaled) {
        focusOnArea(currentArea());
    }
    placePlayButton(currentArea());
}

void AreaContainer::placePlayButton(const UserArea* userArea) {
    const double width = Game::width();
    const double height = Game::height();
    const double buttonScale = Layout::canvasScale();
    playButton_->setScale(buttonScale);
    if (!Layout::turned()) {
        playButton_->setPosition(width / 2, height - PLAY_BUTTON_RISE * buttonScale - Layout::bannerHeight());
        return;
    }
    // Beside the ring, which is too low on the short view to have the button below it. The ring stands where the
    // view comes to rest on it, which near either end of the map is not the middle of the view.
    Point ring{width / 2, Layout::bannerHeight() + (height - Layout::bannerHeight()) * TURNED_RING_HEIGHT};
    if (const toolkit::ClipAnim* picture = pictureOf(userArea)) {
        const double rest = restingPositionOf(*picture);
        ring = picture->getBoneContent("progress")->localToGlobal() +
               Point{0, (scroller_->verticalScrollPosition() - rest) * scroller_->scale()};
    }
    const Rect button = playButton_->localBounds();
    const double halfButton = button.width * buttonScale / 2;
    const double highest = Layout::bannerHeight() + TOP_BAR_REACH * Layout::barScale() - button.y * buttonScale;
    const double lowest = height - BOTTOM_BAR_REACH * buttonScale - button.bottom() * buttonScale;
    playButton_->setPosition(ring.x - TURNED_PLAY_BUTTON_REACH * scale_ - halfButton,
                             std::max(highest, std::min(ring.y, lowest)));
}

double AreaContainer::focusPositionOf(const toolkit::ClipAnim& picture) const {
    const double viewHeight = scroller_->localBounds().height;
    const double offset = Layout::turned() ? viewHeight * (0.5 - TURNED_RING_HEIGHT) : FOCUS_OFFSET;
    return std::trunc(ringPointOf(picture).y - viewHeight / 2 + offset);
}

double AreaContainer::restingPositionOf(const toolkit::ClipAnim& picture) const {
    return std::clamp(focusPositionOf(picture), 0.0, scroller_->maxVerticalScrollPosition());
}

void AreaContainer::setMoons() const {
    for (const DisplayObjectPtr& child : content_->children()) {
        const auto picture = child->as<toolkit::ClipAnim>();
        const DisplayObjectPtr moon = picture ? picture->getBoneContent("moon") : nullptr;
        if (!moon) {
            continue;
        }
        const double below = restingPositionOf(*picture) - scroller_->verticalScrollPosition();
        const double shown = 1 - std::clamp((below - MOON_SETS_FROM) / (MOON_IS_SET - MOON_SETS_FROM), 0.0, 1.0);
        moon->setVisible(shown > 0);
        // The island's motions set the alphas of its parts on every frame, so the moon is faded by its colours.
        ColorMatrixFilter fade;
        fade.matrix[18] = static_cast<float>(shown);
        const auto* was = moon->filter() ? std::get_if<ColorMatrixFilter>(moon->filter()) : nullptr;
        if (shown == 1 || shown == 0) {
            if (was) {
                moon->removeFilter();
            }
        } else if (!was || *was != fade) {
            moon->setFilter(fade);
        }
    }
}

void AreaContainer::focusOnArea(const UserArea* userArea, double time) {
    if (const toolkit::ClipAnim* picture = pictureOf(userArea)) {
        scroller_->scrollToPosition(focusPositionOf(*picture), time);
        placePlayButton(userArea);
    }
}

void AreaContainer::updateAreas() {
    updateRing(currentArea());
    playButton_->setText("text", nextLevelTitle());
    checkPlayButton();
}

void AreaContainer::updateRing(const UserArea* userArea) {
    const bool needsRing = isPlayable(userArea) && pictureOf(userArea);
    if (ring_ && (!needsRing || &ring_->getUserArea() != userArea)) {
        std::exchange(ring_, nullptr)->removeFromParent(true);
    }
    if (!needsRing) {
        return;
    }
    if (!ring_) {
        ring_ = create<AreaProgressClip>(*userArea);
        ring_->setPart("text", ring_->addChild(toolkit::makeClip("area_level_title")));
        ring_->setTouchable(false);
    }
    if (stage() && !isAnyWindowOpen()) {
        ring_->setText("text.text", fmt::format("{}/{}", userArea->getLevelsFinished(), userArea->getLevelsCount()));
        content_->addChild(ring_)->setPosition(ringPointOf(*pictureOf(userArea)));
        ring_->setLevel(Game::getUser().getLevel(), RING_FILL_SECONDS);
    }
}

void AreaContainer::checkPlayButton() const {
    playButton_->setVisible(isPlayable(currentArea()) && !isAnyWindowOpen());
}

void AreaContainer::onWinBoss(const UserArea& userArea) {
    toolkit::ClipAnim* picture = pictureOf(&userArea);
    if (!picture) {
        return;
    }
    if (ring_) {
        ring_->setScale(0);
    }
    // A map that was made just now shows the area cleared already, which would give the show away.
    picture->playSequence({"dirt_idle"});
    scope().delayedCall(CLEARING_DELAY_SECONDS, [this, picture] {
        Game::getMainContainer().getWindowContainer()->whenAllClose().then(
            scope().guard([this, picture] { clearArea(*picture); }));
    });
}

void AreaContainer::clearArea(toolkit::ClipAnim& picture) {
    playButton_->setAlpha(0);
    picture.playSequence({"clear_open", "clear_idle"});
    scope().delayedCall(CLEARING_SECONDS, [this] { moveOnToCurrentArea(); });
}

void AreaContainer::moveOnToCurrentArea() {
    focusOnArea(currentArea(), MOVING_ON_SECONDS);
    if (ring_) {
        tween(ring_, RING_POP_SECONDS).scale(1).ease(Ease::BackOut);
    }
    tween(playButton_, BUTTON_FADE_SECONDS).alpha(1);
}

} // namespace rollgrave::gui
