#pragma once

#include "engine/display/draw/DrawList.h"

#include <span>

namespace rollgrave::inline engine {

class DisplayObject;

/// Gives each frame's backdrop its version: the same as before while the backdrop draws the same, so that a renderer
/// shows the picture that it kept. What lies under a window's back shows through it faintly at most, so while that
/// moves, the kept picture is drawn anew only every few frames.
class BackdropKeeper {
public:
    /// Frames in which a covered backdrop that changed may still be shown as it was: a fifth of a second.
    static constexpr int MOST_LATE_FRAMES = 12;

    /// Sets `list.backdrop` to the first `commands` commands of the list, or to none. `end` is the node that drew
    /// last; one that covers the rest may show it late, as long as it is the node that ended the kept backdrop.
    void keep(DrawList& list, std::optional<std::size_t> commands, const DisplayObject* end);

private:
    /// What a picture showed when it was drawn from.
    struct Content {
        const Picture* picture;
        unsigned revision;
        std::size_t paintings;

        bool operator==(const Content&) const = default;
    };

    bool drawsAsKept(const DrawList& list, std::size_t commands) const;
    void remember(const DrawList& list, std::size_t commands, const DisplayObject* end);
    /// The pictures of the calls, in order.
    static void collectContents(std::span<const DrawCommand> commands, std::vector<Content>& contents);

    std::uint64_t version_ = 0; ///< 0 while nothing is kept
    std::weak_ptr<const DisplayObject> end_;
    int lateFrames_ = 0;
    std::vector<DrawCommand> commands_; ///< holds the pictures, so that none is mistaken for a new one at its address
    std::vector<Vertex> vertices_;
    std::vector<Content> contents_;
};

} // namespace rollgrave::inline engine
