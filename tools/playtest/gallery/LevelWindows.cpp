#include "playtest/gallery/Gallery.h"

namespace rollgrave::playtest {

void addLevelWindows(Gallery&) {}

} // namespace rollgrave::playtest
