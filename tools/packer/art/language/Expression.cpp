/*
 * Works out the text between braces as one number by recursive descent. Each call of evaluate()
 * makes its own parser, in which a comparison asks for sums, a sum for products and a product for
 * operands, while an operand goes back to the comparison for what stands in brackets. All levels
 * share rest_, the text still unread, and accept() takes operators and brackets off its front.
 * Text that does not fit the grammar ends in refuse().
 */
#include "packer/art/language/Expression.h"

#include "packer/core/SourceText.h"

#include <cmath>
#include <numbers>
#include <random>

namespace rollgrave::packer {
namespace {

// Holds references and views of the arguments of evaluate(), so it must not outlive that call.
class ExpressionParser {
public:
    ExpressionParser(const Place& place, std::string_view text, const VariableLookup& lookup)
        : place_(place), text_(text), rest_(text), lookup_(lookup) {}

    double parse() {
        const double value = comparison();
        // Text left over is refused, such as the 3 in "2 3", and so is a result that is infinite
        // or not a number, such as that of 1/0.
        if (!trim(rest_).empty() || !std::isfinite(value)) {
            refuse();
        }
        return value;
    }

private:
    // Takes at most one comparison and gives 1 or 0 for it. In "1 < 2 < 3" the second sign stays
    // unread, so parse() refuses the whole.
    double comparison() {
        const double left = sum();
        if (accept("==")) {
            return left == sum();
        }
        if (accept("!=")) {
            return left != sum();
        }
        if (accept("<")) {
            return accept("=") ? left <= sum() : left < sum();
        }
        if (accept(">")) {
            return accept("=") ? left >= sum() : left > sum();
        }
        return left;
    }

    // Adds up from the left while reading, so 10-4-3 is 6-3 = 3.
    double sum() {
        for (double value = product();;) {
            if (accept("+")) {
                value += product();
            } else if (accept("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    double product() {
        for (double value = operand();;) {
            if (accept("*")) {
                value *= operand();
            } else if (accept("/")) {
                value /= operand();
            } else if (accept("%")) {
                // The result has the sign of the left side: -7 % 3 is -1.
                value = std::fmod(value, operand());
            } else {
                return value;
            }
        }
    }

    double operand() {
        if (accept("-")) {
            return -operand();
        }
        if (accept("(")) {
            const double value = comparison();
            expect(")");
            return value;
        }
        // The sign is optional here, so {$w*2} and {w*2} mean the same.
        accept("$");
        const std::string word = readWord();
        if (const std::optional<double> number = toNumber(word)) {
            return *number;
        }
        return accept("(") ? call(word) : parseNumber(place_, lookup_(word));
    }

    // Expects the opening bracket to be taken already, and takes the closing one itself.
    double call(const std::string& function) {
        const double first = comparison();
        if (function == "min" || function == "max") {
            expect(",");
            const double second = comparison();
            expect(")");
            return function == "min" ? std::min(first, second) : std::max(first, second);
        }
        expect(")");
        if (function == "sin" || function == "cos") {
            const double radians = first * std::numbers::pi / 180;
            return function == "sin" ? std::sin(radians) : std::cos(radians);
        }
        if (function == "abs") {
            return std::abs(first);
        }
        if (function == "floor") {
            return std::floor(first);
        }
        if (function == "sqrt") {
            return std::sqrt(first);
        }
        if (function == "rand") {
            // The same seed gives the same number each time. Seeds count to three decimals: 1.5
            // and 1.5001 both become 1500.
            std::mt19937 generator(static_cast<std::uint32_t>(std::llround(first * 1000)));
            return static_cast<double>(generator()) / std::mt19937::max();
        }
        fail(place_, "there is no function '{}'", function);
    }

    std::string readWord() {
        std::string word;
        while (!rest_.empty() &&
               (std::isalnum(static_cast<unsigned char>(rest_[0])) || rest_[0] == '_' || rest_[0] == '.')) {
            word += rest_[0];
            rest_.remove_prefix(1);
        }
        if (word.empty()) {
            refuse();
        }
        return word;
    }

    // Drops leading blanks even when the token is not there, so blanks may stand around any
    // operator.
    bool accept(std::string_view token) {
        rest_ = trim(rest_);
        const bool found = rest_.starts_with(token);
        rest_.remove_prefix(found ? token.size() : 0);
        return found;
    }

    void expect(std::string_view token) {
        if (!accept(token)) {
            refuse();
        }
    }

    [[noreturn]] void refuse() const { fail(place_, "cannot work out {{{}}}", text_); }

    const Place& place_;
    std::string_view text_;
    std::string_view rest_;
    const VariableLookup& lookup_;
};

} // namespace

double evaluate(const Place& place, std::string_view expression, const VariableLookup& lookup) {
    return ExpressionParser(place, expression, lookup).parse();
}

} // namespace rollgrave::packer
