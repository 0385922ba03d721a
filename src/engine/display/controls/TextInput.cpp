/*
 * Turns touches, typed text and key presses into edits of a TextEditor, then copies the result to
 * the text field and puts a thin blinking quad where the caret is. The field's layout links
 * indexes and points both ways: `penBefore` finds the point of an index, and `placeCaretNear`
 * searches for the index nearest to a point. Player edits end in `showEdit`, which sends CHANGE if
 * the text differs; `setText` goes around it, so a change by the program sends none.
 */
#include "engine/display/controls/TextInput.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::inline engine {
namespace {

constexpr double CARET_BLINK_SECONDS = 0.5;
constexpr double CARET_WIDTH_EMS = 0.07;
constexpr double LINE_HEIGHT_EMS = 1.15;

} // namespace

TextInput::TextInput(double width, double height, TextFormat format)
    : box_{0, 0, width, height}, field_(create<TextField>(width, height, "", std::move(format))),
      caret_(create<Quad>(0, 0)) {}

void TextInput::init() {
    addChild(field_)->setAutoScale(true);
    field_->setWordWrap(editor_.isMultiline());
    addChild(caret_)->setVisible(false);

    listenToTouches([this](TouchEvent& event) {
        if (const Touch* touch = event.getTouch(*this, TouchPhase::Began)) {
            setFocus();
            placeCaretNear(touch->getLocation(*field_));
        }
    });
    scope().listen(*this, Display::TEXT_INPUT, [this](Event& event) {
        editor_.type(event.data().toText());
        showEdit();
    });
    scope().listen(*this, KeyboardEvent::KEY_DOWN, [this](Event& event) { pressKey(KeyboardEvent::from(event)); });
    // One handler serves both events, because `showCaret` asks for the current focus itself.
    for (const std::string_view type : {Display::FOCUS_IN, Display::FOCUS_OUT}) {
        scope().listen(*this, type, [this] { showCaret(); });
    }
    scope().listen(*this, REMOVED_FROM_STAGE, [this] { clearFocus(); });
}

void TextInput::setText(std::string_view text) {
    editor_.setText(text);
    field_->setText(editor_.text());
    showCaret();
}

void TextInput::setMultiline(bool multiline) {
    editor_.setMultiline(multiline);
    field_->setWordWrap(multiline);
}

void TextInput::setBoxSize(double width, double height) {
    box_ = {0, 0, width, height};
    arrange();
}

void TextInput::setWidth(double width) {
    setBoxSize(unscaledWidth(width), box_.height);
}

void TextInput::setHeight(double height) {
    setBoxSize(box_.width, unscaledHeight(height));
}

void TextInput::setPadding(const Padding& padding) {
    padding_ = padding;
    arrange();
}

void TextInput::setBackgroundSkin(DisplayObjectPtr skin) {
    if (skin_) {
        skin_->removeFromParent(true);
    }
    skin_ = skin ? addChildAt(std::move(skin), 0) : nullptr;
    arrange();
}

bool TextInput::hasFocus() const {
    return Display::current().focus().get() == this;
}

void TextInput::setFocus() {
    Display::current().setFocus(shared_from_this());
}

void TextInput::clearFocus() {
    // Without this check, an input that leaves the stage would take the focus from another one.
    if (hasFocus()) {
        Display::current().setFocus(nullptr);
    }
}

void TextInput::pressKey(KeyboardEvent& event) {
    switch (event.key()) {
    case KeyCode::Backspace: editor_.eraseBeforeCaret(); break;
    case KeyCode::Delete: editor_.eraseAfterCaret(); break;
    // The index is unsigned, so it is raised to 1 before the subtraction: at 0 the caret stays at
    // 0 instead of wrapping to a huge number.
    case KeyCode::Left: editor_.setCaret(std::max<std::size_t>(editor_.caret(), 1) - 1); break;
    case KeyCode::Right: editor_.setCaret(editor_.caret() + 1); break;
    case KeyCode::Up: placeCaretNear(penBefore(editor_.caret()) - Point{0, lineHeight() / 2}); break;
    case KeyCode::Down: placeCaretNear(penBefore(editor_.caret()) + Point{0, lineHeight() * 3 / 2}); break;
    case KeyCode::Home: editor_.setCaret(0); break;
    case KeyCode::End: editor_.setCaret(editor_.length()); break;
    case KeyCode::Enter: editor_.isMultiline() ? editor_.type("\n") : dispatchEventWith(ENTER); break;
    case KeyCode::Back: // as on a phone, where it puts the keyboard away
        event.preventDefault();
        event.stopPropagation();
        clearFocus();
        break;
    default:
        if (event.key() == KeyCode{'V'} && event.modifiers().control) {
            // Pasted text goes through `type`, so the limit and the allowed characters hold for it
            // too.
            editor_.type(runtime().host().clipboardText());
        }
    }
    // Keys that merely moved the caret come here as well; the text is then unchanged and no CHANGE
    // is sent.
    showEdit();
}

void TextInput::placeCaretNear(Point inField) {
    // Lines first, then the distance along the line.
    const auto distanceOf = [&](std::size_t index) {
        const Point pen = penBefore(index);
        // Pairs compare by their first value, so a nearer line wins however far away the glyph is
        // along it.
        return std::pair(std::abs(pen.y + lineHeight() / 2 - inField.y), std::abs(pen.x - inField.x));
    };
    // The end of the text has no glyph of its own, so it is the first candidate; it also serves an
    // empty text.
    std::size_t nearest = editor_.length();
    for (const auto& placed : field_->layout().glyphs) {
        if (distanceOf(placed.index) < distanceOf(nearest)) {
            nearest = placed.index;
        }
    }
    editor_.setCaret(nearest);
    showCaret();
}

Point TextInput::penBefore(std::size_t index) const {
    const TextLayout& layout = field_->layout();
    // The binary search relies on glyphs sorted by index. An index may have no glyph: with glyphs
    // at 0, 1 and 3, asking for 2 finds 3, steps back to 1 and adds its scaled advance.
    const auto next = std::ranges::lower_bound(layout.glyphs, index, {}, &TextLayout::PlacedGlyph::index);
    if (next != layout.glyphs.end() && next->index == index) {
        return next->pen;
    }
    if (index < editor_.length() && next != layout.glyphs.begin()) { // before a line break
        const auto& last = *std::prev(next);
        return last.pen + Point{last.glyph->advance * layout.scale, 0};
    }
    return layout.end;
}

double TextInput::lineHeight() const {
    return field_->fittedSize() * LINE_HEIGHT_EMS;
}

void TextInput::arrange() {
    field_->setPosition(padding_.left, padding_.top);
    field_->setBoxSize(box_.width - padding_.left - padding_.right, box_.height - padding_.top - padding_.bottom);
    if (skin_) {
        skin_->setWidth(box_.width);
        skin_->setHeight(box_.height);
    }
    showCaret();
}

void TextInput::showEdit() {
    // Must be compared before the next line, while the field still holds the old text.
    const bool changed = field_->text() != editor_.text();
    field_->setText(editor_.text());
    showCaret();
    if (changed) {
        dispatchEventWith(CHANGE);
    }
}

void TextInput::showCaret() {
    // Each call starts the blinking over, so the caret is visible for a full interval after an
    // edit or a move, and no two timers toggle it at once. Without the focus, no new timer starts.
    blinking_.cancel();
    caret_->setVisible(hasFocus());
    if (hasFocus()) {
        caret_->setColor(field_->color());
        caret_->setSize(field_->fittedSize() * CARET_WIDTH_EMS, lineHeight());
        // The caret is a sibling of the field, while `penBefore` answers in the field's
        // coordinates.
        caret_->setPosition(field_->position() + penBefore(editor_.caret()));
        blinking_ = scope().setInterval(CARET_BLINK_SECONDS, [this] { caret_->setVisible(!caret_->visible()); });
    }
}

} // namespace rollgrave::inline engine
