#include "playtest/gallery/Gallery.h"

namespace rollgrave::playtest {

void addShopWindows(Gallery&) {}

} // namespace rollgrave::playtest
