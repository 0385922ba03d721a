#include "gameplay/field/LevelEnding.h"

#include "gameplay/field/FieldGrid.h"
#include "gameplay/objects/GameObjectFactory.h"
#include "gameplay/objects/pickups/Collectibles.h"
#include "gameplay/objects/zombies/GiftLockers.h"

#include <fmt/format.h>

namespace rollgrave::gameplay {
namespace {

/// Balls bounce off it for the whole play: it is solid, never worn down and never moves.
bool stopsBalls(GameObjectBase& object) {
    return object.isSolid() && !object.asLocker() && !object.canMoveDown();
}

/// A zombie that walks stops above it for the whole play: it neither dies nor moves.
bool stopsWalkers(GameObjectBase& object) {
    return !object.asLocker() && !object.canMoveDown();
}

std::int64_t extraBallsOf(const GameObjectBase& object) {
    if (const auto* bonus = dynamic_cast<const GameObjectBallBonus*>(&object)) {
        return bonus->getCount();
    }
    if (const auto* box = dynamic_cast<const GameObjectLockerRectBallsBonus*>(&object)) {
        return box->getBonusBalls();
    }
    return 0;
}

/// The grid as a field fills it at the start: an object stands where no earlier one covers its anchor, and traps lie
/// outside the grid.
class StartingGrid {
public:
    explicit StartingGrid(const LevelRecord& level) : grid_(level.rows() + SPARE_ROWS) {
        for (const Cell cell : level.anchors()) {
            const auto [kind, count] = level.at(cell);
            if (grid_.at(cell)) {
                continue; // a larger object covers it
            }
            if (GameObjectFactory::isTrap(kind)) {
                continue;
            }
            if (GameObjectPtr object = GameObjectFactory::getDetachedObject(kind, count); object) {
                if (grid_.put(object, cell)) {
                    objects_.push_back(std::move(object));
                } else {
                    object->dispose();
                }
            }
        }
    }
    ~StartingGrid() {
        for (const GameObjectPtr& object : objects_) {
            object->dispose();
        }
    }
    StartingGrid(const StartingGrid&) = delete;
    StartingGrid& operator=(const StartingGrid&) = delete;

    const FieldGrid& grid() const { return grid_; }
    /// In the order of placing.
    const GameObjects& objects() const { return objects_; }

private:
    FieldGrid grid_;
    GameObjects objects_;
};

/// The cells in view, row by row from the top of the field: a short level's first rows show lower down, and above
/// them lies open field, where balls fly as well.
class CellsInView {
public:
    explicit CellsInView(const FieldGrid& grid)
        : top_(grid.deltaY() + 1), cells_(static_cast<std::size_t>((grid.getMaxY() - top_ + 1) * GAME_WIDTH)) {}

    bool has(Cell cell) const {
        return cell.x >= 0 && cell.x < GAME_WIDTH && cell.y >= top_ && indexOf(cell) < cells_.size();
    }
    bool contains(Cell cell) const { return has(cell) && cells_[indexOf(cell)]; }
    /// False when it was there already.
    bool insert(Cell cell) {
        const bool added = !cells_.at(indexOf(cell));
        cells_[indexOf(cell)] = true;
        return added;
    }

private:
    std::size_t indexOf(Cell cell) const { return static_cast<std::size_t>((cell.y - top_) * GAME_WIDTH + cell.x); }

    int top_;
    std::vector<bool> cells_;
};

/// The cells in view that a ball can come to from the launcher's row, around whatever stops balls for the whole play
/// and through the portals.
CellsInView cellsInReach(const FieldGrid& grid, const GameObjects& placed) {
    CellsInView reached(grid);
    const auto open = [&](Cell cell) {
        const GameObjectPtr object = grid.at(cell);
        return reached.has(cell) && !(object && stopsBalls(*object));
    };
    std::vector<Cell> waiting = grid.cellsOfRows(grid.getMaxY(), grid.getMaxY());
    for (const Cell cell : waiting) {
        reached.insert(cell);
    }
    std::optional<Cell> exit;
    for (const GameObjectPtr& object : placed) {
        if (object->getType() == GameObjectType::PORTAL_OUT) {
            exit = object->anchor(); // the field sends balls to the last one placed
        }
    }
    while (!waiting.empty()) {
        const Cell cell = waiting.back();
        waiting.pop_back();
        std::vector<Cell> next{{cell.x + 1, cell.y}, {cell.x - 1, cell.y}, {cell.x, cell.y + 1}, {cell.x, cell.y - 1}};
        if (const GameObjectPtr object = grid.at(cell);
            exit && object && object->getType() == GameObjectType::PORTAL_IN) {
            next.push_back(*exit);
        }
        for (const Cell neighbour : next) {
            if (open(neighbour) && reached.insert(neighbour)) {
                waiting.push_back(neighbour);
            }
        }
    }
    return reached;
}

/// Where a zombie comes to rest if only what stops it for the whole play stops it; its anchor.
Cell restingPlace(const FieldGrid& grid, const GameObjectBase& zombie) {
    Cell anchor = zombie.anchor();
    while (zombie.canMoveDown()) {
        const int below = anchor.y + zombie.getHeight();
        bool free = below <= grid.getMaxY();
        for (int x = anchor.x; free && x < anchor.x + zombie.getWidth(); ++x) {
            const GameObjectPtr object = grid.at({x, below});
            free = !(object && stopsWalkers(*object));
        }
        if (!free) {
            break;
        }
        ++anchor.y;
    }
    return anchor;
}

} // namespace

std::vector<LevelProblem> LevelEnding::findEndless(const LevelRecord& level) {
    std::vector<LevelProblem> problems;
    const StartingGrid start(level);
    const FieldGrid& grid = start.grid();
    std::int64_t balls = level.balls();
    for (const GameObjectPtr& object : start.objects()) {
        balls += extraBallsOf(*object);
    }
    if (balls > MOST_BALLS) {
        problems.push_back(
            {fmt::format("{} balls, with those that its objects add, are more than the {} that a volley may take",
                         balls, MOST_BALLS)});
    }
    const CellsInView reach = cellsInReach(grid, start.objects());
    for (const GameObjectPtr& object : start.objects()) {
        if (!object->asLocker()) {
            continue;
        }
        const Cell rest = restingPlace(grid, *object);
        const bool walksToTheBottom = rest.y + object->getHeight() - 1 >= grid.getMaxY();
        // A zombie that never comes into view does not hold up a win.
        if (walksToTheBottom || !grid.isRowInView(rest.y)) {
            continue;
        }
        const std::vector<Cell> block = cellsOf(rest, object->getWidth(), object->getHeight());
        if (std::ranges::none_of(block, [&](Cell cell) { return reach.contains(cell); })) {
            problems.push_back(
                {"a ball can never reach this zombie, and it can never reach the bottom row", object->anchor()});
        }
    }
    return problems;
}

} // namespace rollgrave::gameplay
