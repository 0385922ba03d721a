#pragma once

#include "engine/physics/Space.h"
#include "gameplay/field/FieldGrid.h"

namespace rollgrave::gameplay {

/// Tries volleys on a copy of the field, without display, sound or randomness; this is how a bot picks its shot.
///
/// It knows the solid shapes, hit points, shields, TNT, rockets, bombs, portals, turnstiles and extra balls. It leaves
/// out what is left to chance: arrows, generators, the balls that burst from a box, and special balls.
class ShotForecast {
public:
    enum class Precision {
        Rough, ///< moves the balls four frames at a time, which may swap the order of two hits
        Exact, ///< frame by frame, as the field does
    };

    /// A zombie in view, or the boss.
    struct Target {
        Cell cell;          ///< its anchor
        int rowsToLoss = 0; ///< steps to the bottom row; meaningless unless it walks
        bool walks = false;
        bool isBoss = false;
        int count = 0;
    };

    struct Outcome {
        std::vector<int> counts; ///< what is left of each of `targets()`; 0 for the dead
        int damage = 0;          ///< hit points taken, however they were
        int kills = 0;
        int extraBalls = 0;
        int tickets = 0;
        int keys = 0;
        double landingX = 0; ///< where the launcher will stand
    };

    /// Copies the field as it is between two turns, and needs it no longer.
    explicit ShotForecast(const GameContainer& field);

    const std::vector<Target>& targets() const { return targets_; }
    /// Radians; -90 degrees is straight up.
    Outcome fire(double angle, Precision precision = Precision::Rough);

private:
    struct Piece {
        GameObjectType type = GameObjectType::EMPTY;
        Rect cells;
        bool movesDown = false;
        std::optional<std::size_t> target;
        int gift = 0;        ///< balls that it gives
        Cell heading;        ///< of a rocket
        double turnStep = 0; ///< of a turnstile: radians every second frame
        double angle = 0;
        std::unique_ptr<Body> body;
        bool gone = false;
    };
    using Pieces = std::vector<Piece*>;

    void copy(GameObjectBase& object, const FieldGrid& grid);
    void reset();
    void onContact(const Contact& contact);
    void hit(Piece& piece, Pieces& chain);
    void remove(Piece& piece);
    void explode(const Piece& piece);
    /// Each piece once for every one of its cells in the area.
    Pieces piecesIn(const Rect& cells);
    Pieces lineThrough(const Piece& piece, bool horizontal);

    Space space_{ARENA};
    std::unique_ptr<Body> walls_;
    std::vector<Piece> pieces_;
    std::vector<std::unique_ptr<Body>> balls_;
    std::vector<Target> targets_;
    std::optional<Point> exitPortal_;
    Point launcher_;
    int rows_;

    // Of the volley being tried.
    Outcome outcome_;
    Pieces dying_;
    bool landed_ = false;
};

} // namespace rollgrave::gameplay
