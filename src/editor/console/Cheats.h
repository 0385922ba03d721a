#pragma once

#include "toolkit/clips/Clip.h"
#include "toolkit/text/CustomTextInput.h"

namespace rollgrave::editor {

/// The testers' console: a command line and a few buttons over the whole screen. The left arrow shows and hides it.
class Cheats final : public toolkit::Clip {
public:
    void show();
    void hide() { removeFromParent(); }
    bool isShown() const { return parent() != nullptr; }

private:
    void init() override;
    void addButtons();
    void runTypedCommand();
    void layOut();

    toolkit::ClipPtr backdrop_;
    toolkit::ClipPtr panel_;
    std::shared_ptr<toolkit::CustomTextInput> commandLine_;
};

} // namespace rollgrave::editor
