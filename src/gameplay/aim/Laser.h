#pragma once

#include "gameplay/level/FieldGeometry.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gameplay {

class GameContainer;

/// The aim line: where a ball from the launcher would fly. It sees through pickups and portals.
/// It belongs at the field's origin.
class Laser final : public toolkit::Clip {
public:
    /// The flattest shots, in radians; -90 degrees is straight up.
    static constexpr double MIN_ANGLE = -175 * DEGREE;
    static constexpr double MAX_ANGLE = -5 * DEGREE;

    /// An ordinary line shows one leg and the start of the next; super aim shows three whole legs.
    Laser(GameContainer& field, bool superAim) : field_(field), superAim_(superAim) {}

    /// Aims and draws. An angle that points downwards is refused, which takes the drawing away.
    bool update(double angle);
    void clear();

    bool isSuperAim() const { return superAim_; }
    /// The angle last accepted, brought within the limits.
    double getDirection() const { return direction_; }
    /// The corners of the line from the launcher on, in field coordinates; empty while nothing is drawn.
    const std::vector<Point>& getPoints() const { return points_; }

private:
    /// The pieces of one leg, kept for reuse.
    struct Leg {
        DisplayObjectPtr beam;
        DisplayObjectPtr end;
    };

    void init() override;
    void trace();
    void draw();
    void drawDots();

    GameContainer& field_;
    bool superAim_;
    double direction_ = -90 * DEGREE;
    std::vector<Point> points_;
    std::vector<Leg> legs_;
    /// As many as the longest line so far has needed.
    std::vector<DisplayObjectPtr> dots_;
};

} // namespace rollgrave::gameplay
