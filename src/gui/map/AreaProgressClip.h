#pragma once

#include "model/user/progress/UserAreas.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// The elliptic ring that shows how far the player has come in an area, with its bosses and bonus levels marked.
/// It is drawn around its origin, about 1100 by 950.
class AreaProgressClip final : public toolkit::Clip {
public:
    explicit AreaProgressClip(const model::UserArea& userArea) : userArea_(userArea) {}

    const model::UserArea& getUserArea() const { return userArea_; }
    /// Fills the ring up to `curLevel`, the next common level to play, over so many seconds.
    void setLevel(int curLevel, double time = 0);

    /// The place on the ring that a share of the area's levels reaches.
    static Point pointAt(double fraction);

private:
    struct Marker {
        toolkit::ClipPtr clip;
        int level;
    };

    void init() override;
    toolkit::ClipPtr addMarker(toolkit::ClipPtr clip, int commonLevel);
    void holdBarOn(std::string_view label) const;
    void refreshMarkers() const;

    const model::UserArea& userArea_;
    toolkit::ClipAnimPtr bar_;
    std::vector<Marker> skulls_;
    std::vector<Marker> bonuses_;
    double filled_ = 0; ///< The share that the bar shows.
    Handle filling_;
};

} // namespace rollgrave::gui
