/*
 * Dresses a shop's row of tabs for the chosen page, and does so again for the whole row whenever a
 * tab is tapped.
 */
#include "gui/windows/shared/ShopWindow.h"

#include "core/text/Localization.h"

#include <fmt/format.h>

namespace rollgrave::gui {
namespace {

constexpr Color SELECTED_TAB_TEXT = 0xFFFFFF;
constexpr Color RESTING_TAB_TEXT = 0x9BAECB;

} // namespace

void ShopWindow::fillTabs(const Tabs& tabs, int page, const std::function<void(int)>& onSelect) {
    onSelect(page);
    for (int i = 0; i < tabs.count; ++i) {
        toolkit::Clip& tab = content().clip(fmt::format("bm_{}", i));
        const bool selected = i == page;
        tab.setText("text", core::tr(fmt::format("{}{}", tabs.titlePrefix, i)));
        tab.text("text").setColor(selected ? SELECTED_TAB_TEXT : RESTING_TAB_TEXT);
        tab.part("active").setVisible(selected);
        tab.part("locked").setVisible(!selected);
        tab.setY(selected ? tabs.selectedY : tabs.restingY);
        // The handler outlives this call, so it holds its own copies of `tabs` and `onSelect`.
        // `titlePrefix` stays a view, so its characters must outlive the tabs.
        tab.onClick([this, tabs, i, onSelect] { fillTabs(tabs, i, onSelect); });
    }
}

} // namespace rollgrave::gui
