#pragma once

#include "engine/display/Stage.h"
#include "engine/display/draw/BackdropKeeper.h"
#include "engine/display/input/KeyboardEvent.h"
#include "engine/display/input/TouchProcessor.h"

namespace rollgrave::inline engine {

enum class Cursor : std::uint8_t { Auto, Button };

/// The run's screen: the game's stage, the overlay above it, and the way in for input. It follows the runtime's
/// ticks by itself; the host feeds it input and draws it when it asks to be drawn.
class Display final : public EventDispatcher {
public:
    /// Sent to a node that gains or loses the keyboard.
    static constexpr std::string_view FOCUS_IN = "focusIn";
    static constexpr std::string_view FOCUS_OUT = "focusOut";
    /// Sent to the focused node; the data is the typed UTF-8 text.
    static constexpr std::string_view TEXT_INPUT = "textInput";
    /// Bubbles from the node under the pointer; the data is the notches turned, positive away from the player.
    static constexpr std::string_view MOUSE_WHEEL = "mouseWheel";
    /// Sent on the display by a host that had to replace its graphics context.
    static constexpr std::string_view CONTEXT_CREATED = "contextCreated";

    /// Made on first use, with the size of the device's screen.
    static Display& current();

    Display();
    ~Display() override;

    Stage& stage() { return *stage_; }
    /// The phone's own layer, for the splash, video and system screens. Whatever is touchable on it takes the pointer
    /// first; the game's touch lock and `stop` do not affect it.
    Stage& overlay() { return *overlay_; }
    void resize(int width, int height);

    /// Stops and restarts the frames and touches of the game's stage.
    void stop();
    void start() { stage_->setRunning(true); }
    bool isStarted() const { return stage_->isRunning(); }

    // Input, in stage coordinates. What a listener throws is reported, not passed on.
    void pointerMove(Point position);
    void pointerDown(Point position);
    void pointerUp(Point position);
    /// Ends a press without a release, or a hover: the pointer is gone.
    void pointerCancel();
    void wheel(Point position, double notches);
    /// Goes to the focused node, the overlay and the stage until it is stopped. True when a listener prevented the
    /// default.
    bool key(KeyboardEvent event);
    void typeText(std::string_view text);

    Point pointerPosition() const { return touches_.position(); }
    /// The node that a press there would go to, or null.
    DisplayObject* nodeAt(Point position);

    /// The node that takes typing, or null. A press elsewhere takes the focus away.
    DisplayObjectPtr focus() const;
    void setFocus(const DisplayObjectPtr& node);

    Cursor cursor() const { return cursor_; }
    void setCursor(Cursor cursor) { cursor_ = cursor; }

    /// Whether anything changed since the last `draw`.
    bool needsRedraw() const { return stage_->changed_ || overlay_->changed_; }
    /// The current frame; valid until the next call.
    const DrawList& draw();

private:
    void advanceFrame();

    std::shared_ptr<Stage> stage_;
    std::shared_ptr<Stage> overlay_;
    TouchProcessor touches_;
    std::weak_ptr<DisplayObject> focus_;
    Cursor cursor_ = Cursor::Auto;
    DrawList frame_;
    BackdropKeeper backdrop_;
    Scope scope_;
};

} // namespace rollgrave::inline engine
