#pragma once

#include "engine/runtime/Runtime.h"

namespace rollgrave::gameplay {

/// Up to `count` different entries of `pool`, in the order of drawing.
template <class T>
std::vector<T> drawRandom(std::vector<T> pool, int count) {
    std::shuffle(pool.begin(), pool.end(), runtime().random());
    pool.resize(std::min(pool.size(), static_cast<std::size_t>(std::max(0, count))));
    return pool;
}

} // namespace rollgrave::gameplay
