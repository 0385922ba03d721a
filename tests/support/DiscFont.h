#pragma once

#include "engine/display/text/BitmapFont.h"

namespace rollgrave::test {

/// Registers a distance-field font with round numbers, named "disc": size 20, line height 24, spread 8. Every
/// printable ASCII character advances 10 and is a disc 10 across whose centre is 5 right of and 12 below the pen.
/// The pair "AV" is kerned by -2.
std::shared_ptr<const BitmapFont> registerDiscFont();

} // namespace rollgrave::test
