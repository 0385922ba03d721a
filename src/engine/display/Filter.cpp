/*
 * Builds colour matrices by composition: each adjustment fills an identity filter with its own
 * step and appends it through `concat`. Calls therefore add up in the order they are made, and
 * that order matters.
 */
#include "engine/display/Filter.h"

namespace rollgrave::inline engine {
namespace {

constexpr std::size_t MATRIX_ROWS = 4;
constexpr std::size_t MATRIX_COLUMNS = 5;
constexpr std::size_t OFFSET_COLUMN = 4;
// The weights add up to 1, which lets a saturation change leave greys as they are.
constexpr std::array<double, 3> LUMINANCE{0.299, 0.587, 0.114};

} // namespace

ColorMatrixFilter& ColorMatrixFilter::adjustSaturation(double amount) {
    ColorMatrixFilter step;
    for (std::size_t row = 0; row < LUMINANCE.size(); ++row) {
        for (std::size_t column = 0; column < LUMINANCE.size(); ++column) {
            const double own = row == column ? 1 + amount : 0;
            // At amount 1 the red row becomes 1.701, -0.587, -0.114, which still adds up to 1. At
            // -1 all three rows equal the weights, so the channels come out alike.
            step.matrix[row * MATRIX_COLUMNS + column] = static_cast<float>(own - amount * LUMINANCE[column]);
        }
    }
    return concat(step);
}

ColorMatrixFilter& ColorMatrixFilter::adjustBrightness(double amount) {
    ColorMatrixFilter step;
    for (std::size_t row = 0; row < LUMINANCE.size(); ++row) {
        step.matrix[row * MATRIX_COLUMNS + OFFSET_COLUMN] = static_cast<float>(amount);
    }
    return concat(step);
}

ColorMatrixFilter& ColorMatrixFilter::concat(const ColorMatrixFilter& next) {
    // A separate array keeps both inputs intact while they are read, even when `next` is this
    // filter.
    decltype(matrix) product{};
    for (std::size_t row = 0; row < MATRIX_ROWS; ++row) {
        const std::size_t rowStart = row * MATRIX_COLUMNS;
        for (std::size_t column = 0; column < MATRIX_COLUMNS; ++column) {
            for (std::size_t term = 0; term < MATRIX_ROWS; ++term) {
                product[rowStart + column] += next.matrix[rowStart + term] * matrix[term * MATRIX_COLUMNS + column];
            }
        }
        // Stands for the constant fifth row of the matrix. An earlier offset of 0.2, halved by
        // `next` with an offset of 0.1, ends as 0.2.
        product[rowStart + OFFSET_COLUMN] += next.matrix[rowStart + OFFSET_COLUMN];
    }
    matrix = product;
    return *this;
}

} // namespace rollgrave::inline engine
