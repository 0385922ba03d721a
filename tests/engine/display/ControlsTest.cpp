/*
 * Drives a two-column list and a text input through the display's pointer, wheel and keyboard
 * calls, with time advanced by hand. A drag sends one pointer position per frame, and running the
 * host after the finger lifts shows how the list coasts, springs back or rests. For the text
 * input, focus decides whether typed text and keys arrive.
 */
#include "engine/display/controls/List.h"
#include "engine/display/controls/TextInput.h"
#include "support/DiscFont.h"
#include "support/DisplayTest.h"

namespace rollgrave::test {
namespace {

/// Twenty cells of 100 x 100 in two columns, of which three rows show.
class Scrolling : public DisplayTest {
protected:
    Scrolling() {
        list->setItems(20, [](int) { return create<Quad>(100, 100); });
        list->setHeight(300);
    }

    /// Leaves the finger down.
    void drag(double distance, int frames) {
        display.pointerDown({50, 150});
        for (int frame = 1; frame <= frames; ++frame) {
            display.pointerMove({50, 150 + distance * frame / frames});
            host.step();
        }
    }
    void lift() { display.pointerUp(display.pointerPosition()); }
    double position() const { return list->verticalScrollPosition(); }

    std::shared_ptr<List> list = stage.addChild(create<List>(100, 100, 2));
};

TEST_F(Scrolling, ATapSelectsAndADragDoesNot) {
    drag(-220, 10);
    host.run(1);
    lift();
    host.run(1);
    EXPECT_NEAR(position(), 200, 0.01) << "a finger that has come to rest does not fling";
    EXPECT_EQ(list->selectedIndex(), std::nullopt);

    drag(5, 2);
    lift();
    // At position 200 a press at y 150 meets content y 350: row 3, left column, so item 3 * 2 = 6.
    // Moving by 5 still counts as a tap.
    EXPECT_EQ(list->selectedIndex(), 6);
    EXPECT_EQ(display.nodeAt({50, 350}), &stage) << "cells outside the view";
}

TEST_F(Scrolling, AFlingCoastsAndATouchCatchesIt) {
    drag(-120, 6);
    lift();
    host.run(0.2);
    const double caught = position();
    // The drag covers just 120, so the rest was coasted after the lift.
    EXPECT_GT(caught, 200);
    tap({50, 50});
    host.run(1);
    EXPECT_EQ(position(), caught);
    EXPECT_EQ(list->selectedIndex(), std::nullopt);

    drag(-400, 4);
    display.pointerCancel();
    host.run(2);
    // Ten rows of 100 less the view of 300 leave 700 as the furthest position.
    EXPECT_EQ(position(), 700);
    EXPECT_FALSE(list->isScrolling());
}

TEST_F(Scrolling, EdgesGiveWayOnlyWhenElastic) {
    drag(120, 5);
    EXPECT_LT(position(), -20);
    lift();
    host.run(1);
    EXPECT_EQ(position(), 0);

    list->setElasticEdges(false);
    drag(120, 5);
    EXPECT_EQ(position(), 0);
}

TEST_F(Scrolling, TheProgramAndTheWheelStayInRange) {
    list->setPadding(50, 25);
    list->scrollToPosition(5000, 1);
    host.run(0.5);
    EXPECT_TRUE(list->isScrolling());
    host.run(0.6);
    // Padding makes the content 50 + 1000 + 25 = 1075 long; less the view of 300, that is the end,
    // however far the program asks to go.
    EXPECT_EQ(position(), 775);
    list->setScale(2);
    list->setHeight(1000);
    // The height is in the parent's units: 1000 at scale 2 shows 500, so the end moves to 1075 -
    // 500 and the position follows without waiting for a frame.
    EXPECT_EQ(position(), 575);

    display.wheel({50, 50}, 100);
    host.run(1);
    EXPECT_EQ(list->cellAt(0)->localToGlobal().y, 100);

    list->setScrollEnabled(false);
    display.wheel({50, 150}, -1);
    drag(-100, 5);
    EXPECT_EQ(position(), 0);
}

class Typing : public DisplayTest {
protected:
    Typing() {
        registerDiscFont();
        record(*input, Display::FOCUS_IN, "in");
        record(*input, Display::FOCUS_OUT, "out");
        record(*input, TextInput::ENTER, "enter");
    }

    bool press(KeyCode key) { return display.key({KeyboardEvent::KEY_DOWN, key}); }

    std::shared_ptr<TextInput> input = stage.addChild(
        create<TextInput>(200, 60, TextFormat{"disc", 20, BLACK, HorizontalAlign::Left, VerticalAlign::Top}));
};

TEST_F(Typing, GoesToTheFocusedInputOnly) {
    record(stage, KeyboardEvent::KEY_DOWN, "stage key");
    display.typeText("lost");
    input->setAlpha(0);
    tap({150, 50});
    display.typeText("kept");
    EXPECT_TRUE(press(KeyCode::Back));
    display.typeText("lost");
    EXPECT_EQ(input->text(), "kept");
    // Back is used up by the input and ends the focus, so "stage key" is absent here. Enter,
    // below, is passed on to the stage as well.
    EXPECT_EQ(takeLog(), (Log{"in", "out"}));

    input->setFocus();
    press(KeyCode::Enter);
    tap({500, 500});
    EXPECT_EQ(takeLog(), (Log{"in", "enter", "stage key", "out"}));
}

TEST_F(Typing, EditsAtTheCaretWithinTheRules) {
    input->setRestrict("a-cя-");
    input->setMaxChars(5);
    input->setFocus();
    // The closing hyphen of the rule stands for itself. The digit, the Z and the line break are
    // dropped, and the second a comes after the limit of five is reached; я counts as one
    // character.
    display.typeText("a1яZ-\nbcab");
    EXPECT_EQ(input->text(), "aя-bc");
    press(KeyCode::Home);
    press(KeyCode::Backspace);
    press(KeyCode::Right);
    press(KeyCode::Delete);
    EXPECT_EQ(input->text(), "a-bc");

    input->setMaxChars(0);
    input->setMultiline(true);
    // Glyphs are 10 wide, so x = 22 puts the caret after the second character. Enter splits the
    // text there, Up leads back to the start of the first line, and the paste lands there without
    // its exclamation mark.
    tap({22, 10});
    press(KeyCode::Enter);
    press(KeyCode::Up);
    host.setClipboardText("c!");
    display.key({KeyboardEvent::KEY_DOWN, KeyCode{'V'}, {.control = true}});
    EXPECT_EQ(input->text(), "ca-\nbc");
}

} // namespace
} // namespace rollgrave::test
