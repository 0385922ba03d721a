#pragma once

#include "engine/display/input/TouchEvent.h"
#include "gui/framework/CommonWindowParameters.h"
#include "toolkit/NodeRef.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// A tooltip for its owner. While the pointer is over the owner, it stands beside the pointer, turned to the pointer's
/// other side where the stage ends. A hint set beside its owner instead, as a boost slot's at the screen's foot is,
/// stands above the owner (below, where there is no room), as near the pointer as the stage allows, with a tail that
/// points at the owner under the pointer. The owner keeps it alive until it is freed.
class Hint final : public toolkit::Clip {
public:
    static constexpr double DEFAULT_TEXT_WIDTH = 300;

    struct Options {
        bool eternal = false; ///< Survives the owner's leaving the stage.
        CommonWindowParameters params;
        bool needBack = true;
    };

    /// Both give null in a mobile build, and without an owner.
    static std::shared_ptr<Hint> textHint(toolkit::NodeRef<DisplayObject> owner, const std::string& text,
                                          double maxTextHintWidth = DEFAULT_TEXT_WIDTH, bool eternal = false,
                                          HorizontalAlign align = HorizontalAlign::Center);
    static std::shared_ptr<Hint> headerTextHint(toolkit::NodeRef<DisplayObject> owner, const std::string& header,
                                                const std::string& text, double maxTextHintWidth = DEFAULT_TEXT_WIDTH,
                                                bool eternal = false);

    Hint(DisplayObject& owner, toolkit::ClipPtr content, Options options);

    void setText(const std::string& text);
    /// Above or below the owner, pointing at it, rather than beside the pointer, which would hide what it is about.
    void standBesideOwner() { besideOwner_ = true; }
    void hide(bool dispose = false) { removeFromParent(dispose); }
    /// For good.
    void free();

private:
    void init() override;
    void layOutPanel();
    void onOwnerTouch(const TouchEvent& event);
    void show();
    void place();
    void placeAtPointer(Point size);

    DisplayObject& owner_; ///< Used only by callbacks that end with it.
    toolkit::ClipPtr content_;
    toolkit::ClipPtr back_;
    Options options_;
    std::optional<Point> pointer_; ///< Stage px; set while the pointer is over the owner.
    bool besideOwner_ = false;
    Handle delay_;
    Handle keptByOwner_;
};

} // namespace rollgrave::gui
