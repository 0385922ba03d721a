#pragma once

#include "packer/art/language/Names.h"
#include "packer/art/language/Statement.h"

#include <cstdint>

namespace rollgrave::packer {

/// What fills a shape: one colour, or a blend of two.
struct Paint {
    enum class Blend { Solid, Vertical, Horizontal, Radial };

    Blend blend = Blend::Solid;
    std::uint32_t from = 0; ///< 0xRRGGBB: at the top, the left or the centre.
    std::uint32_t to = 0;
    double fromAlpha = 1;
    double toAlpha = 1;

    /// The one colour that stands for the paint where a blend cannot be used.
    std::uint32_t average() const;
    bool fades() const { return fromAlpha < 1 || toAlpha < 1; }
};

/// Palette names that stand for other paints within one part of a drawing.
using Recolouring = std::map<std::string, Paint>;

/// The named paints of all art files, and the reading of paint words such as "moss", "#fff", "gold-20" or "white~".
class Palette {
public:
    /// Takes a "colour NAME PAINT" statement.
    void declare(const Statement& statement);

    bool has(const std::string& name, const Statement& user) const;
    Paint resolve(std::string_view word, const Statement& user, const Recolouring& recolouring = {}) const;

private:
    Names<Paint> paints_;
};

} // namespace rollgrave::packer
