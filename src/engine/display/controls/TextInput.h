#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "engine/display/controls/TextEditor.h"
#include "engine/display/text/TextField.h"

namespace rollgrave::inline engine {

class KeyboardEvent;

/// An editable text in a box; the font shrinks as the box fills. A press anywhere in the box, even at alpha 0, gives
/// it the focus, and it sends `Display::FOCUS_IN` and `Display::FOCUS_OUT`.
class TextInput : public Sprite {
public:
    /// The player changed the text.
    static constexpr std::string_view CHANGE = "change";
    /// The player pressed Enter in a single line.
    static constexpr std::string_view ENTER = "enter";

    struct Padding {
        double top = 0;
        double right = 0;
        double bottom = 0;
        double left = 0;
    };

    TextInput(double width, double height, TextFormat format = {});

    std::string text() const { return editor_.text(); }
    virtual void setText(std::string_view text);

    /// 0 means no limit.
    void setMaxChars(std::size_t count) { editor_.setMaxChars(count); }
    /// The characters that may be typed, with ranges as in "A-Za-z0-9 "; empty allows all.
    void setRestrict(std::string_view allowed) { editor_.setRestrict(allowed); }
    void setMultiline(bool multiline);
    /// Shows the text; for changing its format and style.
    TextField& field() { return *field_; }

    /// In the input's own units. `setWidth` and `setHeight` also change the box, but in the parent's.
    void setBoxSize(double width, double height);
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setPadding(const Padding& padding);
    /// Stretched over the box, behind the text. The former skin is disposed.
    void setBackgroundSkin(DisplayObjectPtr skin);

    bool hasFocus() const;
    void setFocus();
    void clearFocus();

    Rect localBounds() const override { return box_; }
    DisplayObject* hitTest(Point local) override { return DisplayObject::hitTest(local); }

protected:
    /// An override calls this first.
    void init() override;

private:
    void pressKey(KeyboardEvent& event);
    void placeCaretNear(Point inField);
    Point penBefore(std::size_t index) const;
    double lineHeight() const;
    void arrange();
    void showEdit();
    void showCaret();

    Rect box_;
    Padding padding_;
    TextEditor editor_;
    std::shared_ptr<TextField> field_;
    std::shared_ptr<Quad> caret_;
    DisplayObjectPtr skin_;
    Handle blinking_;
};

} // namespace rollgrave::inline engine
