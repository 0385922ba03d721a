#pragma once

#include "engine/display/MeshBatch.h"
#include "gameplay/level/FieldGeometry.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::gui {

/// A miniature of a whole level, frozen into one mesh. It shows the kinds of the objects, and not their counts.
class PreviewClip final : public toolkit::Clip {
public:
    /// `level` is a level's record.
    explicit PreviewClip(const Value& level) : kinds_(level["d"][0]) {}

private:
    void init() override;
    /// Null for a symbol that is missing or empty.
    DisplayObject* imageOf(const std::string& symbol);
    /// Row 0 is the empty one above the level.
    void stamp(const std::string& symbol, gameplay::Cell cell);

    Value kinds_;
    std::shared_ptr<MeshBatch> batch_;
    std::map<std::string, DisplayObjectPtr> images_;
};

} // namespace rollgrave::gui
