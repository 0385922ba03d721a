#pragma once

#include "toolkit/clips/Clip.h"

#include <utility>
#include <vector>

namespace rollgrave::gui {

/// The bottom bar, outside levels: the shop, subscription, balls and no-adverts buttons, and the player's id.
class HudMainBottom final : public toolkit::Clip {
public:
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    void init() override;
    void addButton(const std::string& name, std::string_view labelKey, Callback onTap) const;
    /// Draws the words under the buttons at about one size, where one of them must shrink to fit.
    void evenOutLabels() const;
    void refresh();
    /// Shows the bar over the levels map or over the offer screen, which lay it out apart when turned.
    void showOver(bool map);
    void onStageResize();

    toolkit::ClipPtr content_;
    /// Where each button stands upright, once a hidden balls button has given its place to the no-adverts one.
    std::vector<std::pair<DisplayObject*, double>> uprightX_;
    bool hasAdButton_ = false;
    bool hasBallsButton_ = false;
    bool overMap_ = true;
};

} // namespace rollgrave::gui
