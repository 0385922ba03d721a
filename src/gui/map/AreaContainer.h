#pragma once

#include "engine/display/controls/ScrollContainer.h"
#include "model/user/progress/UserAreas.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

class AreaProgressClip;
class MapSky;

/// The levels map: a scroll of the areas' pictures, the progress ring over the current one, and the play button.
/// It is made once; other screens only take it off the stage.
class AreaContainer final : public toolkit::Clip {
public:
    /// Scrolls to the area over so many seconds. Does nothing for null and for an area without a picture.
    void focusOnArea(const model::UserArea* userArea, double time = 0);
    /// Shows the area being cleared, once no window hides it, and moves on to the next.
    void onWinBoss(const model::UserArea& userArea);
    /// Refreshes the ring and the play button.
    void updateAreas();

    /// Null while there is no area to play in.
    const AreaProgressClip* ring() const { return ring_.get(); }

private:
    void init() override;
    void addPictures();
    toolkit::ClipAnim* pictureOf(const model::UserArea* userArea) const;
    /// In the coordinates of the scrolled content.
    Point ringPointOf(const toolkit::ClipAnim& picture) const;
    /// The scroll position that shows the area's ring where the map wants it, before the view's ends are minded.
    double focusPositionOf(const toolkit::ClipAnim& picture) const;
    /// The same, within the ends of the view.
    double restingPositionOf(const toolkit::ClipAnim& picture) const;
    /// Lets the moon of each island set as the view leaves it for the islands above.
    void setMoons() const;
    void placePlayButton(const model::UserArea* userArea);
    void updateRing(const model::UserArea* userArea);
    void checkPlayButton() const;
    void clearArea(toolkit::ClipAnim& picture);
    void moveOnToCurrentArea();
    void onStageResize();

    std::shared_ptr<MapSky> sky_;
    std::shared_ptr<ScrollContainer> scroller_;
    toolkit::ClipPtr content_;
    toolkit::ClipPtr topShadow_;
    toolkit::ClipPtr bottomShadow_;
    toolkit::ClipPtr playButton_;
    std::shared_ptr<AreaProgressClip> ring_;
    double scale_ = 0; ///< Of the scrolled map, as last laid out; 0 before that.
};

} // namespace rollgrave::gui
