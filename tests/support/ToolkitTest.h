#pragma once

#include "engine/display/Display.h"
#include "support/RuntimeTest.h"
#include "toolkit/Lookups.h"

namespace rollgrave::test {

/// A run with the toolkit set up as in the game, a ticking world clock, and an asset store that the test fills by hand.
/// The store starts with the texture "box", 100 by 50.
class ToolkitTest : public RuntimeTest {
protected:
    ToolkitTest();

    static Stage& stage() { return Display::current().stage(); }
    /// A real press and release at the node's centre.
    static void tap(const DisplayObject& node);

    // Pieces of symbol descriptions.
    static Value symbol(std::initializer_list<Value> items, std::string_view type = "symbol");
    static Value box(std::string_view name = {});
    static Value textItem(std::string_view name);
    /// An item that places the stored symbol `path`.
    static Value placed(std::string_view path, std::string_view name, Point at = {});
    static void addSymbol(const std::string& name, Value description);

    /// Each label lasts a second, and each bone has a slot of its own name that shows "box".
    static Value armature(std::string_view name, std::initializer_list<std::string_view> labels,
                          std::initializer_list<std::string_view> bones = {"body"});
    static void addArmature(const Value& description);

private:
    Scope scope_;
};

} // namespace rollgrave::test
