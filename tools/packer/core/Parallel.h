#pragma once

#include <cstddef>
#include <functional>

namespace rollgrave::packer {

/// Calls `work` for every index below `count`, on all cores. Afterwards it rethrows the error of the lowest index.
void parallelFor(size_t count, const std::function<void(size_t)>& work);

} // namespace rollgrave::packer
