/*
 * Gives each plain zombie its art and, where it is not a rectangle, its body, by overriding hooks
 * of GameObjectLocker. Hits, scoring, freezing and dying stay with that base class.
 */
#pragma once

#include "gameplay/objects/zombies/GameObjectLocker.h"

/// The zombies that differ only in outline and art.
namespace rollgrave::gameplay {

class GameObjectLockerRect final : public GameObjectLocker {
public:
    // Names fliesIn again, because traits passed here replace the base constructor's default,
    // which sets it.
    GameObjectLockerRect(int count, int width, int height)
        : GameObjectLocker(count, {.width = width, .height = height, .fliesIn = true}) {}

private:
    toolkit::ClipPtr createContent() override;
};

// Its corner selects the body, the art and the freeze overlay, so all three must number the
// corners alike.
class GameObjectLockerTriangle final : public GameObjectLocker {
public:
    /// For `corner`, see `BodyCreatorHelper::getTriangle`.
    GameObjectLockerTriangle(int count, int corner) : GameObjectLocker(count), corner_(corner) {}

private:
    BodyCreatorHelper::Shapes createShapes() const override { return BodyCreatorHelper::getTriangle(corner_); }
    toolkit::ClipPtr createContent() override;
    // Completes the prefix given to freeze: snow on corner 2 asks for sf_ice_triangle_2.
    std::string freezeShape() const override { return "triangle_" + std::to_string(corner_); }

    int corner_;
};

// Its radius of half a tile makes it as wide as its cell, and its freeze overlay is round as well.
class GameObjectLockerCircle final : public GameObjectLocker {
public:
    explicit GameObjectLockerCircle(int count) : GameObjectLocker(count) {}

private:
    BodyCreatorHelper::Shapes createShapes() const override { return BodyCreatorHelper::getCircle(HALF_TILE); }
    toolkit::ClipPtr createContent() override { return standingArt("go_circle_1"); }
    std::string freezeShape() const override { return "circle"; }
};

// Changes the body and the art, but keeps the base class's square freeze overlay, as the hexagon
// does.
class GameObjectLockerRhomb final : public GameObjectLocker {
public:
    explicit GameObjectLockerRhomb(int count) : GameObjectLocker(count) {}

private:
    BodyCreatorHelper::Shapes createShapes() const override { return BodyCreatorHelper::getRhomb(); }
    toolkit::ClipPtr createContent() override { return standingArt("go_rhomb_1"); }
};

class GameObjectLockerHexagon final : public GameObjectLocker {
public:
    explicit GameObjectLockerHexagon(int count) : GameObjectLocker(count) {}

private:
    BodyCreatorHelper::Shapes createShapes() const override { return BodyCreatorHelper::getHexagon(); }
    toolkit::ClipPtr createContent() override { return standingArt("go_hex_1"); }
};

/// Never moves down, so it holds up its column. On bonus levels it is a crate.
class GameObjectLockerNotMovable final : public GameObjectLocker {
public:
    // Sets only movesDown, so fliesIn takes the default of Traits rather than the true that the
    // base constructor would pass.
    GameObjectLockerNotMovable(int count, bool crate)
        : GameObjectLocker(count, {.movesDown = false}, crate ? CountLabel::PALE : CountLabel::DARK), crate_(crate) {}

private:
    toolkit::ClipPtr createContent() override { return standingArt(crate_ ? "wood_box" : "go_rect_5"); }

    // Affects just the look: the art and the colour of the count.
    bool crate_;
};

} // namespace rollgrave::gameplay
