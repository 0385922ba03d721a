#pragma once

#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// The bottom bar, outside levels: the shop, subscription, balls and no-adverts buttons, and the player's id.
class HudMainBottom final : public toolkit::Clip {
public:
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

private:
    void init() override;
    void addButton(const std::string& name, std::string_view labelKey, Callback onTap) const;
    void refresh();
    void onStageResize();

    toolkit::ClipPtr content_;
    bool hasAdButton_ = false;
    bool hasBallsButton_ = false;
};

} // namespace rollgrave::gui
