#pragma once

#include "gameplay/objects/zombies/GameObjectLocker.h"

namespace rollgrave::gameplay {

class FieldGrid;

/// A hatch in the floor. When plain zombies stand on all its cells, it swallows them and lets out one large one.
class GameObjectTrap final : public toolkit::Clip {
public:
    /// The size is in cells. The large zombie gets `percent` of the swallowed hit points; 0 stands for 150.
    GameObjectTrap(int width, int height, int percent);

    Cell anchor() const { return anchor_; }
    void setAnchor(Cell anchor) { anchor_ = anchor; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const toolkit::ClipAnimPtr& getContent() const { return content_; }
    bool containsPoint(Cell cell) const;

    /// Merges the zombies on it, if it is full; says whether it was. The caller runs the win test.
    bool spring(GameContainer& field);

private:
    void init() override;
    /// The zombies that fill the trap, or nothing.
    std::vector<LockerPtr> check(const FieldGrid& grid) const;

    Cell anchor_;
    int width_;
    int height_;
    int percent_;
    toolkit::ClipAnimPtr content_;
};

} // namespace rollgrave::gameplay
