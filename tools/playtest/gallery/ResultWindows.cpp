#include "playtest/gallery/Gallery.h"

namespace rollgrave::playtest {

void addResultWindows(Gallery&) {}

} // namespace rollgrave::playtest
