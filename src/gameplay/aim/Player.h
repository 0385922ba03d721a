#pragma once

#include "model/tables/items/Item.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gameplay {

/// The launcher: it shows the player's ball and how many of them it holds. Its position is where the balls leave
/// from; near a wall its drawing moves inwards, so that the cauldron and the count stay whole on the field.
class Player final : public toolkit::Clip {
public:
    explicit Player(int maxBallsCount) : ballsCount_(maxBallsCount), maxBallsCount_(maxBallsCount) {}

    /// The ball that the player has chosen.
    static const model::Item& activeBall();

    /// The balls in the launcher now.
    int ballsCount() const { return ballsCount_; }
    void setBallsCount(int count);
    void incCurrentBallsCount(int count) { setBallsCount(ballsCount_ + count); }
    /// What it is refilled to after each turn.
    int maxBallsCount() const { return maxBallsCount_; }
    void setMaxBallsCount(int count) { maxBallsCount_ = count; }
    void incMaxBallsCount(int count, bool alsoCurrent = true);
    void onMoveFinish() { setBallsCount(maxBallsCount_); }

    void setX(double x) override;
    /// Where its count is drawn, in the coordinates of `space`.
    Rect countBounds(const DisplayObject& space) const;

private:
    void init() override;
    void showBall();
    void keepDrawingOnField();

    toolkit::ClipPtr content_;
    /// Of the drawing, in the launcher's coordinates while it is not moved inwards.
    double drawingLeft_ = 0;
    double drawingRight_ = 0;
    int ballsCount_;
    int maxBallsCount_;
};

} // namespace rollgrave::gameplay
