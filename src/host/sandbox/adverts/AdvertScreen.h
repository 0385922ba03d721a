#pragma once

#include "host/sandbox/SystemScreen.h"

namespace rollgrave::host {

/// A full-screen sandbox advert. It plays only while the window is up, then closes by itself; "btn_close" and the back
/// key close it at any time.
class AdvertScreen final : public SystemScreen {
public:
    static constexpr double PLAY_SECONDS = 4;

    /// `onEarned` is empty for an advert without a reward.
    AdvertScreen(Callback onEarned, Callback onClosed);

private:
    void init() override;
    void fill() override;
    void onBackKey() override { close(onClosed_); }
    void advance(double seconds);
    void showProgress() const;
    void poseCartoon() const;

    Callback onEarned_;
    Callback onClosed_;
    double elapsed_ = 0;
};

} // namespace rollgrave::host
