/*
 * Turns the XML of a particle effect into a checked definition, and works out a particle's tint
 * from its progress through life. parse() reads elements and attributes through small helpers that
 * give a default for what is left out and throw FormatError for what is malformed. Code that holds
 * a parsed definition can therefore count on finite numbers, a positive rate and a bounded limit.
 * tintAt() only reads the finished definition.
 */
#include "engine/animation/particles/ParticleDefinition.h"

#include "engine/base/Numbers.h"

#include <fmt/format.h>

namespace rollgrave::inline engine {
namespace {

constexpr double MOST_PARTICLES = 10000;

// An absent attribute gives the fallback. Text that does not yield a finite number throws, which
// also keeps NaN out of the range checks in parse(), where each comparison with it would be false
// and let it through.
double numberIn(const XmlElement& element, std::string_view attribute, double fallback = 0) {
    const Value& text = element.attributes[attribute];
    const double number = text.isNone() ? fallback : text.toNumber();
    if (!std::isfinite(number)) {
        throw FormatError(fmt::format("particles: \"{}\" of <{}> is not a number", attribute, element.name));
    }
    return number;
}

ParticleDefinition::Range rangeIn(const XmlElement& element, double fallback = 0) {
    return {numberIn(element, "value", fallback), numberIn(element, "spread")};
}

Point pointIn(const XmlElement& element) {
    return {numberIn(element, "x"), numberIn(element, "y")};
}

ParticleDefinition::Tint tintIn(const XmlElement& element, std::string_view attribute) {
    const std::string text = element.attributes[attribute].textOr("#ffffffff");
    // Text of the wrong shape becomes NaN here, so it ends in the same throw as bad digits.
    const double number = text.size() == 9 && text[0] == '#' ? parseNumber("0x" + text.substr(1)) : NAN;
    if (std::isnan(number)) {
        throw FormatError(fmt::format("particles: the {} colour is not written as #rrggbbaa", attribute));
    }
    const auto rgba = static_cast<std::uint32_t>(number);
    // The low byte is alpha and the rest is the colour: #ffb02e00 gives the colour 0xffb02e and
    // alpha 0.
    return {rgba >> 8, (rgba & 0xFF) / 255.0};
}

} // namespace

ParticleDefinition ParticleDefinition::parse(const XmlElement& xml) {
    // Both are required: when left out they read as 0, which the check below refuses.
    const double rate = numberIn(xml, "rate");
    const double limit = numberIn(xml, "limit");
    if (xml.name != "particles" || rate <= 0 || limit < 1 || limit > MOST_PARTICLES) {
        throw FormatError(
            fmt::format("particles: expected <particles> with a rate and a limit up to {}", MOST_PARTICLES));
    }
    return {
        .rate = rate,
        .limit = static_cast<std::size_t>(limit),
        .additive = xml.attributes["blend"].textOr() == "add",
        .life = rangeIn(xml.child("life"), 1),
        .area = pointIn(xml.child("area")),
        .direction = rangeIn(xml.child("direction")),
        .speed = rangeIn(xml.child("speed")),
        .gravity = pointIn(xml.child("gravity")),
        .drag = numberIn(xml.child("drag"), "value"),
        .startRadius = rangeIn(xml.child("startRadius")),
        .endRadius = rangeIn(xml.child("endRadius")),
        .orbit = rangeIn(xml.child("orbit")),
        .startSize = rangeIn(xml.child("startSize")),
        .endSize = rangeIn(xml.child("endSize")),
        .spin = rangeIn(xml.child("spin")),
        .fadeIn = numberIn(xml.child("fadeIn"), "value"),
        .startColor = tintIn(xml.child("color"), "start"),
        .endColor = tintIn(xml.child("color"), "end"),
    };
}

// Halfway through its life a particle has gone half of the way to the end colour, but only a
// quarter of the way to the end alpha.
ParticleDefinition::Tint ParticleDefinition::tintAt(double progress) const {
    const auto mixed = [&](auto channelOf) {
        return static_cast<std::uint8_t>(std::lerp(channelOf(startColor.rgb), channelOf(endColor.rgb), progress));
    };
    // With a fadeIn of 0.2, progress 0.1 gives half the alpha. A fadeIn of 0 never reaches the
    // division, as progress is not below it.
    const double appeared = progress < fadeIn ? progress / fadeIn : 1;
    // Alpha changes late, so that a particle is bright for most of its flight.
    return {makeColor(mixed(redOf), mixed(greenOf), mixed(blueOf)),
            appeared * std::lerp(startColor.alpha, endColor.alpha, progress * progress)};
}

} // namespace rollgrave::inline engine
