#pragma once

#include "gui/framework/ButtonPopIn.h"
#include "gui/framework/CommonWindowEvent.h"
#include "gui/framework/CommonWindowParameters.h"
#include "gui/framework/ContentParams.h"
#include "toolkit/Lookups.h"

namespace rollgrave::gui {

class CommonWindow;
using CommonWindowPtr = std::shared_ptr<CommonWindow>;

struct ShowOptions {
    bool inQueue = false;   ///< Wait until the windows that are open have closed.
    double tweenTime = 0.6; ///< Seconds.
    bool sound = true;
};

struct WindowSetup {
    bool needBack = true; ///< A window without a back closes at a touch outside its content.
    bool needBlur = true;
    Callback onCloseBtn;      ///< Runs before the close button hides the window; not for the back key.
    toolkit::ClipPtr content; ///< Instead of `getContent`.
    CommonWindowParameters params;
};

/// The base of every window: a content over a full-screen back, shown once, and disposed when it has hidden.
///
/// The constructor only stores its arguments; `create` then builds the content and calls `fill`. Game windows derive
/// from `CommonWindowRotatable`. Overrides of the hooks call the inherited one, unless that is said to do nothing.
class CommonWindow : public toolkit::Clip, public core::LoggedWindow {
public:
    explicit CommonWindow(WindowSetup setup = {}) : setup_(std::move(setup)) {}

    /// In the background it waits for the application to return. Nothing shows after the server refused the session.
    void show(ShowOptions options = {});
    /// Only the first call counts. A window that is still waiting leaves the queue.
    void hide() { hideOnce(true); }
    void hideSilently() { hideOnce(false); }
    /// Hides the window unless it is gone; for anybody to keep.
    Callback hider() { return guarded(&CommonWindow::hide); }
    /// Acts as the close button.
    void onNativeBack();
    void toFront();

    /// Whether the content is on the stage.
    bool isShown() const { return content_->stage() != nullptr; }
    /// From the end of the show animation to the start of the hiding.
    bool isShownAndCompleteTween() const { return shownAndCompleteTween_; }
    /// From the start of the hiding on.
    bool isHiding() const { return hiding_; }
    /// Whether the device's back key may close the window.
    bool isBackBtnAvailable() const { return backBtnAvailable_; }
    void setBackBtnAvailable(bool available) { backBtnAvailable_ = available; }
    bool isNeedBlur() const { return setup_.needBlur; }
    virtual bool isBusyOverlay() const { return false; }
    const std::string& getId() const { return id_; }
    void setId(std::string id) { id_ = std::move(id); }

    /// Replaced when the device turns, so keep no reference to it or its parts beyond the next `fill`.
    toolkit::Clip& content() const { return *content_; }

    /// Shows the first waiting window if no other is open.
    static void checkQueue();
    static std::size_t queueLength();
    static CommonWindow* getQueueWindowById(std::string_view id);

protected:
    /// For the static builders: `return shown(create<EnergyWindow>());`
    template <class Window>
    static std::shared_ptr<Window> shown(std::shared_ptr<Window> window, ShowOptions options = {}) {
        window->CommonWindow::show(options);
        return window;
    }

    // What the window is made of.
    virtual toolkit::ClipPtr getContent() { return create<toolkit::Clip>(); }
    /// A symbol whose first child is an image; it is stretched over the stage.
    virtual toolkit::ClipPtr getBackClip() { return toolkit::makeClip("win_back_blue"); }
    virtual double getBackImageAlpha() const { return 1; }
    /// Puts the window's state into a new content, and wires its buttons; "btn_close" is wired already. Does nothing.
    /// It runs again after each turn of the device, so its listeners and tweens belong to `content().scope()`.
    virtual void fill() {}
    /// For `fill`: labels a button of the content, and makes it hide the window.
    void hideOnTap(std::string_view button, std::string_view textKey);

    // The steps of its life, in order.
    virtual void realShow(ShowOptions options);
    /// The content is on the stage and about to appear. Does nothing.
    virtual void onRealStartShow() {}
    /// The show animation has ended. Does nothing.
    virtual void onShow() {}
    virtual void onBtnClose();
    /// Starts the hiding; runs once, whatever closes the window.
    virtual void realHide(bool sound);

    // Its layout and motion.
    virtual void onStageResize() { center(); }
    virtual bool needToAnimateButtons() const { return true; }
    /// Seconds; with 0 the window is gone when `hide` returns.
    virtual double getHideTime() const { return 0.3; }
    virtual ContentParams showContentParamsStart() const;
    virtual ContentParams showContentParams() const;
    virtual ContentParams hideContentParams() const;

    void init() override;
    /// Wires and fills a new content and lays it out.
    virtual void setUpContent();
    /// Disposes the content and sets up another.
    void rebuildContent();
    /// Null without a back.
    toolkit::Clip* back() const { return back_.get(); }

private:
    void addBaseListeners();
    void center();
    void hideOnce(bool sound);
    void animateShow(double seconds);
    void animateHide(double seconds);
    void onCompleteHideTween();
    void hideAtOutsideTouch();
    void fadeIfDirectlyBelow(const CommonWindow& other, double alpha);
    /// Lets the still parts at the bottom of a shown content end the backdrop, or, with false, no longer.
    void keepStillParts(bool keep);

    WindowSetup setup_;
    toolkit::ClipPtr content_;
    toolkit::ClipPtr back_;
    std::weak_ptr<DisplayObject> stillEnd_;
    std::string id_;
    ButtonPopIn popIn_;
    Handle showing_;
    bool backBtnAvailable_ = true;
    bool shownAndCompleteTween_ = false;
    bool hiding_ = false;
};

} // namespace rollgrave::gui
