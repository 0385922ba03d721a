#pragma once

#include "engine/runtime/Scope.h"

namespace rollgrave::mobile {

/// Hides the game behind the splash while it rebuilds its textures after Android took its graphics context.
class GraphicsRestore {
public:
    void install();

private:
    void onLoss(Event& event);
    void replayContextEvent();
    void onTexturesRestored();

    bool replaying_ = false;
    Scope replay_;
    Scope scope_;
};

} // namespace rollgrave::mobile
