#pragma once

#include "gui/framework/CommonWindow.h"
#include "gui/framework/TurnedLayout.h"
#include "gui/widgets/CountUp.h"

namespace rollgrave::gui {

/// The base of the game's windows. The content is drawn around its origin on a canvas of 1300 by 2550, which is
/// fitted whole into the stage below the banner, faded in and out, and built anew at each turn. A turned device lays
/// the canvas on its side, 2550 by 1300, and the drawing is made as large as that canvas allows while it stays whole.
/// The parts "btn_close", "money_panel" and "tickets_panel" are pinned to the corners, keep the canvas's size and
/// work by themselves.
///
///     class EnergyWindow final : public CommonWindowRotatable {
///     public:
///         static std::shared_ptr<EnergyWindow> of() { return shown(create<EnergyWindow>()); }
///         std::string_view getClassName() const override { return "EnergyWindow"; }
///
///     private:
///         toolkit::ClipPtr getContent() override { return toolkit::makeClip("energy_window"); }
///         void fill() override {
///             content().setText("title", core::tr("energy_title"));
///             content().button("item_0.btn").onClick(guarded(&EnergyWindow::buy));
///             content().scope().listen(core::GameTimer::getTimer(), guarded(&EnergyWindow::showCountdown));
///         }
///     };
class CommonWindowRotatable : public CommonWindow {
public:
    explicit CommonWindowRotatable(WindowSetup setup = {});

protected:
    /// Disposes the content with all it holds, and builds and fills another.
    virtual void onChangeOrientation() { rebuildContent(); }
    /// Wires the money and tickets panels of a new content, before `fill`.
    virtual void checkMoneyPanel();
    /// Shows the player's money and tickets: after each `fill`, and on every change until the window hides.
    virtual void updateUserData();

    void init() override;
    void setUpContent() override;
    void onStageResize() override;
    double getHideTime() const override { return 0.15; }
    ContentParams showContentParamsStart() const override { return {.alpha = 0}; }
    ContentParams showContentParams() const override { return {.alpha = 1}; }
    ContentParams hideContentParams() const override { return {.alpha = 0}; }

    /// The application's, one of `core::Orientation`.
    static std::string_view orientation();
    /// Builds the symbol `upright`, or on a turned device `turned`: a drawing of its own for the canvas on its side,
    /// which is then shown as drawn rather than rearranged.
    toolkit::ClipPtr makeContent(std::string_view upright, std::string_view turned);
    /// Whether the content is the drawing for a turned device.
    bool isDrawnTurned() const { return drawnTurned_; }
    /// Parts that the window itself pins to the edges of the screen, or that may run off them, which a turned layout
    /// leaves where they are and does not fit into the screen.
    virtual std::span<const std::string_view> pinnedParts() const { return {}; }
    /// On a turned device, how far the drawing reaches from its origin in x and in y, in the content's units.
    Point turnedReach() const { return turnedReach_; }

private:
    /// Arranges the drawing for a turned device and gives the largest scale at which it, less its corner parts,
    /// lies wholly within `visible` (stage pixels).
    double turnedFit(const Rect& visible);
    /// The corner parts' scale, relative to that of their drawing.
    void setCornerScale(double scale);
    /// `corner` is the bottom-right one of the visible area, in the content's units.
    void pinToCorners(Point corner) const;

    std::string_view orientation_ = orientation(); ///< What the content was built for.
    TurnedLayout turnedLayout_;
    bool drawnTurned_ = false; ///< Whether the content is a drawing made for the turned canvas.
    Point turnedReach_;
    CountUp money_;          ///< What "money_panel" shows.
    double cornerScale_ = 1; ///< The corner parts' size, relative to what the drawing gives them.
};

} // namespace rollgrave::gui
