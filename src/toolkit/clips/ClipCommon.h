#pragma once

#include "engine/display/Sprite.h"
#include "toolkit/clips/NodeCallback.h"

namespace rollgrave::toolkit {

class ClipCommon;
using TouchCallback = NodeCallback<ClipCommon>;

/// A sprite that turns touches into click, down, over, out and long-click callbacks.
///
/// A press gives over and down; its release gives out and click, wherever the finger lifts.
class ClipCommon : public Sprite {
public:
    struct Settings {
        double LONG_CLICK_DELAY = 1; ///< Seconds of game time.
    };
    enum class State { STATE_UP = 1, STATE_OVER, STATE_DOWN };

    static Settings& settings();

    /// Each replaces the earlier callback; null removes it. They do nothing once the clip is disposed.
    void setOnClickCallback(TouchCallback callback) { setCallback(callbacks_.click, std::move(callback)); }
    void setOnDownCallback(TouchCallback callback) { setCallback(callbacks_.down, std::move(callback)); }
    void setOnOverCallback(TouchCallback callback) { setCallback(callbacks_.over, std::move(callback)); }
    void setOnOutCallback(TouchCallback callback) { setCallback(callbacks_.out, std::move(callback)); }
    void setOnLongClickCallback(TouchCallback callback) { setCallback(callbacks_.longClick, std::move(callback)); }
    /// Short for `setOnClickCallback`.
    void onClick(TouchCallback callback) { setOnClickCallback(std::move(callback)); }
    const TouchCallback& getOnClickCallback() const { return callbacks_.click; }
    void removeLongClickTween() { longClick_.cancel(); }

    /// In button mode the clip follows touches even without a callback, and the pointer turns into a hand over it.
    bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool buttonMode);
    State touchState() const { return state_; }

    /// Takes touches in its present bounds grown by these margins, instead of on its children.
    void setHitRect(int dLeft, int dRight, int dTop, int dBottom);
    /// The same for any rectangle of its own coordinates.
    void setHitDelta(const Rect& rectangle) { hitRectangle_ = rectangle; }
    /// Whether that rectangle is joined with the clip's bounds; it is at first.
    void setNeedHitRectangleUnion(bool need) { needHitRectangleUnion_ = need; }
    DisplayObject* hitTest(Point local) override;

    bool isVisibleOnStage() const;
    std::string toString() const { return name().empty() ? "object" : name(); }

    /// A touch in progress ends with the out callback; after that every callback is dropped.
    void dispose() override;

protected:
    virtual void onOver(const Touch* touch);
    virtual void onDown(const Touch* touch);
    virtual void onLongClick(const Touch* touch);
    virtual void onUp(const Touch* touch);
    virtual void onOut(const Touch* touch);

    /// Ends a touch in progress and forgets the callbacks, the button mode and the hit rectangle.
    void resetTouch();

    /// A callback to a method of this clip, for anybody to keep: it does nothing once the clip is disposed. A method
    /// without parameters ignores whatever it is called with.
    template <class Self, class Result, class... Params>
    auto guarded(Result (Self::*method)(Params...)) {
        auto* self = static_cast<Self*>(this);
        if constexpr (sizeof...(Params) == 0) {
            return scope().guard([self, method] { (self->*method)(); });
        } else {
            return [self, method, alive = scope().lifetime()](Params... params) {
                if (!alive.expired()) {
                    (self->*method)(std::forward<Params>(params)...);
                }
            };
        }
    }

private:
    struct Callbacks {
        TouchCallback click, down, over, out, longClick;
    };

    void setCallback(TouchCallback& slot, TouchCallback callback);
    void updateListeners();
    void onTouch(const Touch* touch);
    void enterState(State state);

    Callbacks callbacks_;
    std::optional<Rect> hitRectangle_;
    Handle touchListener_;
    Handle longClick_;
    State state_ = State::STATE_UP;
    bool buttonMode_ = false;
    bool needHitRectangleUnion_ = true;
};

} // namespace rollgrave::toolkit
