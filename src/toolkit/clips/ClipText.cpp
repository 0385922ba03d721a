#include "toolkit/clips/ClipText.h"

#include "engine/runtime/Runtime.h"

namespace rollgrave::toolkit {

ClipText::Settings& ClipText::settings() {
    return runState<Settings>();
}

ClipText::ClipText(int width, int height, std::string text, TextFormat format)
    : TextField(width, height, std::move(text), std::move(format)) {
    setAutoScale(settings().AUTO_SCALE);
}

void ClipText::saveScale(bool disableAutoScale) {
    if (text().empty()) {
        return;
    }
    const double size = fittedSize();
    editFormat().size = size;
    if (disableAutoScale) {
        setAutoScale(false);
    }
}

} // namespace rollgrave::toolkit
