#pragma once

#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "toolkit/clips/Clip.h"

namespace rollgrave::host {

/// A screen of the phone's own. While it is open the game is deactivated, and gets neither touches nor keys.
class SystemScreen : public Sprite {
public:
    /// Puts it on the display's overlay.
    void open();

protected:
    /// The symbol, whose name the screen takes, is drawn on a canvas of 1080 x 1920 around its centre; where the
    /// packs hold a drawing of it for a screen on its side, named with "_turned", a wide screen shows that one on a
    /// canvas of 1920 x 1080. `anchor` is the height at which a taller screen holds the canvas: 0 for the top, 1 for
    /// the bottom.
    SystemScreen(std::string symbol, double backdropAlpha, double anchor);

    void init() override;
    /// Fills a drawing that has just been made: as the screen opens, and again when the screen turns to the other one.
    virtual void fill() {}
    virtual void onBackKey() = 0;

    toolkit::Clip& content() const { return *content_; }
    /// Disposes of the screen and gives the game its turn again; then calls `onClosed`.
    void close(Callback onClosed);

private:
    void layOut();
    /// Whether a wide screen has a drawing of its own.
    bool hasTurnedDrawing() const;

    double backdropAlpha_;
    double anchor_;
    std::shared_ptr<Quad> backdrop_;
    toolkit::ClipPtr content_;
    bool drawnTurned_ = false;
};

} // namespace rollgrave::host
