#pragma once

#include "gui/framework/CommonWindowRotatable.h"

namespace rollgrave::gui {

/// The base of the windows that announce an outcome: they open to a jingle instead of the window sound, and the music
/// stays low until the last of them has hidden.
class ResultWindow : public CommonWindowRotatable {
public:
    enum class Outcome { Won, Lost };

    explicit ResultWindow(Outcome outcome = Outcome::Won) : outcome_(outcome) {}

protected:
    void realShow(ShowOptions options) override;
    void realHide(bool sound) override;

private:
    Outcome outcome_;
};

} // namespace rollgrave::gui
