#pragma once

#include "engine/base/Geometry.h"
#include "packer/art/language/Statement.h"

namespace rollgrave::packer {

/// Two numbers around a separator: "10,-20" is a position and "300x80" a size.
std::optional<Point> toPair(std::string_view word, char separator);

/// Where and how strongly something is drawn in its parent.
struct Placement {
    Point position;
    double rotation = 0; ///< Degrees, clockwise.
    Point scale{1, 1};
    double alpha = 1;

    /// Whether a word belongs to a placement.
    static bool claims(std::string_view word);
};

/// The words of a statement, told apart by their form so that their order does not matter. Each getter takes its
/// words away; of several alike the last counts, which lets a caller override a template.
class Arguments {
public:
    explicit Arguments(const Statement& statement, size_t skip = 0);

    Placement placement();
    std::optional<Point> size();
    std::optional<double> number();
    std::optional<std::string> quoted();
    bool flag(std::string_view name);
    std::optional<std::string> option(std::string_view key);
    std::optional<double> numberOption(std::string_view key);
    /// Of "key=1,2"; a single number stands for both halves.
    std::optional<Point> pairOption(std::string_view key);

    /// Whatever bare word is left; ask for the flags first.
    std::optional<std::string> bareWord();
    std::vector<Option> remainingOptions();

    const std::vector<std::string>& rest() const { return words_; }

    /// Fails when a word was not understood.
    void finish() const;

    template <class T>
    T require(std::optional<T> value, std::string_view what) const {
        if (!value) {
            fail(statement_.place, "'{}' needs {}", statement_.keyword, what);
        }
        return *value;
    }

private:
    template <class Parse>
    auto take(Parse parse);

    const Statement& statement_;
    std::vector<std::string> words_;
};

} // namespace rollgrave::packer
