/*
 * Turns a symbol's text description into a placed text field with its glows and shadows. Each
 * filter record is read into a `TextEffect`, and `IS_DTF` decides whether it changes the field's
 * distance-field style or becomes a display filter. The same setting makes `soften` set the edge
 * softness, also on fields made without a description. Softness and outline width are derived from
 * the font size, so the format has to be in place before either is set.
 */
#include "engine/base/Numbers.h"
#include "toolkit/symbols/Placement.h"
#include "toolkit/symbols/SpriteCreator.h"

namespace rollgrave::toolkit::SpriteCreator {
namespace {

constexpr std::string_view GLOW_FILTER = "GlowFilter";
constexpr std::string_view DROP_SHADOW_FILTER = "DropShadowFilter";
/// A glow stronger than this is meant as an outline.
constexpr double STRONGEST_GLOW = 5;
constexpr double TEXT_SHADOW_BLUR = 0.1;

/// A filter record, with the defaults for what it leaves out.
struct TextEffect {
    // The angle is stored in degrees and kept in radians, so a missing one becomes 45 * PI / 180,
    // about 0.785.
    explicit TextEffect(const Value& record)
        : type(record["type"].textOr()), color(static_cast<Color>(record["color"].toInt())),
          alpha(numberOr(record["alpha"], 1)), blur(numberOr(record["blurX"], 0)),
          strength(numberOr(record["strength"], 1)), distance(numberOr(record["distance"], 0)),
          angle(numberOr(record["angle"], 45) * PI / 180) {}

    // Tells a missing value from a stored 0: an `alpha` of 0 stays 0, while no `alpha` gives the
    // fallback of 1.
    static double numberOr(const Value& value, double fallback) { return value.isNone() ? fallback : value.toNumber(); }

    std::string type;
    Color color;
    double alpha, blur, strength, distance, angle;
};

void applyToStyle(TextField& field, const TextEffect& effect) {
    if (effect.type == GLOW_FILTER && effect.strength > STRONGEST_GLOW) {
        // The outline width is a share of the font size: a blur of 4 at size 20 gives 0.2. A
        // strength of exactly 5 still falls to the glow below.
        field.editStyle().setupOutline(effect.blur / field.format().size, effect.color, effect.alpha);
    } else if (effect.type == GLOW_FILTER) {
        field.editStyle().setupGlow(effect.blur, effect.color, effect.alpha);
    } else if (effect.type == DROP_SHADOW_FILTER) {
        // The one distance serves as both offsets; the record's angle, blur and strength play no
        // part here.
        field.editStyle().setupDropShadow(TEXT_SHADOW_BLUR, effect.distance, effect.distance, effect.color,
                                          effect.alpha);
    }
}

void applyAsFilter(TextField& field, const TextEffect& effect) {
    if (effect.type == GLOW_FILTER) {
        field.setFilter(GlowFilter{effect.color, effect.alpha, effect.blur, effect.strength});
    } else if (effect.type == DROP_SHADOW_FILTER) {
        field.setFilter(
            DropShadowFilter{effect.distance, effect.angle, effect.color, effect.alpha, effect.blur, effect.strength});
    }
}

HorizontalAlign alignmentOf(const Value& data) {
    const std::string alignment = data["alignment"].textOr();
    if (alignment == "center") {
        return HorizontalAlign::Center;
    }
    return alignment == "right" ? HorizontalAlign::Right : HorizontalAlign::Left;
}

void soften(TextField& field) {
    if (settings().IS_DTF) {
        // With the default function, size 20 gives 1 / (20 * 0.4) = 0.125, and larger text gets a
        // smaller value.
        field.editStyle().softness = settings().softnesBySizeFunc(field.format().size);
    }
}

} // namespace

std::shared_ptr<ClipText> getTextField(const Value& data) {
    const Value& multiline = data["isMultiline"];
    const TextFormat format{
        .font = data["face"].textOr(),
        .size = TextEffect::numberOr(data["size"], TextFormat().size),
        .color = static_cast<Color>(data["fillColor"].toInt()),
        .horizontalAlign = alignmentOf(data),
        .leading = multiline.truthy() ? TextEffect::numberOr(data["lineSpacing"], 0) : 0,
    };
    auto field = create<ClipText>(data["width"].toInt(), data["height"].toInt(), "", format);
    soften(*field);
    for (const auto& [index, record] : data["filters"]) {
        (settings().IS_DTF ? applyToStyle : applyAsFilter)(*field, TextEffect(record));
    }
    // A description without `isMultiline` leaves the wrapping as created, whereas a stored false
    // turns it off.
    if (!multiline.isNone()) {
        field->setWordWrap(multiline.truthy());
    }
    applyMatrix(*field, data);
    applyDefault(*field, data);
    return field;
}

std::shared_ptr<TextField> newTextField(double width, double height, std::string text, TextFormat format) {
    auto field = create<TextField>(width, height, std::move(text), std::move(format));
    soften(*field);
    return field;
}

} // namespace rollgrave::toolkit::SpriteCreator
