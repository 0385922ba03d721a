#pragma once

#include <string_view>

namespace rollgrave::core {

/// What tells this build from any other: a digest of the sources and the content that it was made from, so that what
/// one build has judged of a stored file is judged again by the next.
std::string_view buildIdentity();

} // namespace rollgrave::core
