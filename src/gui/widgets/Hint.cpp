/*
 * Builds tooltips, and shows, moves and hides them as touches on the owner come in. The builders
 * make the content; init lays a panel around it and subscribes to the owner's touches. From then
 * on onOwnerTouch drives the hint: the first touch sets pointer_ and leads to show, later ones
 * call place, and the end of the touch hides it. Both placing methods read pointer_ unchecked, so
 * they may run only while it is set.
 */
#include "gui/widgets/Hint.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "engine/animation/tween/Tween.h"
#include "engine/display/Stage.h"
#include "toolkit/Lookups.h"

#include <algorithm>
#include <cmath>

namespace rollgrave::gui {

namespace {

constexpr double HINT_DELAY_SECONDS = 0.3;
constexpr double HINT_FADE_SECONDS = 0.3;
/// Stage px between the tip of the tail and the owner.
constexpr double HINT_OWNER_GAP = 6;
/// Hint px: how far the tail reaches out of the panel, how far it reaches into its border, and how near the panel's
/// rounded corners it may come.
constexpr double HINT_TAIL_LENGTH = 20;
constexpr double HINT_TAIL_OVERLAP = 3;
constexpr double HINT_TAIL_INSET = 26;
constexpr Point HINT_PADDING{20, 30};
/// Stage px from the pointer to the hint's corner: on a desktop, right and down of a mouse's pointer; on a phone,
/// left of and above the finger, or right of and below it where the stage ends.
constexpr Point POINTER_MARGIN{30, 25};
constexpr Point FINGER_MARGIN{120, 50};
constexpr double MIN_HINT_SIZE = 40;

bool mayHaveHint(toolkit::NodeRef<DisplayObject> owner) {
    if (!core::BUILD_MOBILE() && !owner) {
        core::logE("Hint owner is null!");
    }
    return !core::BUILD_MOBILE() && owner;
}

// The field first takes the natural size of its text, and gets a fixed width only if that is too
// wide. With a limit of 300, a text of 180 px stays 180 wide, and one of 420 becomes 300 wide and
// grows in height.
void writeHintText(TextField& field, const std::string& text, double maxWidth) {
    field.setText(" " + text);
    field.setAutoSize(TextAutoSize::Both);
    if (field.width() > maxWidth) {
        field.setAutoSize(TextAutoSize::Vertical);
        field.setWidth(maxWidth);
    }
}

} // namespace

std::shared_ptr<Hint> Hint::textHint(toolkit::NodeRef<DisplayObject> owner, const std::string& text,
                                     double maxTextHintWidth, bool eternal, HorizontalAlign align) {
    if (!mayHaveHint(owner)) {
        return nullptr;
    }
    const auto content = toolkit::makeClip("text_hint_content");
    content->text("text").editFormat().horizontalAlign = align;
    writeHintText(content->text("text"), text, maxTextHintWidth);
    content->text("text").setAutoScale(true);
    return create<Hint>(*owner, content, Options{.eternal = eternal});
}

std::shared_ptr<Hint> Hint::headerTextHint(toolkit::NodeRef<DisplayObject> owner, const std::string& header,
                                           const std::string& text, double maxTextHintWidth, bool eternal) {
    // Without a body the header alone becomes a plain text hint, and textHint makes its own check
    // of the owner.
    if (text.empty() || !mayHaveHint(owner)) {
        return text.empty() ? textHint(owner, header, maxTextHintWidth, eternal) : nullptr;
    }
    const auto content = toolkit::makeClip("header_text_hint_content");
    TextField& title = content->text("title");
    title.setText(" " + header);
    title.setAutoSize(TextAutoSize::Horizontal);
    writeHintText(content->text("text"), text, maxTextHintWidth);
    // Measured once both fields have their final sizes, so that each is centred in the same width:
    // at 240, a title 100 wide goes to x 70.
    const double width = content->width();
    for (TextField* field : {&title, static_cast<TextField*>(&content->text("text"))}) {
        field->setX((width - field->width()) / 2);
    }
    return create<Hint>(*owner, content, Options{.eternal = eternal});
}

Hint::Hint(DisplayObject& owner, toolkit::ClipPtr content, Options options)
    : owner_(owner), content_(std::move(content)), options_(options) {}

void Hint::init() {
    Clip::init();
    setTouchable(false);
    layOutPanel();
    // place uses this scale to turn hint px into stage px: outside landscape, a panel 200 wide
    // covers 300.
    setScale(core::Game::orientation() == "landscape" ? 1 : 1.5);

    scope().own(owner_.listenToTouches([this](TouchEvent& event) { onOwnerTouch(event); }));
    if (!options_.eternal) {
        scope().listen(owner_, REMOVED_FROM_STAGE, [this] { free(); });
    }
    // The callback holds a shared pointer to the hint, so a caller may drop the one that it got.
    keptByOwner_ = owner_.scope().defer([self = as<Hint>()] { self->hide(true); });
}

void Hint::layOutPanel() {
    CommonWindowParameters& params = options_.params;
    params.measure(*content_);
    back_ = addChild(toolkit::makeClip("simple_hint"));
    // A hidden panel still has its size, from which place works out the hint's position.
    back_->setVisible(options_.needBack);
    DisplayObject& panel = back_->part("back");
    // Content of 300 by 40 gives a panel of 320 by 70, while content 10 wide gets the minimum of
    // 40.
    panel.setWidth(std::max(MIN_HINT_SIZE, params.contentWidth + HINT_PADDING.x));
    panel.setHeight(std::max(MIN_HINT_SIZE, params.contentHeight + HINT_PADDING.y));
    addChild(content_)->setPosition((panel.width() - params.contentWidth) / 2 + params.marginLeft,
                                    (panel.height() - params.contentHeight) / 2 + params.marginTop);
}

void Hint::setText(const std::string& text) {
    if (content_->has("text")) {
        content_->setText("text", " " + text);
        back_->part("back").setHeight(std::max(MIN_HINT_SIZE, content_->height() + HINT_PADDING.y));
    }
}

void Hint::free() {
    keptByOwner_.cancel();
}

void Hint::onOwnerTouch(const TouchEvent& event) {
    const Touch* touch = event.getTouch(owner_);
    if (!touch || touch->phase == TouchPhase::Ended) {
        pointer_.reset();
        // A timer left running would call show, and place would then read an empty pointer_.
        delay_.cancel();
        hide();
    } else if (std::exchange(pointer_, touch->position)) {
        // The earlier position was set, so the pointer has only moved. This also runs while the
        // delay is pending, before the hint is on the stage.
        place();
    } else if (core::BUILD_MOBILE()) {
        show();
    } else {
        // Only the first touch over the owner starts the delay; later moves do not restart it.
        delay_ = scope().setTimeout(HINT_DELAY_SECONDS, [this] { show(); });
    }
}

void Hint::show() {
    // The owner may have left the stage during the delay, and then nothing is shown.
    if (Stage* stage = owner_.stage()) {
        stage->addChild(shared_from_this());
        setAlpha(0);
        tween(*this, HINT_FADE_SECONDS).alpha(1);
        place();
    }
}

void Hint::place() {
    const DisplayObject& panel = back_->part("back");
    const Point size{panel.width() * scale(), panel.height() * scale()};
    DisplayObject& tail = back_->part("tail");
    tail.setVisible(besideOwner_);
    if (!besideOwner_) {
        // Hidden within the panel, so that the hint's bounds are the panel's.
        tail.setPosition(panel.width() / 2, panel.height() / 2);
        placeAtPointer(size);
        return;
    }
    const Rect owner = owner_.getBounds(nullptr);
    const double reach = HINT_TAIL_LENGTH * scale() + HINT_OWNER_GAP;
    const auto stageWidth = static_cast<double>(core::Game::width());
    // Above is preferred, and also taken when neither side has room. At scale 1 the reach is 26,
    // so a panel 70 high needs 96 px: an owner at y 500 gets it above, one from y 50 to 110 on a
    // stage 800 high gets it below.
    const bool above = owner.y - reach - size.y >= 0 || owner.bottom() + reach + size.y > core::Game::height();
    // The inner max keeps the upper limit from falling below 0 for a hint wider than the stage, as
    // std::clamp needs ordered limits.
    const double x = std::clamp(pointer_->x - size.x / 2, 0.0, std::max(0.0, stageWidth - size.x));
    // The hint must be placed before its tail, whose position is worked out from the new x.
    setPosition(std::trunc(x), std::trunc(above ? owner.y - reach - size.y : owner.bottom() + reach));

    const double tip = std::clamp(pointer_->x, owner.x, owner.right());
    // From stage px to hint px: with the hint at x 100 and scale 1.5, a tip at 250 gives 100. The
    // inset then keeps the tail off the rounded corners.
    tail.setX(std::clamp((tip - this->x()) / scale(), HINT_TAIL_INSET, panel.width() - HINT_TAIL_INSET));
    tail.setY(above ? panel.height() - HINT_TAIL_OVERLAP : HINT_TAIL_OVERLAP);
    tail.setScaleY(above ? 1 : -1);
}

void Hint::placeAtPointer(Point size) {
    const Point at = *pointer_;
    const auto width = static_cast<double>(core::Game::width());
    const auto height = static_cast<double>(core::Game::height());
    Point corner;
    if (core::BUILD_MOBILE()) {
        // A hint 150 wide for a finger at x 300 starts at 30. For a finger at 200 it would start
        // at -70, so it goes right of the finger, to 320.
        corner = {at.x - size.x - FINGER_MARGIN.x, at.y - size.y};
        corner.x = corner.x < 0 ? at.x + FINGER_MARGIN.x : corner.x;
        corner.y = corner.y < 0 ? at.y + FINGER_MARGIN.y : corner.y;
    } else {
        corner = at + POINTER_MARGIN;
        // On a stage 800 wide, a hint 150 wide for a pointer at x 700 would end at 880, so it
        // moves to 550 and its right edge meets the pointer. Turned upwards, its foot stays 25 px
        // below the pointer.
        corner.x = corner.x + size.x > width ? corner.x - size.x - POINTER_MARGIN.x : corner.x;
        corner.y = corner.y + size.y > height ? corner.y - size.y : corner.y;
    }
    setPosition(std::trunc(corner.x), std::trunc(corner.y));
}

} // namespace rollgrave::gui
