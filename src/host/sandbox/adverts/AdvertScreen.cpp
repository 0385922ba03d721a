#include "host/sandbox/adverts/AdvertScreen.h"

#include "core/text/Localization.h"
#include "engine/base/Numbers.h"
#include "engine/runtime/Runtime.h"

#include <fmt/format.h>

namespace rollgrave::host {
namespace {

/// Time to read that the reward is earned.
constexpr double LINGER_SECONDS = 0.8;

constexpr int CARTOON_ZOMBIES = 3;
constexpr double HOP_SECONDS = 0.55;
constexpr double HOP_HEIGHT = 190;
constexpr double SQUASH_DEPTH = 0.25;
constexpr double SQUASH_DECAY = 4; ///< For each hop.

} // namespace

AdvertScreen::AdvertScreen(Callback onEarned, Callback onClosed)
    : SystemScreen("sandbox_advert", 1, 0.5), onEarned_(std::move(onEarned)), onClosed_(std::move(onClosed)) {}

void AdvertScreen::init() {
    SystemScreen::init();
    everyFrame([this](double seconds) { advance(runtime().isInForeground() ? seconds : 0); });
}

void AdvertScreen::fill() {
    content().setText("title", core::tr("sandbox_advert"));
    content().setText("note", core::tr("sandbox_advert_note"));
    content().clip("btn_close").onClick([this] { close(onClosed_); });
    advance(0);
}

void AdvertScreen::advance(double seconds) {
    const bool wasPlaying = elapsed_ < PLAY_SECONDS;
    elapsed_ += seconds;
    poseCartoon();
    showProgress();
    if (wasPlaying && elapsed_ >= PLAY_SECONDS && onEarned_) {
        onEarned_();
    }
    if (elapsed_ >= PLAY_SECONDS + (onEarned_ ? LINGER_SECONDS : 0)) {
        close(onClosed_);
    }
}

void AdvertScreen::showProgress() const {
    const int secondsLeft = static_cast<int>(std::ceil(std::max(0.0, PLAY_SECONDS - elapsed_)));
    const bool earned = onEarned_ && secondsLeft == 0;
    const char* countdown = onEarned_ ? "sandbox_reward_in" : "sandbox_closes_in";
    content().setText("status", earned ? core::tr("sandbox_reward_earned") : core::tr(countdown, secondsLeft));

    const double fullWidth = content().part("track").width();
    DisplayObject& bar = content().part("bar");
    bar.setWidth(std::lerp(2 * bar.height(), fullWidth, std::min(1.0, elapsed_ / PLAY_SECONDS)));
}

// A ball hops from head to head and back, and squashes the one it lands on.
void AdvertScreen::poseCartoon() const {
    const auto zombieAt = [this](int landing) -> DisplayObject& {
        const int last = CARTOON_ZOMBIES - 1;
        return content().part(fmt::format("zombie_{}", std::abs(landing % (2 * last) - last)));
    };
    const int hop = static_cast<int>(elapsed_ / HOP_SECONDS);
    const double phase = elapsed_ / HOP_SECONDS - hop;
    DisplayObject& from = zombieAt(hop);
    DisplayObject& to = zombieAt(hop + 1);

    const double squash = SQUASH_DEPTH * std::exp(-SQUASH_DECAY * phase) * std::sin(3 * PI * phase);
    from.setScaleX(1 + squash);
    from.setScaleY(1 - squash);
    content().part("hop.ball").setPosition(std::lerp(from.x(), to.x(), phase), -4 * HOP_HEIGHT * phase * (1 - phase));
}

} // namespace rollgrave::host
