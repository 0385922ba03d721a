#pragma once

#include "gameplay/bosses/BossController.h"

namespace rollgrave::gameplay {

/// Walks along the top edge and calls zombies into the row below itself.
class BossControllerTypeOne final : public BossController {
public:
    using BossController::BossController;

private:
    Promise act() override;
};

/// Walks along the top edge and throws bullets, which change the count of a zombie or leave a new one.
class BossControllerTypeTwo final : public BossController {
public:
    using BossController::BossController;

private:
    Promise act() override;
    Promise throwBullet(Cell target);
    void onBulletLanded(Cell target);
};

/// Jumps into the field, gains the hit points of the zombies that it lands on, and calls new ones below itself.
class BossControllerTypeThree final : public BossController {
public:
    using BossController::BossController;

private:
    Promise travel() override;
    Promise act() override;
    bool entersGrid() const override { return true; }
    void swallow();
};

} // namespace rollgrave::gameplay
