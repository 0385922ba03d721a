#pragma once

#include "engine/display/Sprite.h"
#include "toolkit/NodeRef.h"

#include <map>

namespace rollgrave::toolkit {

/// A container for many nodes that never move, of which it shows only those in view.
class QuadtreeSprite final : public Sprite {
public:
    /// With `useVisible` the nodes out of view are hidden; without it they leave the container until they are back.
    QuadtreeSprite(const Rect& world, bool useVisible) : root_{world}, useVisible_(useVisible) {}

    /// The nodes keep the order in which they were added.
    void add(DisplayObjectPtr node);
    /// In this container's coordinates. Until it is first set, everything shows.
    void setVisibleViewport(const Rect& viewport);

    void dispose() override;

private:
    struct Quad {
        Rect area;
        std::vector<std::size_t> nodes; ///< Those that fit into none of the quarters.
        std::vector<Quad> quarters;
    };

    void collect(const Quad& quad, const Rect& viewport, std::vector<std::size_t>& found) const;

    std::vector<DisplayObjectPtr> nodes_;
    std::vector<std::size_t> shown_;
    Quad root_;
    bool useVisible_;
};

namespace SpriteUtils {

using QuadTreeDict = std::map<const Container*, std::shared_ptr<QuadtreeSprite>>;

/// Moves the children of `clip` into a `QuadtreeSprite`, which becomes its first child. Those whose name contains a
/// match of `ignoreRegexp` stay.
void pushToQuadTreeDict(NodeRef<Container> clip, bool useVisible = false, const std::string& ignoreRegexp = {},
                        QuadTreeDict* quadTreeDict = nullptr);

} // namespace SpriteUtils

} // namespace rollgrave::toolkit
