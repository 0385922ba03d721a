/*
 * Builds SVG text by walking statements recursively and appending to one body, while gradients and
 * other shared definitions collect separately. Each statement opens a group for its placement,
 * hands its arguments to the code for shapes, labels, pictures or groups, and closes the group
 * again. A pen travels down by value, so a change of outline or colours reaches what lies inside
 * but not the siblings. Definitions get ids made from their contents, so equal ones are written
 * once and recoloured ones do not clash.
 */
#include "packer/art/drawing/Drawing.h"

#include "packer/art/drawing/Outline.h"
#include "packer/core/Files.h"

namespace rollgrave::packer {
namespace {

// Nested pictures and linked definitions share this count. A loop is recognised only by its depth,
// so an honest nesting of 17 levels is refused as well.
constexpr int MAX_PICTURE_DEPTH = 16;
constexpr double DEFAULT_SHADE_DEPTH = 9;
constexpr std::string_view NO_PAINT = "none";

// Pads to six digits: 0x1b becomes "#00001b".
std::string hexColour(std::uint32_t colour) {
    return fmt::format("#{:06x}", colour);
}

// The leading space keeps a search for this text from matching the tail of a longer attribute
// name. define() looks for exactly this form.
std::string idAttribute(const std::string& id) {
    return fmt::format(" id=\"{}\"", id);
}

std::string gradientMarkup(const std::string& id, const Paint& paint) {
    const auto stop = [&](double offset, std::uint32_t colour, double alpha) {
        return fmt::format(R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)", offset, hexColour(colour),
                           alpha);
    };
    const std::string first = stop(0, paint.from, paint.fromAlpha);
    const std::string last = stop(1, paint.to, paint.toAlpha);
    // At half way an even fade from full opacity would still stand at 0.5, where this one is down
    // to 0.36.
    if (paint.blend == Paint::Blend::Radial) {
        // A glow that fades evenly shows its rim; this one tails off.
        const std::string tail = paint.toAlpha == 0 ? stop(0.5, paint.from, 0.36) + stop(0.78, paint.from, 0.09) : "";
        return fmt::format(R"(<radialGradient id="{}">{}{}{}</radialGradient>)", id, first, tail, last);
    }
    // Every other blend ends up here, a solid one too, so that linkReferences() always has an
    // element to point at. Without attributes SVG runs a linear gradient from left to right; these
    // turn it downwards.
    const char* direction = paint.blend == Paint::Blend::Horizontal ? "" : R"( x2="0" y2="1")";
    return fmt::format(R"(<linearGradient id="{}"{}>{}{}</linearGradient>)", id, direction, first, last);
}

// Serves for text between tags only, where quotes need no escape.
std::string escapeXml(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        escaped += c == '<' ? "&lt;" : (c == '&' ? "&amp;" : std::string(1, c));
    }
    return escaped;
}

} // namespace

// Callers must take their own options first, since whatever is left counts as a colour to replace
// and is refused if the palette lacks it.
void Pen::adjust(Arguments& arguments, const Statement& statement, const Palette& palette) {
    outline = arguments.numberOption("o").value_or(outline);
    // Every replacement is resolved against the colours as they were outside, so "red=blue
    // blue=red" swaps the two.
    const Recolouring outer = recolouring;
    for (const auto& [name, paint] : arguments.remainingOptions()) {
        if (!palette.has(name, statement)) {
            fail(statement.place, "'{}' is neither a setting here nor a colour to replace", name);
        }
        recolouring[name] = palette.resolve(paint, statement, outer);
    }
}

void Drawing::add(const Statement& statement, const Pen& pen) {
    if (!statement.name.empty()) {
        fail(statement.place, "the named part '{}' cannot lie inside a picture or a shape", statement.name);
    }
    Arguments arguments(statement);
    const Placement at = arguments.placement();
    body_ += fmt::format(R"svg(<g transform="translate({} {}) rotate({}) scale({} {})" opacity="{}">)svg",
                         at.position.x, at.position.y, at.rotation, at.scale.x, at.scale.y, at.alpha);
    Pen inner = pen;
    if (statement.isShape()) {
        // A translucent shape drops the outline it would inherit; its own "o=" can still give it
        // one.
        inner.outline = at.alpha < 1 ? 0 : pen.outline;
        statement.keyword == "label" ? addLabel(statement, arguments, inner) : addShape(statement, arguments, inner);
    } else {
        inner.adjust(arguments, statement, book_.palette());
        // The picture is drawn first, so the statement's own children lie on top of it.
        if (const Picture* picture = book_.find(statement)) {
            add(*picture, inner);
        } else if (!statement.isGroup()) {
            fail(statement.place, "there is no shape, picture or template '{}'", statement.keyword);
        }
        addChildren(statement, inner);
    }
    arguments.finish();
    body_ += "</g>";
}

void Drawing::add(const Picture& picture, const Pen& pen) {
    const Statement& declaration = picture.declaration;
    if (++pictureDepth_ > MAX_PICTURE_DEPTH) {
        fail(declaration.place, "'{}' contains itself", declaration.word(0));
    }
    Pen inner = pen;
    // The picture's own "o=" wins over the one at its place of use, which counts only if the
    // declaration has none.
    inner.outline = Arguments(declaration, 1).numberOption("o").value_or(pen.outline);
    addChildren(declaration, inner);
    body_ += linkReferences(picture.markup, declaration, inner);
    --pictureDepth_;
}

void Drawing::addChildren(const Statement& statement, const Pen& pen) {
    for (const Statement& child : statement.children) {
        add(child, pen);
    }
}

void Drawing::addShape(const Statement& shape, Arguments& arguments, Pen pen) {
    const std::string outline = outlineOf(shape, arguments);
    // "shade=12" gives 12, a bare "shade" gives 9, and neither gives 0.
    const double shade = arguments.numberOption("shade").value_or(arguments.flag("shade") ? DEFAULT_SHADE_DEPTH : 0);
    const double drop = arguments.numberOption("drop").value_or(0);
    const std::optional<std::string> dash = arguments.option("dash");
    const std::optional<std::string> edge = arguments.option("edge");
    const std::optional<double> ownWidth = arguments.numberOption("o");
    const std::string paintWord = arguments.bareWord().value_or("ink");
    pen.adjust(arguments, shape, book_.palette());

    const std::optional<Paint> paint =
        paintWord == NO_PAINT ? std::nullopt : std::optional(resolve(paintWord, shape, pen));
    const std::string ink = hexColour(resolve(edge.value_or("ink"), shape, pen).average());
    const std::string dashing = dash ? fmt::format(R"( stroke-dasharray="{}")", *dash) : "";
    // Lines, ink shapes and fading paints inherit no outline. Under a pen of 5 a solid red shape
    // gets 5 and an ink one 0, but "o=3" gives either of them 3.
    const bool plain = shape.keyword == "line" || paintWord == "ink" || (paint && paint->fades());
    const double width = ownWidth.value_or(plain ? 0 : pen.outline);

    if (shape.keyword == "line") {
        const double thickness = arguments.number().value_or(4);
        // The outline of a line is a wider stroke beneath it: thickness 4 with "o=3" makes 10, of
        // which 3 show on each side.
        addStroke(outline, ink, width > 0 ? thickness + 2 * width : 0, dashing);
        addStroke(outline, hexColour(paint.value_or(Paint{}).average()), thickness, dashing);
        addChildren(shape, pen);
        return;
    }
    // Comes before the fill so as to lie beneath it, and is stroked as wide as the outline so that
    // the shadow matches the whole silhouette.
    if (drop != 0) {
        body_ += fmt::format(
            R"svg(<path d="{0}" transform="translate(0 {1})" fill="#0b0620" stroke="#0b0620" stroke-width="{2}" )svg"
            R"(stroke-linejoin="round" opacity=".35"/>)",
            outline, drop, width);
    }
    if (paint) {
        body_ += fmt::format(R"(<path d="{}" fill="{}"/>)", outline, paintReference(*paint));
    }
    // Children and shading are cut off at the shape's edge, with the shading over the children.
    // The outline follows outside the clip, so it covers the cut and keeps its full width.
    if (shade > 0 || !shape.children.empty()) {
        body_ += fmt::format(R"svg(<clipPath id="clip{0}"><path d="{1}"/></clipPath><g clip-path="url(#clip{0})">)svg",
                             ++clipCount_, outline);
        addChildren(shape, pen);
        addShading(outline, shade);
        body_ += "</g>";
    }
    addStroke(outline, ink, width, dashing);
}

/// Light falls from the upper left: all that a shifted copy of the shape leaves uncovered is in shadow, or lit.
void Drawing::addShading(const std::string& outline, double depth) {
    // With the even-odd rule the big square is filled except for the shape inside it, and the
    // caller's clip leaves just the rim that the shifted copy misses. Depth 9 moves the dark copy
    // up by 10.8 and left by 7.56, which shades the lower right; the light one moves down by 6.75
    // and lights the upper left.
    const auto addCrescent = [&](double shift, const char* colour, double alpha) {
        body_ += fmt::format(
            R"svg(<path d="{}M-4000-4000h8000v8000h-8000z" fill-rule="evenodd" transform="translate({} {})" )svg"
            R"(fill="{}" opacity="{}"/>)",
            outline, shift * 0.7, shift, colour, alpha);
    };
    // Depth is 0 when only children made the caller open its clip.
    if (depth > 0) {
        addCrescent(-depth * 1.2, "#1b1235", 0.22);
        addCrescent(depth * 0.75, "#fff", 0.32);
    }
}

void Drawing::addLabel(const Statement& label, Arguments& arguments, Pen pen) {
    constexpr double BASELINE_BELOW_MIDDLE = 0.37;
    const std::string text = escapeXml(arguments.require(arguments.quoted(), "its text in quotes"));
    const double size = arguments.require(arguments.number(), "a letter size");
    const std::string paintWord = arguments.bareWord().value_or("white");
    // Ink letters inherit no ink outline, but adjust() comes after this, so an "o=" still counts.
    pen.outline = paintWord == "ink" ? 0 : pen.outline;
    pen.adjust(arguments, label, book_.palette());
    // Letters are thickened by a stroke of their own colour. At size 40 that is 2 wide, and an
    // outline of 5 makes it 12, which reaches 5 further on each side. The baseline then lies 14.8
    // below the origin, to centre the text on it.
    const auto addLetters = [&](const std::string& paint, double growth) {
        body_ += fmt::format(
            R"(<text y="{0}" font-family="Comfortaa" font-weight="bold" font-size="{1}" text-anchor="middle" )"
            R"(fill="{2}" stroke="{2}" stroke-width="{3}" stroke-linejoin="round">{4}</text>)",
            size * BASELINE_BELOW_MIDDLE, size, paint, size / 20 + 2 * growth, text);
    };
    if (pen.outline > 0) {
        addLetters(hexColour(resolve("ink", label, pen).average()), pen.outline);
    }
    addLetters(paintReference(resolve(paintWord, label, pen)), 0);
}

// A width of 0 draws nothing, which is how callers ask for no outline.
void Drawing::addStroke(const std::string& outline, const std::string& paint, double width, const std::string& extra) {
    if (width > 0) {
        body_ += fmt::format(
            R"(<path d="{}" fill="none" stroke="{}" stroke-width="{}" stroke-linejoin="round" stroke-linecap="round"{}/>)",
            outline, paint, width, extra);
    }
}

/// Points what hand-written markup refers to at a shared definition, or else at a paint of the palette.
std::string Drawing::linkReferences(std::string markup, const Statement& user, const Pen& pen) {
    if (++pictureDepth_ > MAX_PICTURE_DEPTH) {
        fail(user.place, "'{}' contains itself", user.word(0));
    }
    for (const std::string_view opening : {"url(#", "href=\"#"}) {
        for (size_t at = markup.find(opening); at != std::string::npos; at = markup.find(opening, at)) {
            at += opening.size();
            const std::string id = markup.substr(at, markup.find_first_of(")\"", at) - at);
            // The markup defines this id itself, so the reference already has its target.
            if (markup.find(idAttribute(id)) != std::string::npos) {
                continue;
            }
            const std::string* shared = book_.findDefinition(id, user);
            // Inner references are linked before define() takes the fingerprint, so a colour
            // replaced deep inside also changes the id of the definition around it.
            const std::string definition =
                shared ? linkReferences(*shared, user, pen) : gradientMarkup(id, resolve(id, user, pen));
            markup.replace(at, id.size(), define(id, definition));
        }
    }
    --pictureDepth_;
    return markup;
}

/// Recolouring makes several definitions of one name, so each goes under an id that its contents decide.
std::string Drawing::define(const std::string& id, std::string definition) {
    // The fingerprint is taken while the definition still bears its old id, which must be present
    // as an attribute for the replacement below. The letter in front keeps the id from starting
    // with a digit, which XML forbids.
    const std::string uniqueId = "d" + fingerprint(definition);
    if (definedIds_.insert(uniqueId).second) {
        definitions_ +=
            definition.replace(definition.find(idAttribute(id)), idAttribute(id).size(), idAttribute(uniqueId));
    }
    return uniqueId;
}

std::string Drawing::paintReference(const Paint& paint) {
    if (paint.blend == Paint::Blend::Solid) {
        return hexColour(paint.from);
    }
    // "paint" is only a temporary id, which define() exchanges for the unique one.
    return fmt::format("url(#{})", define("paint", gradientMarkup("paint", paint)));
}

Paint Drawing::resolve(std::string_view word, const Statement& user, const Pen& pen) const {
    return book_.palette().resolve(word, user, pen.recolouring);
}

} // namespace rollgrave::packer
