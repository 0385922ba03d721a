/*
 * Shows a clip over a backdrop on the display's overlay, scaled to fit and redrawn when the screen
 * turns. Open attaches it, lays it out, takes over the keys and adds a cover to the runtime; close
 * undoes this, so the two must stay paired.
 */
#include "host/sandbox/SystemScreen.h"

#include "engine/display/Display.h"
#include "engine/runtime/Runtime.h"
#include "toolkit/Lookups.h"

namespace rollgrave::host {
namespace {

constexpr double CANVAS_WIDTH = 1080;
constexpr double CANVAS_HEIGHT = 1920;
constexpr std::string_view TURNED = "_turned";
constexpr Color BACKDROP_COLOR = 0x120C2E;

} // namespace

SystemScreen::SystemScreen(std::string symbol, double backdropAlpha, double anchor)
    : backdropAlpha_(backdropAlpha), anchor_(anchor) {
    setName(std::move(symbol));
}

void SystemScreen::init() {
    backdrop_ = addChild(create<Quad>(1, 1, BACKDROP_COLOR));
    backdrop_->setAlpha(backdropAlpha_);
    content_ = addChild(toolkit::makeClip(name()));
    fill();
}

bool SystemScreen::hasTurnedDrawing() const {
    return toolkit::clipData(name() + std::string(TURNED)) != nullptr;
}

void SystemScreen::open() {
    Stage& overlay = Display::current().overlay();
    overlay.addChild(shared_from_this());
    // Needs the stage, so it follows addChild.
    layOut();
    scope().listen(overlay, Stage::RESIZE, [this] { layOut(); });
    scope().listen(overlay, KeyboardEvent::KEY_DOWN, [this](Event& event) {
        // Stops each key, not just the two handled below, from reaching later listeners.
        event.stopImmediatePropagation();
        if (const KeyCode key = KeyboardEvent::from(event).key(); key == KeyCode::Back || key == KeyCode::Escape) {
            onBackKey();
        }
    });
    runtime().addCover();
}

void SystemScreen::close(Callback onClosed) {
    // A second close does nothing, so the cover is removed and the callback run once.
    if (!isDisposed()) {
        removeFromParent(true);
        runtime().removeCover();
        onClosed();
    }
}

void SystemScreen::layOut() {
    const Rect screen = stage()->area();
    // A new clip is made just when the choice changes, and needs filling again.
    if (const bool turned = screen.width > screen.height && hasTurnedDrawing(); turned != drawnTurned_) {
        drawnTurned_ = turned;
        content_->removeFromParent(true);
        content_ = addChild(toolkit::makeClip(turned ? name() + std::string(TURNED) : name()));
        fill();
    }
    const Point canvas = drawnTurned_ ? Point{CANVAS_HEIGHT, CANVAS_WIDTH} : Point{CANVAS_WIDTH, CANVAS_HEIGHT};
    const double scale = std::min(screen.width / canvas.x, screen.height / canvas.y);
    const double height = canvas.y * scale;
    backdrop_->setSize(screen.width, screen.height);
    content_->setScale(scale);
    // At 1080 x 2400 the scale is 1 and 480 is spare: anchor 1 puts the centre at 960 + 480 =
    // 1440.
    content_->setPosition(screen.width / 2, height / 2 + (screen.height - height) * anchor_);
}

} // namespace rollgrave::host
