/*
 * Connects the host's input and the run's ticks to two roots, the stage and an overlay drawn above
 * it. Pointer positions are resolved to nodes by hit tests and passed to touches_, while keys and
 * text go to the focused node, keys also to both roots. Each tick sends ENTER_FRAME, and draw
 * paints both roots into one frame that is kept between calls. Most calls that can reach listeners
 * go through protect, which hands them to the loop.
 */
#include "engine/display/Display.h"

#include "engine/display/draw/Painter.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {
namespace {

std::shared_ptr<Stage> makeScreenStage() {
    const DeviceFacts& device = runtime().host().device();
    return create<Stage>(device.screenWidth, device.screenHeight);
}

void protect(const Callback& action) {
    runtime().loop().runProtected(action);
}

/// Frees the nodes that their own listeners hold. At the end of a run its services may be gone, so this takes the
/// place of `dispose`, whose overrides use them.
void endCallbacksBelow(DisplayObject& node) {
    node.scope().end();
    node.removeAllEventListeners();
    if (const auto* container = dynamic_cast<const Container*>(&node)) {
        // A copy, so that the walk does not depend on the container's own list staying as it is.
        for (const auto& child : std::vector(container->children())) {
            endCallbacksBelow(*child);
        }
    }
}

} // namespace

Display& Display::current() {
    return runState<Display>();
}

Display::Display() : stage_(makeScreenStage()), overlay_(makeScreenStage()) {
    scope_.listen(runtime(), Runtime::TICK, [this] { advanceFrame(); });
    scope_.listen(runtime(), Runtime::DEACTIVATE, [this] { pointerCancel(); });
}

Display::~Display() {
    endCallbacksBelow(*stage_);
    endCallbacksBelow(*overlay_);
}

void Display::resize(int width, int height) {
    protect([&] { overlay_->resize(width, height); });
    protect([&] { stage_->resize(width, height); });
}

void Display::stop() {
    stage_->setRunning(false);
    pointerCancel();
}

void Display::pointerMove(Point position) {
    // While a press lasts no node is looked up, and touches_ gets null with the position.
    protect([&] { touches_.move(position, touches_.isPressed() ? nullptr : nodeAt(position)); });
}

void Display::pointerDown(Point position) {
    protect([&] {
        // Pressing anywhere but on the focused node itself takes its focus away. The node is
        // looked up again for the press, because FOCUS_OUT listeners may have changed the tree.
        if (const auto focused = focus(); focused && focused.get() != nodeAt(position)) {
            setFocus(nullptr);
        }
        touches_.press(position, nodeAt(position));
    });
}

void Display::pointerUp(Point position) {
    protect([&] { touches_.release(position); });
}

void Display::pointerCancel() {
    protect([&] { touches_.cancel(); });
}

void Display::wheel(Point position, double notches) {
    if (DisplayObject* node = nodeAt(position)) {
        protect([&] { node->dispatchEvent(Event(MOUSE_WHEEL, notches, true)); });
    }
}

bool Display::key(KeyboardEvent event) {
    // The same event goes to each in turn, so stopping its propagation at one keeps it from the
    // next. The list shares ownership, which keeps the nodes alive throughout.
    for (const auto& node : std::initializer_list<DisplayObjectPtr>{focus(), overlay_, stage_}) {
        if (node && !event.isPropagationStopped()) {
            protect([&] { node->dispatchEvent(event); });
        }
    }
    return event.isDefaultPrevented();
}

void Display::typeText(std::string_view text) {
    if (const auto node = focus()) {
        protect([&] { node->dispatchEventWith(TEXT_INPUT, text); });
    }
}

DisplayObject* Display::nodeAt(Point position) {
    DisplayObject* above = overlay_->hitTest(position);
    // A hit on the overlay root itself counts as a miss, so that its empty areas let the pointer
    // through to the stage.
    return above && above != overlay_.get() ? above : stage_->hitTest(position);
}

DisplayObjectPtr Display::focus() const {
    // The focus is held weakly, and a node that has left the stage or been disposed reads as no
    // focus.
    auto node = focus_.lock();
    return node && node->stage() && !node->isDisposed() ? node : nullptr;
}

void Display::setFocus(const DisplayObjectPtr& node) {
    // Replaced before any event goes out, so that listeners already see the new focus. A FOCUS_OUT
    // listener may set yet another one, hence the check before FOCUS_IN.
    const auto former = std::exchange(focus_, node).lock();
    if (former == node) {
        return;
    }
    if (former) {
        former->dispatchEventWith(FOCUS_OUT);
    }
    if (node && focus_.lock() == node) {
        node->dispatchEventWith(FOCUS_IN);
    }
}

const DrawList& Display::draw() {
    Painter painter(frame_, stage_->area());
    frame_.background = stage_->color();
    // The overlay comes second and so lies on top.
    for (const auto& root : {stage_, overlay_}) {
        root->changed_ = false;
        painter.draw(*root);
    }
    backdrop_.keep(frame_, painter);
    return frame_;
}

void Display::advanceFrame() {
    // Reaches the listeners on Display itself even when neither root is running. After stop() the
    // overlay still gets its frames, as only the stage is halted.
    dispatchEventWith(Stage::ENTER_FRAME);
    for (const auto& root : {stage_, overlay_}) {
        if (root->isRunning()) {
            protect([&] { root->dispatchEventWith(Stage::ENTER_FRAME, Runtime::TICK_SECONDS); });
        }
    }
}

} // namespace rollgrave::inline engine
