#pragma once

#include "gameplay/aim/Laser.h"

namespace rollgrave::gameplay {

/// A hand that drags an aim line to and fro until it is disposed.
class AimDemonstration final : public toolkit::Clip {
public:
    explicit AimDemonstration(GameContainer& field) : field_(field) {}

private:
    void init() override;
    void sweep(double from, double to);
    void aim(double angle);

    GameContainer& field_;
    std::shared_ptr<Laser> laser_;
    toolkit::ClipAnimPtr hand_;
    double reach_ = 900; ///< px from the launcher to the fingertip
};

} // namespace rollgrave::gameplay
