/*
 * Hands out numbered work to threads that draw their indices from one shared counter. The calling
 * thread draws too, and the helpers are joined before any error is looked at.
 */
#include "packer/core/Parallel.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <thread>
#include <vector>

namespace rollgrave::packer {

void parallelFor(size_t count, const std::function<void(size_t)>& work) {
    std::vector<std::exception_ptr> errors(count);
    std::atomic<size_t> next = 0;
    const auto drain = [&] {
        for (size_t index = next++; index < count; index = next++) {
            try {
                work(index);
            } catch (...) {
                errors[index] = std::current_exception();
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        // The caller counts as one thread, so 3 items on 8 cores start 2 helpers. If the core
        // count is reported as 0, the caller does all the work alone.
        while (helpers.size() + 1 < std::min<size_t>(count, std::thread::hardware_concurrency())) {
            helpers.emplace_back(drain);
        }
        drain();
    }
    for (const std::exception_ptr& error : errors) {
        if (error) {
            std::rethrow_exception(error);
        }
    }
}

} // namespace rollgrave::packer
