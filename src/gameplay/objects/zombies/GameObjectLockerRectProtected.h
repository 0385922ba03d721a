#pragma once

#include "gameplay/objects/zombies/GameObjectLocker.h"

namespace rollgrave::gameplay {

/// A zombie that opens and closes at every turn end, and takes hits only while it is open.
class GameObjectLockerRectProtected final : public GameObjectLocker {
public:
    GameObjectLockerRectProtected(bool open, int count) : GameObjectLocker(count), open_(open) {}

    bool isProtected() const override { return !open_; }
    void onMoveFinish() override;

private:
    void onAddedToStage() override;
    toolkit::ClipPtr createContent() override;
    toolkit::Clip& labelHolder() override;
    GameObjectType getSaveType() const override;
    void showState();

    bool open_;
    // Children of the content.
    toolkit::ClipAnim* animOpen_ = nullptr;
    toolkit::ClipAnim* animClose_ = nullptr;
};

} // namespace rollgrave::gameplay
