#pragma once

#include "toolkit/Lookups.h"

namespace rollgrave::gui {

/// The base of the panels around a play field: one symbol, placed anew whenever the stage changes its size.
class LevelPanel : public toolkit::Clip {
public:
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    toolkit::Clip& content() const { return *content_; }

protected:
    /// Where the panels that are children of the field stand, in the field's units.
    static constexpr Point BELOW_FIELD{640, 1750};

    explicit LevelPanel(std::string_view symbol) : content_(toolkit::makeClip(symbol)) {}

    virtual void fill() = 0;
    virtual void layOut() = 0;
    /// For a panel on the field of a turned screen, which has room for it right of the field, at the size that it has
    /// on the device held upright: scales the panel to that size and stands the origin of its content in the middle
    /// of the room, with `foot` (content px below that origin) level with the field's foot.
    void standRightOfField(const Rect& field, double foot);
    /// For a panel in the HUD layer of a turned screen, whose field takes the height: scales the content to its upright
    /// size, or less where the room left of the field is narrower with a margin on either side, and stands it in the
    /// middle of that room, `top` pixels below the field's top edge or the top bar's buttons, whichever is lower.
    /// Nothing is done while no field is being played.
    void standLeftOfField(double top);
    /// Stage px across that `standLeftOfField` leaves a panel between its margins; none while no field is played.
    static double roomLeftOfField();
    /// For a panel in the HUD layer: scales the content to the stage, and stands `top` pixels below the banner.
    void hangFromTop(double top);

private:
    void init() final;

    toolkit::ClipPtr content_;
};

} // namespace rollgrave::gui
