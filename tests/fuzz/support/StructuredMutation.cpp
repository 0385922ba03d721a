// The mutator of the targets whose inputs are tables of the game's data files. libFuzzer calls it in place of its own
// mutations of bytes, which would break nearly every table at its first change; what holds no table is left to those.

#include "support/FuzzRun.h"
#include "support/TableMutator.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
    if (const std::size_t mutated = rollgrave::fuzz::TableMutator::mutateAmf3(data, size, maxSize, seed)) {
        return mutated;
    }
    return LLVMFuzzerMutate(data, size, maxSize);
}
