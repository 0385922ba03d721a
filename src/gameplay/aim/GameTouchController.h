#pragma once

#include "gameplay/aim/Laser.h"

namespace rollgrave::gameplay {

/// Turns a drag on the field into an aim line, and its release into a volley. It starts out locked.
class GameTouchController {
public:
    explicit GameTouchController(GameContainer& field) : field_(field) {}

    /// `surface` is the part of the field that can be touched for aiming.
    void listenTo(DisplayObject& surface);

    /// Also drops an aim that is under way.
    void lock();
    void unlock() { locked_ = false; }
    bool isLocked() const { return locked_; }

    /// Null before the first aim.
    const Laser* getLaser() const { return laser_.get(); }

private:
    void onTouch(const Touch* touch);
    void aimAt(Point place);
    void dropAim();

    GameContainer& field_;
    std::shared_ptr<Laser> laser_;
    bool locked_ = true;
    bool aimed_ = false; ///< a release would launch
};

} // namespace rollgrave::gameplay
