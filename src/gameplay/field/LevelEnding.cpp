#include "gameplay/field/LevelEnding.h"

#include "gameplay/field/CombinationFinderHelper.h"
#include "gameplay/field/FieldGrid.h"
#include "gameplay/objects/GameObjectFactory.h"
#include "gameplay/objects/Obstacles.h"
#include "gameplay/objects/pickups/Collectibles.h"
#include "gameplay/objects/pickups/GameObjectBomb.h"
#include "gameplay/objects/zombies/GiftLockers.h"
#include "gameplay/objects/zombies/TntLockers.h"

#include <fmt/format.h>
#include <map>

namespace rollgrave::gameplay {
namespace {

/// What sets off others once it goes off.
enum class Blast {
    None,
    RemovesLine,  ///< a dynamite of the row or the column, when it dies
    RemovesBlock, ///< a dynamite of the cells around, when it dies
    HitsLine,     ///< a bomb, whenever a ball or another bomb's line passes it, until the end of that turn
};

/// What the judgement needs of an object that the field builds, read off one built alone and dropped at once, so that
/// a long level costs a few bytes a cell.
struct Standing {
    Cell anchor;
    int width = 1;
    int height = 1;
    std::optional<GameObjectType> type;
    bool movesDown = false;
    bool zombie = false;
    /// Balls bounce off it for the whole play: it is never worn down, never moves, and leaves no way through.
    bool stopsBalls = false;
    /// A zombie that walks stops above it for the whole play: it neither dies nor moves.
    bool stopsWalkers = false;
    bool onRow = false;          ///< whether the field's searches of a row find it; those of a column find everything
    std::int64_t count = 0;      ///< hit points of a zombie
    std::int64_t extraBalls = 0; ///< that it adds to the launcher's
    Blast blast = Blast::None;
    Axis axis = Axis::Horizontal;

    explicit Standing(GameObjectBase& object)
        : width(object.getWidth()), height(object.getHeight()), type(object.getType()), movesDown(object.canMoveDown()),
          zombie(object.asLocker() != nullptr), stopsWalkers(!zombie && !movesDown),
          onRow(CombinationFinderHelper::isOnLine(object, Axis::Horizontal)) {
        if (object.isSolid() && stopsWalkers) {
            const auto* turnstile = dynamic_cast<const GameObjectTurnstile*>(&object);
            stopsBalls = !turnstile || !turnstile->letsBallsThrough();
        }
        if (const GameObjectLocker* locker = object.asLocker()) {
            count = locker->getCount();
        }
        if (const auto* bonus = dynamic_cast<const GameObjectBallBonus*>(&object)) {
            extraBalls = bonus->getCount();
        } else if (const auto* box = dynamic_cast<const GameObjectLockerRectBallsBonus*>(&object)) {
            extraBalls = box->getBonusBalls();
        }
        if (const auto* line = dynamic_cast<const GameObjectLockerLineBomb*>(&object)) {
            blast = Blast::RemovesLine;
            axis = line->getAxis();
        } else if (dynamic_cast<const GameObjectLockerBomb9*>(&object)) {
            blast = Blast::RemovesBlock;
        } else if (const auto* bomb = dynamic_cast<const GameObjectBomb*>(&object)) {
            blast = Blast::HitsLine;
            axis = bomb->getAxis();
        }
    }
};

/// The grid as a field fills it at the start: an object stands where its block lies in the grid and no earlier one
/// covers any of its cells, and traps lie outside the grid. Objects of one kind and count are alike, so one of each
/// is built.
class StartingGrid {
public:
    explicit StartingGrid(const LevelRecord& level)
        : shape_(level.rows() + SPARE_ROWS), owners_(static_cast<std::size_t>(shape_.rows() * GAME_WIDTH), NONE) {
        std::map<std::pair<int, int>, std::optional<Standing>> built;
        for (const Cell cell : level.anchors()) {
            const auto [kind, count] = level.at(cell);
            if (owners_[indexOf(cell)] != NONE || GameObjectFactory::isTrap(kind)) {
                continue; // a larger object covers it, or it lies on the floor
            }
            auto [found, added] = built.try_emplace({kind, count});
            if (added) {
                if (const GameObjectPtr object = GameObjectFactory::getDetachedObject(kind, count)) {
                    found->second.emplace(*object);
                    object->dispose();
                }
            }
            if (!found->second || !fits(cell, *found->second)) {
                continue;
            }
            const auto index = static_cast<std::int32_t>(objects_.size());
            objects_.push_back(*found->second);
            objects_.back().anchor = cell;
            for (const Cell covered : cellsOf(cell, objects_.back().width, objects_.back().height)) {
                owners_[indexOf(covered)] = index;
            }
        }
    }

    /// The rows and their place in view.
    const FieldGrid& shape() const { return shape_; }
    /// In the order of placing.
    const std::vector<Standing>& objects() const { return objects_; }
    /// Null for an empty cell, and outside the grid.
    const Standing* at(Cell cell) const {
        return shape_.contains(cell) && owners_[indexOf(cell)] != NONE
                   ? &objects_[static_cast<std::size_t>(owners_[indexOf(cell)])]
                   : nullptr;
    }

private:
    static constexpr std::int32_t NONE = -1;

    static std::size_t indexOf(Cell cell) { return static_cast<std::size_t>(cell.y * GAME_WIDTH + cell.x); }
    bool fits(Cell anchor, const Standing& object) const {
        return std::ranges::all_of(cellsOf(anchor, object.width, object.height),
                                   [&](Cell cell) { return shape_.contains(cell) && owners_[indexOf(cell)] == NONE; });
    }

    FieldGrid shape_;
    std::vector<std::int32_t> owners_; ///< the index of the object that covers each cell
    std::vector<Standing> objects_;
};

/// For each cell, the first row under it in its column that holds what stops walkers for the whole play.
class Floors {
public:
    explicit Floors(const StartingGrid& start) : below_(static_cast<std::size_t>(start.shape().rows() * GAME_WIDTH)) {
        for (int x = 0; x < GAME_WIDTH; ++x) {
            int next = start.shape().rows();
            for (int y = start.shape().rows() - 1; y >= 0; --y) {
                below_[indexOf({x, y})] = next;
                if (const Standing* object = start.at({x, y}); object && object->stopsWalkers) {
                    next = y;
                }
            }
        }
    }

    /// The row under the grid where nothing stops walkers.
    int stopBelow(Cell cell) const { return below_[indexOf(cell)]; }

    /// Where an object comes to rest if only what stops it for the whole play stops it; its anchor.
    Cell restingPlace(const Standing& object) const {
        Cell anchor = object.anchor;
        if (object.movesDown) {
            const int bottom = anchor.y + object.height - 1;
            int stop = stopBelow({anchor.x, bottom});
            for (int x = anchor.x + 1; x < anchor.x + object.width; ++x) {
                stop = std::min(stop, stopBelow({x, bottom}));
            }
            anchor.y = stop - object.height;
        }
        return anchor;
    }

private:
    static std::size_t indexOf(Cell cell) { return static_cast<std::size_t>(cell.y * GAME_WIDTH + cell.x); }

    std::vector<int> below_;
};

/// The cells where balls fly, row by row from the top of the field: the hidden row under the top wall, where nothing
/// is on the field, and the rows in view. A short level's first rows show lower down, and above them lies open field.
class CellsInView {
public:
    explicit CellsInView(const FieldGrid& grid)
        : top_(grid.deltaY()), cells_(static_cast<std::size_t>((grid.getMaxY() - top_ + 1) * GAME_WIDTH)) {}

    int top() const { return top_; }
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

/// The cells that a ball can come to from the launcher's row, around whatever stops balls for the whole play. The
/// portals add none: both go at the end of the turn in which a ball first enters.
CellsInView cellsInReach(const StartingGrid& start) {
    const FieldGrid& grid = start.shape();
    CellsInView reached(grid);
    const auto open = [&](Cell cell) {
        const Standing* object = cell.y == reached.top() ? nullptr : start.at(cell);
        return reached.has(cell) && !(object && object->stopsBalls);
    };
    std::vector<Cell> waiting = grid.cellsOfRows(grid.getMaxY(), grid.getMaxY());
    for (const Cell cell : waiting) {
        reached.insert(cell);
    }
    while (!waiting.empty()) {
        const Cell cell = waiting.back();
        waiting.pop_back();
        for (const Cell next :
             {Cell{cell.x + 1, cell.y}, Cell{cell.x - 1, cell.y}, Cell{cell.x, cell.y + 1}, Cell{cell.x, cell.y - 1}}) {
            if (open(next) && reached.insert(next)) {
                waiting.push_back(next);
            }
        }
    }
    return reached;
}

/// A zombie or a bomb, where it comes to rest and in view there.
struct Piece {
    const Standing* object;
    Cell rest;
    bool finished = false; ///< a zombie that can be worn down or removed
    bool fired = false;

    bool isZombie() const { return object->zombie; }
    std::int64_t count() const { return object->count; }
    Blast blast() const { return object->blast; }
};

/// Which zombies in view the play's balls and blasts can finish, with every object where it comes to rest: a zombie
/// that a ball can come to is worn down, one in the line or the block of a dynamite that goes off is removed, and
/// one in the line of a bomb that goes off loses a hit point from each ball of a volley that passes the bomb.
/// Each line and block is gone through once for each way in which it is set off.
class Finishing {
public:
    /// `volleyBalls` are the fewest that a volley launches.
    Finishing(const FieldGrid& grid, std::vector<Piece>& pieces, std::int64_t volleyBalls)
        : pieces_(pieces), volleyBalls_(volleyBalls), firstRow_(std::max(0, grid.deltaY() + 1)),
          rows_(grid.getMaxY() - firstRow_ + 1), cells_(static_cast<std::size_t>(rows_ * GAME_WIDTH)),
          lines_(static_cast<std::size_t>(rows_ + GAME_WIDTH)), blocksRemoved_(cells_.size()) {
        for (std::size_t i = 0; i < pieces_.size(); ++i) {
            const Piece& piece = pieces_[i];
            for (const Cell cell : cellsOf(piece.rest, piece.object->width, piece.object->height)) {
                cells_[cellIndex(cell)].push_back(i);
            }
            const auto enter = [&](Axis axis, std::size_t line) {
                if (axis == Axis::Vertical || piece.object->onRow) {
                    lines_[line].pieces.push_back(i);
                }
            };
            for (int y = piece.rest.y; y < piece.rest.y + piece.object->height; ++y) {
                enter(Axis::Horizontal, rowLine(y));
            }
            for (int x = piece.rest.x; x < piece.rest.x + piece.object->width; ++x) {
                enter(Axis::Vertical, columnLine(x));
            }
        }
        for (Line& line : lines_) {
            std::ranges::stable_sort(line.pieces, {}, [&](std::size_t i) { return pieces_[i].count(); });
        }
    }

    /// A ball comes to it.
    void reachByBall(std::size_t i) {
        if (pieces_[i].isZombie()) {
            finish(i);
        } else {
            fire(i);
        }
        goOff();
    }

private:
    struct Line {
        std::vector<std::size_t> pieces; ///< those that it finds, by their hit points
        std::size_t hitUpTo = 0;         ///< those before have been hit enough
        std::int64_t hits = 0;           ///< from each ball of a volley
        bool removed = false;
    };

    std::size_t cellIndex(Cell cell) const {
        return static_cast<std::size_t>((cell.y - firstRow_) * GAME_WIDTH + cell.x);
    }
    std::size_t rowLine(int row) const { return static_cast<std::size_t>(row - firstRow_); }
    std::size_t columnLine(int column) const { return static_cast<std::size_t>(rows_ + column); }
    std::size_t lineOf(const Piece& piece) const {
        return piece.object->axis == Axis::Horizontal ? rowLine(piece.rest.y) : columnLine(piece.rest.x);
    }

    void finish(std::size_t i) {
        if (!std::exchange(pieces_[i].finished, true) && pieces_[i].blast() != Blast::None) {
            fire(i);
        }
    }
    void fire(std::size_t i) {
        if (!std::exchange(pieces_[i].fired, true)) {
            waiting_.push_back(i);
        }
    }
    /// A dynamite takes a bomb without setting it off.
    void remove(std::size_t i) {
        if (pieces_[i].isZombie()) {
            finish(i);
        }
    }

    void goOff() {
        while (!waiting_.empty()) {
            const Piece& piece = pieces_[waiting_.back()];
            waiting_.pop_back();
            switch (piece.blast()) {
            case Blast::RemovesLine:
                if (Line& line = lines_[lineOf(piece)]; !std::exchange(line.removed, true)) {
                    for (const std::size_t i : line.pieces) {
                        remove(i);
                    }
                }
                break;
            case Blast::RemovesBlock:
                for (const Cell cell : cellsOf({piece.rest.x - 1, piece.rest.y - 1}, 3, 3)) {
                    if (cell.x < 0 || cell.x >= GAME_WIDTH || cell.y < firstRow_ || cell.y >= firstRow_ + rows_ ||
                        blocksRemoved_[cellIndex(cell)]) {
                        continue;
                    }
                    blocksRemoved_[cellIndex(cell)] = true;
                    for (const std::size_t i : cells_[cellIndex(cell)]) {
                        remove(i);
                    }
                }
                break;
            case Blast::HitsLine: {
                Line& line = lines_[lineOf(piece)];
                ++line.hits;
                for (; line.hitUpTo < line.pieces.size(); ++line.hitUpTo) {
                    const std::size_t i = line.pieces[line.hitUpTo];
                    if (pieces_[i].count() > line.hits * volleyBalls_) {
                        break;
                    }
                    if (pieces_[i].isZombie()) {
                        finish(i);
                    } else {
                        fire(i);
                    }
                }
                break;
            }
            case Blast::None: break;
            }
        }
    }

    std::vector<Piece>& pieces_;
    std::int64_t volleyBalls_;
    int firstRow_; ///< the first row in view
    int rows_;     ///< in view
    std::vector<std::vector<std::size_t>> cells_;
    std::vector<Line> lines_; ///< the rows in view, then the columns
    std::vector<bool> blocksRemoved_;
    std::vector<std::size_t> waiting_; ///< to go off
};

} // namespace

std::vector<LevelProblem> LevelEnding::findEndless(const LevelRecord& level, LevelUse use) {
    std::vector<LevelProblem> problems;
    const StartingGrid start(level);
    const FieldGrid& grid = start.shape();
    std::int64_t balls = level.balls();
    for (const Standing& object : start.objects()) {
        balls += object.extraBalls;
    }
    if (balls > MOST_BALLS) {
        problems.push_back(
            {fmt::format("{} balls, with those that its objects add, are more than the {} that a volley may take",
                         balls, MOST_BALLS)});
    }
    const CellsInView reach = cellsInReach(start);
    std::optional<Cell> exit;
    bool entered = false;
    for (const Standing& object : start.objects()) {
        if (object.type == GameObjectType::PORTAL_OUT) {
            exit = object.anchor; // the field sends balls to the last one placed
        } else if (object.type == GameObjectType::PORTAL_IN) {
            entered = entered || (grid.isRowInView(object.anchor.y) && reach.contains(object.anchor));
        }
    }
    if (entered && exit && !reach.contains(*exit)) {
        problems.push_back({"the balls that the portals send here are shut in, and their volley never ends", *exit});
    }
    if (use.bonus) {
        return problems; // it ends after its moves, and nothing walks
    }

    const Floors floors(start);
    std::vector<Piece> pieces;
    for (const Standing& object : start.objects()) {
        // One that never comes into view does not hold up a win.
        if (const Cell rest = floors.restingPlace(object);
            (object.zombie || object.blast != Blast::None) && grid.isRowInView(rest.y)) {
            pieces.push_back({.object = &object, .rest = rest});
        }
    }
    Finishing finishing(grid, pieces, level.balls());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const Piece& piece = pieces[i];
        const auto blockCells = cellsOf(piece.rest, piece.object->width, piece.object->height);
        if (std::ranges::any_of(blockCells, [&](Cell cell) { return reach.contains(cell); })) {
            finishing.reachByBall(i);
        }
    }
    for (const Piece& piece : pieces) {
        if (!piece.isZombie()) {
            continue;
        }
        const Cell anchor = piece.object->anchor;
        if (piece.count() > balls * MOST_VOLLEYS) {
            problems.push_back({fmt::format("its {} hit points are more than {} balls take off in {} volleys",
                                            piece.count(), balls, MOST_VOLLEYS),
                                anchor});
        }
        const bool walksToTheBottom =
            piece.object->movesDown && piece.rest.y + piece.object->height - 1 >= grid.getMaxY();
        if (!piece.finished && !walksToTheBottom) {
            problems.push_back(
                {"no ball or blast can ever reach this zombie, and it can never reach the bottom row", anchor});
        }
    }
    return problems;
}

} // namespace rollgrave::gameplay
