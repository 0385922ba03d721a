#include "playtest/gallery/Gallery.h"

namespace rollgrave::playtest {

void addScreens(Gallery&) {}

} // namespace rollgrave::playtest
