/*
 * Takes a window through its one life: building, showing, hiding, and making way for the next in
 * the queue. A show request either queues the window or puts it on the layer and animates it;
 * hiding plays the way out, removes the window and then looks at the queue. The hiding flag is
 * never cleared, so a window that has begun to hide cannot be shown again. Each step is announced
 * on the game's bus, where the other windows listen in order to fade when one directly above them
 * comes or goes.
 */
#include "gui/framework/CommonWindow.h"

#include "core/Game.h"
#include "core/sound/SoundController.h"
#include "core/text/Localization.h"
#include "engine/animation/tween/Timeline.h"
#include "engine/base/Numbers.h"
#include "engine/display/Display.h"
#include "gui/framework/StillParts.h"
#include "gui/framework/WindowContainer.h"
#include "toolkit/anim/ClipAnim.h"
#include "toolkit/clips/ClipImage.h"
#include "toolkit/tree/SpriteUtils.h"

#include <deque>

namespace rollgrave::gui {
namespace {

using core::Game;

/// Seconds by which the content's motion follows the back's.
constexpr double CONTENT_DELAY = 0.1;
constexpr double WINDOW_BELOW_FADE_SECONDS = 0.3;
/// How far below the stage a plain window's content drops.
constexpr double DROP_MARGIN = 100;

/// Brings the figures of a drawing past their entrance, to stand as they did in the drawing that it replaces.
void skipEntrances(const Container& holder) {
    // The loop runs over a copy, so it stays valid if advancing a figure changes the holder's
    // children.
    for (const DisplayObjectPtr& child : std::vector(holder.children())) {
        if (auto* figure = dynamic_cast<toolkit::ClipAnim*>(child.get()); figure && figure->getLabel() == "open") {
            // Advances by what is left: a figure at 0.2 of 0.8 seconds moves on by 0.6.
            figure->advanceTime(figure->getTotalTime() - figure->getTime());
        }
        if (const auto* inner = dynamic_cast<const Container*>(child.get())) {
            skipEntrances(*inner);
        }
    }
}

// The queue owns its windows, so one that waits stays alive without any other reference.
std::deque<CommonWindowPtr>& windowQueue() {
    return runState<std::deque<CommonWindowPtr>>();
}

WindowContainer& windowLayer() {
    const auto layer = WindowContainer::current();
    if (!layer) {
        throw std::logic_error("a window was used before the window layer exists");
    }
    return *layer;
}

void announceWindow(std::string_view type, CommonWindow* window) {
    Game::getInstance().dispatchEvent(CommonWindowEvent(type, window));
}

toolkit::ClipImage* firstImageOf(const toolkit::Clip& clip) {
    return clip.numChildren() > 0 ? dynamic_cast<toolkit::ClipImage*>(clip.getChildAt(0).get()) : nullptr;
}

/// Backs are drawn upright; a wide stage shows only the top of one, which would otherwise be squashed.
void coverStage(toolkit::Clip& back) {
    if (toolkit::ClipImage* image = firstImageOf(back); image && image->texture()) {
        const double width = image->texture()->width();
        // On a stage of 2000 by 1000, a texture of 1000 by 2000 keeps its top 500 rows, which have
        // the stage's proportions. An upright or square stage clears the crop again.
        const double height = std::min<double>(image->texture()->height(), width * Game::height() / Game::width());
        image->setCrop(Game::width() > Game::height() ? std::optional(Rect{0, 0, width, height}) : std::nullopt);
    }
    back.setWidth(Game::width());
    back.setHeight(Game::height());
}

/// Lets the clip's first child take touches on its transparent pixels too.
toolkit::ClipImage* solidifyFirstImage(const toolkit::Clip& clip) {
    toolkit::ClipImage* image = firstImageOf(clip);
    if (image) {
        image->setPixelMaskAvailable(false);
    }
    return image;
}

} // namespace

void CommonWindow::init() {
    // Moved out of the setup, so a given content serves only once; a rebuild takes its content
    // from getContent. Only a given content is measured.
    content_ = std::move(setup_.content);
    if (content_) {
        setup_.params.measure(*content_);
    } else {
        content_ = getContent();
    }
    addBaseListeners();
    if (setup_.needBack) {
        // Added before the content, to lie under it, and transparent until the show animation
        // raises its alpha.
        back_ = addChild(getBackClip());
        back_->setAlpha(0);
        if (toolkit::ClipImage* image = solidifyFirstImage(*back_)) {
            image->setAlpha(getBackImageAlpha());
            // A whole back hides nearly all of the screen under it, which need not be drawn anew every frame.
            image->setBackdropRole(getBackImageAlpha() >= 1 ? BackdropRole::Cover : BackdropRole::None);
        }
    }
    addChild(content_);
    setUpContent();
}

void CommonWindow::addBaseListeners() {
    scope().listen(Game::getInstance(), CommonWindowEvent::SHOW_START,
                   [this](Event& event) { fadeIfDirectlyBelow(*CommonWindowEvent::windowOf(event), 0); });
    scope().listen(Game::getInstance(), CommonWindowEvent::HIDE_START,
                   [this](Event& event) { fadeIfDirectlyBelow(*CommonWindowEvent::windowOf(event), 1); });
    scope().listen(Game::getStage(), Stage::RESIZE, [this] {
        // Laying out a window on its way out would put the content back in the middle while it
        // drops.
        if (!hiding_) {
            onStageResize();
        }
    });
}

void CommonWindow::setUpContent() {
    if (toolkit::Clip* close = content_->find("btn_close")) {
        solidifyFirstImage(*close);
        close->onClick(guarded(&CommonWindow::onBtnClose));
    }
    fill();
    // Comes after the filling, so that a layout which measures the content sees its final parts.
    onStageResize();
    // Still false at the first set-up, so there the entrances play in full.
    if (shownAndCompleteTween_) {
        // Drawn anew for a turned device: the player has seen it open.
        skipEntrances(*content_);
        keepStillParts(true);
    }
}

// The former part gives up its role first, whatever is asked for, so at most one part holds it.
// The pointer is weak because a rebuild may have disposed of that part together with its content.
void CommonWindow::keepStillParts(bool keep) {
    if (const DisplayObjectPtr still = stillEnd_.lock()) {
        still->setBackdropRole(BackdropRole::None);
    }
    stillEnd_.reset();
    // Without a back that covers the screen, what moves under the window would have the backdrop drawn anew every
    // frame.
    const toolkit::ClipImage* cover = back_ ? firstImageOf(*back_) : nullptr;
    const bool covered = cover && back_->visible() && cover->backdropRole() == BackdropRole::Cover;
    DisplayObject* still = keep && covered ? lastStillPart(*content_) : nullptr;
    if (still) {
        still->setBackdropRole(BackdropRole::Still);
        stillEnd_ = still->weak_from_this();
    }
}

void CommonWindow::hideOnTap(std::string_view button, std::string_view textKey) {
    content_->clip(button).setText("text", core::tr(textKey));
    content_->clip(button).onClick(hider());
}

void CommonWindow::rebuildContent() {
    toolkit::SpriteUtils::removeFromParent(content_);
    content_ = addChild(getContent());
    setUpContent();
}

void CommonWindow::center() {
    showContentParams().applyTo(*content_);
    if (back_) {
        coverStage(*back_);
    }
}

ContentParams CommonWindow::showContentParams() const {
    const CommonWindowParameters& params = setup_.params;
    // Uses the scale that the content has now, not the one in the parameters. With 1000 available,
    // a size of 400, a margin of 20 and a scale of 0.5, the start is 400 + 10 = 410.
    const auto start = [scale = content_->scale()](int available, int size, int margin) {
        return roundHalfUp((available - size * scale) / 2) + margin * scale;
    };
    return {.position = Point{start(Game::width(), params.contentWidth, params.marginLeft),
                              start(Game::height(), params.contentHeight, params.marginTop)},
            .rotation = 0,
            .scale = params.contentScale};
}

ContentParams CommonWindow::showContentParamsStart() const {
    return {.position = Game::getStage().area().center(), .rotation = 0, .scale = 0};
}

ContentParams CommonWindow::hideContentParams() const {
    // Names the base version, so an override of showContentParams does not change this x. Rotation
    // and scale are left out; the drop sets only a position.
    return {.position = Point{CommonWindow::showContentParams().position->x, Game::height() + DROP_MARGIN}};
}

void CommonWindow::show(ShowOptions options) {
    // The captured pointer keeps the window alive until this runs. It may have been hidden by
    // then, hence the check inside.
    runtime().runWhenActive([self = as<CommonWindow>(), options] {
        if (self->hiding_) {
            return;
        }
        if (options.inQueue && windowLayer().numChildren() > 0) {
            // Only the window is kept, not its options: its turn comes with the default ones.
            windowQueue().push_back(self);
        } else if (!Game::wasSskError()) {
            self->realShow(options);
        }
    });
}

void CommonWindow::realShow(ShowOptions options) {
    if (needToAnimateButtons()) {
        popIn_.setScaleToAllButtons(*content_, 0);
        // The buttons start to return halfway through the animation, after 0.3 seconds by default.
        scope().delayedCall(options.tweenTime / 2, [this] { popIn_.resetScaleToAllButtons(); });
    }
    if (!back_) {
        hideAtOutsideTouch();
    }
    toFront();
    windowLayer().updateHud();
    if (options.sound && Game::hasSoundController()) {
        Game::getSoundController().playWindowOpen();
    }
    // Must follow toFront: the window below recognises itself by its place in the layer next to
    // this one.
    announceWindow(CommonWindowEvent::SHOW_START, this);
    onRealStartShow();
    // A listener or the hook just above may have hidden the window already; animating it then
    // would work against the hiding.
    if (!hiding_) {
        animateShow(options.tweenTime);
    }
}

void CommonWindow::animateShow(double seconds) {
    Timeline& motion = timeline(scope());
    if (back_) {
        motion.insert(0, nullptr, seconds).ease(Ease::BackOut).value(0, 1, [this](double progress) {
            // BackOut overshoots its end and comes back; with the maximum, the back never grows
            // fainter on the way.
            back_->setAlpha(std::max(progress, back_->alpha()));
        });
    }
    if (seconds > 0) {
        // The target is worked out before the next line sets the start: that may bring the scale
        // to 0, which the position depends on. Content starts 0.1 seconds late, so a show of 0.6
        // takes 0.7 in all.
        showContentParams().applyTo(motion.insert(CONTENT_DELAY, content_, seconds)).ease(Ease::BackOut);
        showContentParamsStart().applyTo(*content_);
    }
    // Hiding cancels this handle, so a window closed during its animation does not go on to report
    // itself shown.
    showing_ = motion.onComplete([this] {
        // The tween's target dates from the start of the animation; this places the content for
        // the stage as it is now.
        center();
        shownAndCompleteTween_ = true;
        keepStillParts(true);
        onShow();
        announceWindow(CommonWindowEvent::SHOW_FINISH, this);
    });
}

void CommonWindow::toFront() {
    windowLayer().addChild(shared_from_this());
}

void CommonWindow::hideAtOutsideTouch() {
    scope().own(Game::getStage().listenToTouches([this](TouchEvent& event) {
        // Only the start of a touch counts, so a drag that begins on the content and leaves it
        // closes nothing.
        const bool beganOutside = event.getTouch(Game::getStage(), TouchPhase::Began) && !event.getTouch(*content_);
        if (beganOutside && windowLayer().isWindowOnTop(*this)) {
            hide();
        }
    }));
}

// Acts only for direct neighbours in one parent: at index 2 it answers to a window at 3, but not
// to one at 4, nor to its own events.
void CommonWindow::fadeIfDirectlyBelow(const CommonWindow& other, double alpha) {
    // Also when it has that alpha already: a fade the other way may just have been started.
    if (parent() && parent() == other.parent() &&
        parent()->getChildIndex(*this) + 1 == parent()->getChildIndex(other)) {
        killTweensOf(this);
        tween(this, WINDOW_BELOW_FADE_SECONDS).alpha(alpha);
    }
}

void CommonWindow::onNativeBack() {
    killTweensOf(this);
    onBtnClose();
}

void CommonWindow::onBtnClose() {
    // Runs before hiding, and not again once that has begun. The callback may hide the window
    // itself; the call below then does nothing.
    if (setup_.onCloseBtn && !hiding_) {
        setup_.onCloseBtn();
    }
    hide();
}

void CommonWindow::hideOnce(bool sound) {
    // The flag is set before anything else happens, so a hide called from within the hiding
    // returns here.
    if (std::exchange(hiding_, true) || isDisposed()) {
        return;
    }
    // Holds the window while the next line may drop the queue's reference to it.
    const CommonWindowPtr self = as<CommonWindow>();
    std::erase(windowQueue(), self);
    realHide(sound);
}

void CommonWindow::realHide(bool sound) {
    if (sound && Game::hasSoundController()) {
        Game::getSoundController().playWindowClouse();
    }
    setTouchable(false);
    showing_.cancel();
    shownAndCompleteTween_ = false;
    keepStillParts(false);
    // Sent while the window is still in the layer, since the one below must find it there to fade
    // back in.
    announceWindow(CommonWindowEvent::HIDE_START, this);
    windowLayer().updateHud(this);
    if (const double seconds = getHideTime(); seconds > 0) {
        animateHide(seconds);
    } else {
        runtime().runWhenActive([self = as<CommonWindow>()] { self->onCompleteHideTween(); });
    }
}

void CommonWindow::animateHide(double seconds) {
    Timeline& motion = timeline(scope());
    if (back_) {
        motion.insert(0, back_, seconds).alpha(0);
    }
    // Starts from wherever the content stands, so hiding halfway through the show does not make it
    // jump.
    hideContentParams().applyTo(motion.insert(CONTENT_DELAY, content_, seconds));
    // The timeline keeps a window alive that never reached the layer.
    motion.onComplete(
        [self = as<CommonWindow>()] { runtime().runWhenActive([self] { self->onCompleteHideTween(); }); });
}

void CommonWindow::onCompleteHideTween() {
    toolkit::SpriteUtils::removeFromParent(this);
    // Frees what the callback captured; a shared pointer to this window among that would keep it
    // alive for good.
    setup_.onCloseBtn = {};
    announceWindow(CommonWindowEvent::HIDE, this);
    // Checked before the queue, so HIDE_ALL is sent even when a waiting window is about to follow.
    if (windowLayer().numChildren() == 0) {
        announceWindow(CommonWindowEvent::HIDE_ALL, nullptr);
    }
    windowLayer().updateHud();
    checkQueue();
}

void CommonWindow::checkQueue() {
    if (!windowQueue().empty() && windowLayer().isEmpty()) {
        const CommonWindowPtr next = windowQueue().front();
        // Taken out before it is shown; the default options do not queue it again.
        windowQueue().pop_front();
        next->show();
    }
}

std::size_t CommonWindow::queueLength() {
    return windowQueue().size();
}

// Searches the waiting windows only, not the open ones. Null if none has the id; otherwise the
// queue still owns the result.
CommonWindow* CommonWindow::getQueueWindowById(std::string_view id) {
    const auto found = std::ranges::find(windowQueue(), id, &CommonWindow::getId);
    return found == windowQueue().end() ? nullptr : found->get();
}

} // namespace rollgrave::gui
