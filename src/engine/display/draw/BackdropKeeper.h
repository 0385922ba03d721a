#pragma once

#include "engine/display/draw/DrawList.h"

#include <span>

namespace rollgrave::inline engine {

class DisplayObject;
class Painter;

/// Gives each frame's backdrop its version: the same as before while the backdrop draws the same, so that a renderer
/// shows the picture that it kept. What lies under a window's back shows through it faintly at most, so while that
/// moves, the kept picture is drawn anew only every few frames; still art above the back shows its changes at once.
class BackdropKeeper {
public:
    /// Frames in which a covered backdrop that changed may still be shown as it was: a second. Each drawing of it anew
    /// costs about as much as a frame of the screen under the cover, and what shows through the cover so faintly looks
    /// hardly different drawn anew five times a second or once.
    static constexpr int MOST_LATE_FRAMES = 60;

    /// Sets `list.backdrop` to the commands that end where the painter's backdrop ends, or to none. What changed under
    /// its uppermost cover may show late, as long as that cover, the node that ended the backdrop and all between them
    /// are those of the kept backdrop.
    void keep(DrawList& list, const Painter& painter);

private:
    /// What a picture showed when it was drawn from.
    struct Content {
        const Picture* picture;
        unsigned revision;
        std::size_t paintings;

        bool operator==(const Content&) const = default;
    };

    /// Whether the commands from `first` to `commands` draw as the kept ones from `keptFirst` on.
    bool drawsAsKept(const DrawList& list, std::size_t first, std::size_t commands, std::size_t keptFirst) const;
    void remember(const DrawList& list, std::size_t commands, const Painter& painter);
    /// The pictures of the calls, in order.
    static void collectContents(std::span<const DrawCommand> commands, std::vector<Content>& contents);

    std::uint64_t version_ = 0; ///< 0 while nothing is kept
    std::weak_ptr<const DisplayObject> end_;
    std::weak_ptr<const DisplayObject> cover_;
    std::size_t covered_ = 0; ///< the kept commands that lie under the cover, and the cover's own
    int lateFrames_ = 0;
    std::vector<DrawCommand> commands_; ///< holds the pictures, so that none is mistaken for a new one at its address
    std::vector<Vertex> vertices_;
    std::vector<Content> contents_;
};

} // namespace rollgrave::inline engine
