#pragma once

#include "engine/physics/Space.h"
#include "gameplay/balls/BallCommon.h"

namespace rollgrave::gameplay {

/// The flight of one turn's balls: it launches them, steps the physics once a frame, turns contacts into hits, and
/// speeds a long volley up. Only bounces and the nudge off an axis turn a ball, so a ball that circles (between two
/// portals, say) flies until the player skips the volley.
class Volley {
public:
    static constexpr double BALL_SPEED = 3000; ///< px per second
    static constexpr int FRAME_BETWEEN_BALLS = 4;
    static constexpr double SPEED_UP_FACTOR = 1.8;
    static constexpr double INCREASE_SPEED_TIME = 5; ///< seconds
    static constexpr int MAX_XSPEED = 3;

    explicit Volley(GameContainer& field) : field_(field) {}

    /// Launches all the launcher's balls along a unit vector, and calls back when the last has landed.
    void start(Point direction, Callback onLanded);
    /// Launches no more, and sends the balls in flight home within so many seconds. The volley then ends as usual.
    void skip(double seconds);
    /// Ends the volley at once, without calling back.
    void abort();
    void dispose() { scope_.end(); }
    /// Scatters more balls sideways and downwards from a place; only while balls are flying.
    void burst(int count, Point place);

    bool isRunning() const { return running_; }
    const std::vector<BallPtr>& getBalls() const { return balls_; }
    /// Where the first ball of the last volley came down; none when none did.
    std::optional<double> getLandingX() const { return landingX_; }

private:
    void onFrame();
    void launchIfDue();
    void addBall(Point place, Point direction, bool leading);
    void onContact(const Contact& contact);
    void updateBalls();
    void speedUp();
    void stop();

    GameContainer& field_;
    std::vector<BallPtr> balls_; ///< in the order of launching
    Point direction_;
    int ballsToLaunch_ = 0;
    int framesSinceLaunch_ = 0;
    int xspeed_ = 1;
    bool running_ = false;
    bool skipped_ = false;
    std::optional<double> landingX_;
    toolkit::ClipAnimPtr speedupArrows_;
    Callback onLanded_;
    Scope scope_; ///< of the running volley
};

} // namespace rollgrave::gameplay
