#include "core/data/DataLoader.h"

namespace rollgrave::core {

void DataLoader::onProgress(int percent) {
    progress_ = percent;
    // The percent is kept even without a screen, so later steps count on from it: 40 becomes 45.
    if (const auto screen = preloader()) {
        screen->onProgress(percent);
    }
}

void DataLoader::incProgress() {
    constexpr int STEP_PERCENT = 5;
    onProgress(progress_ + STEP_PERCENT);
}

} // namespace rollgrave::core
