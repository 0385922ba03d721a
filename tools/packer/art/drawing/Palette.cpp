/*
 * Reads colour words into Paint values and keeps the named ones. resolve takes a word apart from
 * the outside in and calls itself for the pieces: first a blend of two halves, then a lightening
 * or darkening, then one end of a blend, and at last a hex colour or a name. The pieces are
 * resolved with the same recolouring, so an override also reaches names inside a longer word.
 */
#include "packer/art/drawing/Palette.h"

#include <charconv>
#include <cmath>

namespace rollgrave::packer {
namespace {

constexpr std::uint32_t LIGHTEST = 0xFFFFFF;
/// Shadows lean towards the ink rather than towards black, which keeps them from looking dirty.
constexpr std::uint32_t DARKEST = 0x1B1235;

// The share must lie between 0 and 1, or a channel would spill into its neighbour. Black to white
// at 0.5 gives 127.5 per channel, which rounds to 0x80.
std::uint32_t mixColours(std::uint32_t from, std::uint32_t to, double share) {
    std::uint32_t mixed = 0;
    for (const int shift : {16, 8, 0}) {
        const double channel = std::lerp(double((from >> shift) & 0xFF), double((to >> shift) & 0xFF), share);
        mixed |= static_cast<std::uint32_t>(std::lround(channel)) << shift;
    }
    return mixed;
}

Paint solid(std::uint32_t colour) {
    return {Paint::Blend::Solid, colour, colour};
}

std::uint32_t parseHexColour(std::string_view word, const Place& place) {
    std::string digits;
    // The short form doubles its digits: "#fa0" becomes "ffaa00".
    for (const char digit : word.substr(1)) {
        digits.append(word.size() == 4 ? 2 : 1, digit);
    }
    std::uint32_t colour = 0;
    const char* end = digits.data() + digits.size();
    if (digits.size() != 6 || std::from_chars(digits.data(), end, colour, 16).ptr != end) {
        fail(place, "'{}' is not a colour", word);
    }
    return colour;
}

} // namespace

std::uint32_t Paint::average() const {
    return mixColours(from, to, 0.5);
}

void Palette::declare(const Statement& statement) {
    // The paint is resolved before its name is stored, so it can build only on colours declared
    // earlier.
    paints_.declare(statement.word(0), statement.home, statement.place, resolve(statement.word(1), statement));
}

bool Palette::has(const std::string& name, const Statement& user) const {
    return paints_.find(name, user.home, user.place) != nullptr;
}

Paint Palette::resolve(std::string_view word, const Statement& user, const Recolouring& recolouring) const {
    const auto part = [&](std::string_view text) { return resolve(text, user, recolouring); };
    if (const size_t at = word.find_first_of("/|~"); at != std::string_view::npos && word.size() > 1) {
        const std::string_view first = word.substr(0, at);
        const std::string_view second = word.substr(at + 1);
        using enum Paint::Blend;
        // An empty half borrows the other half's colour with alpha 0, so "white~" fades to
        // transparent white and keeps its hue on the way.
        return {word[at] == '/' ? Vertical : (word[at] == '|' ? Horizontal : Radial),
                first.empty() ? part(second).to : part(first).from, second.empty() ? part(first).from : part(second).to,
                first.empty() ? 0.0 : 1.0, second.empty() ? 0.0 : 1.0};
    }
    // The last sign is peeled off first, so "gold+20-10" lightens gold by 20 percent and then
    // darkens the result by 10. Blends must be split before this, so that "moss/gold-20" darkens
    // only the gold half.
    if (const size_t at = word.find_last_of("+-"); at != std::string_view::npos) {
        Paint paint = part(word.substr(0, at));
        const double share = std::clamp(parseNumber(user.place, word.substr(at + 1)) / 100, 0.0, 1.0);
        const std::uint32_t extreme = word[at] == '+' ? LIGHTEST : DARKEST;
        paint.from = mixColours(paint.from, extreme, share);
        paint.to = mixColours(paint.to, extreme, share);
        return paint;
    }
    if (word.ends_with(".0") || word.ends_with(".1")) {
        const Paint paint = part(word.substr(0, word.size() - 2));
        // Only the colour of that end is kept; its alpha is dropped.
        return solid(word.ends_with('0') ? paint.from : paint.to);
    }
    if (word.starts_with('#')) {
        return solid(parseHexColour(word, user.place));
    }
    const std::string name(word);
    if (const auto found = recolouring.find(name); found != recolouring.end()) {
        return found->second;
    }
    if (const Paint* paint = paints_.find(name, user.home, user.place)) {
        return *paint;
    }
    fail(user.place, "there is no colour '{}'", word);
}

} // namespace rollgrave::packer
