#pragma once

#include "engine/display/Sprite.h"
#include "preview/Exhibits.h"

namespace rollgrave::preview {

/// Lays exhibits out in rows, each frame on a tile with its origin marked on the tile's edges.
class ContactSheet final : public Sprite {
public:
    /// Exhibits are reduced until a tile is no larger than `cellSize`, and never enlarged.
    explicit ContactSheet(double cellSize) : cellSize_(cellSize) {}

    void add(const Exhibit& exhibit);

    Point size() const { return size_; }

private:
    void addTile(const DisplayObjectPtr& frame, const Rect& tile, const Rect& shown, double scale);

    double cellSize_;
    Point next_; ///< Where the next exhibit goes, if the row has room.
    Point size_;
};

} // namespace rollgrave::preview
