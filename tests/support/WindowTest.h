#pragma once

#include "engine/display/Display.h"
#include "gui/framework/WindowContainer.h"
#include "support/GameTest.h"

namespace rollgrave::test {

/// The loaded game with nothing on the stage but a window layer, for testing windows and widgets on the shipped art.
class WindowTest : public GameTest {
protected:
    void SetUp() override;

    static Stage& stage() { return Display::current().stage(); }
    static gui::WindowContainer& layer() { return *gui::WindowContainer::current(); }
    /// A real press and release at the node's centre.
    static void tap(const DisplayObject& node);
    /// Turns the device by a quarter.
    static void rotate();
    /// Has the server give the player more of the item with that model id, and waits for the answer.
    void give(std::string_view modelId, int count);
};

} // namespace rollgrave::test
