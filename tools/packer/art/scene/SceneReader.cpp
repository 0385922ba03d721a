/*
 * Builds the tree of scene nodes from the statements of a symbol or armature, and draws its shapes
 * and pictures into the atlas on the way. `readNode` chooses a reader by keyword; for a group it
 * goes through `readChildren`, which calls `readNode` again for the parts inside. The pen and the
 * density travel down by value, so a change made by a group reaches what it holds but not its
 * siblings. The readers share one `Arguments` per statement and take their options from it before
 * `readNode` finishes it.
 */
#include "packer/art/scene/SceneReader.h"

#include <cmath>

namespace rollgrave::packer {
namespace {

/// Pixels per unit on a screen 1080 wide, which shows the 1276 units of the play field.
constexpr double SCREEN_DENSITY = 0.85;
// Caps the density that comes from nested scales. A "res" in a picture's own declaration is not
// capped.
constexpr double MAX_DENSITY = 4;
constexpr const char* TEXT_FONT = "Riffic-Bold";
/// In ems.
constexpr double TEXT_OUTLINE = 0.11;

// Missing numbers repeat the given ones: "8" gives 8, 8, 8, 8 and "8,4" gives 8, 4, 8, 4, which as
// slice borders means 8 at the sides and 4 above and below.
std::array<double, 4> fourNumbers(const Place& place, const std::string& text) {
    const std::vector<std::string> parts = split(text, ',');
    if (parts.size() != 1 && parts.size() != 2 && parts.size() != 4) {
        fail(place, "'{}' should be one, two or four numbers", text);
    }
    std::array<double, 4> numbers{};
    for (size_t i = 0; i < numbers.size(); ++i) {
        numbers[i] = parseNumber(place, parts[i % parts.size()]);
    }
    return numbers;
}

// "left" gives x = 0.5, which shifts the picture right by half its width. Opposite flags together
// cancel out to 0.
Point readAnchor(Arguments& arguments) {
    return {(arguments.flag("left") - arguments.flag("right")) / 2.0,
            (arguments.flag("top") - arguments.flag("bottom")) / 2.0};
}

// Weighs red, green and blue by 3, 6 and 1, so white reaches 2550. Pure green gives 1530 and is
// light, pure red gives 765 and is not. Red is not masked, so the colour must have no bits above
// its 24.
bool isLight(std::uint32_t colour) {
    return 3 * (colour >> 16) + 6 * ((colour >> 8) & 0xFF) + (colour & 0xFF) > 1200;
}

} // namespace

// "box" wins over a size, which is then left unread. A size alone is centred: 100x40 gives the box
// -50, -20, 100, 40.
std::optional<Rect> readBox(const Statement& statement, Arguments& arguments) {
    if (const std::optional<std::string> box = arguments.option("box")) {
        const auto [x, y, width, height] = fourNumbers(statement.place, *box);
        return Rect{x, y, width, height};
    }
    const std::optional<Point> size = arguments.size();
    return size ? std::optional(Rect{-size->x / 2, -size->y / 2, size->x, size->y}) : std::nullopt;
}

SceneNode SceneReader::read(const Statement& declaration) {
    // The root is read as a group, whatever its own keyword would say.
    return readNode(declaration, Arguments(declaration, 1), {{}, SCREEN_DENSITY}, true);
}

SceneNode SceneReader::readNode(const Statement& statement, Arguments arguments, Inherited inherited, bool isGroup) {
    SceneNode node{statement.place,
                   statement.name,
                   arguments.placement(),
                   {},
                   {},
                   statement.shorthand,
                   arguments.flag("pressable"),
                   arguments.flag("add")};
    // A part that rests at scale 0 is about to be grown.
    const double scale = std::max(std::abs(node.placement.scale.x), std::abs(node.placement.scale.y));
    // A scale of 2 turns 0.85 into 1.7, and "res=0.5" brings it back to 0.85. Counting a scale of
    // 0 as 1 keeps the product from vanishing for everything below.
    inherited.density *= (scale > 0 ? scale : 1) * arguments.numberOption("res").value_or(1);
    if (isGroup) {
        // The pen must be adjusted before the children are read, since they start from this copy.
        inherited.pen.adjust(arguments, statement, library_.pictures().palette());
        readChildren(statement, inherited, node);
    } else if (!statement.children.empty()) {
        fail(statement.children.front().place, "'{}' cannot hold other parts; name it, or put both in a group",
             statement.keyword);
    } else if (statement.keyword == "text") {
        node.content = readText(statement, arguments, inherited.pen);
    } else if (statement.keyword == "anim") {
        node.content = readArmature(statement);
        // `readArmature` reads the name and label through its own `Arguments`, so the results are
        // dropped here. The calls take both out of this one before it is finished.
        arguments.option("label");
        arguments.flag(statement.word(0));
    } else if (library_.pictures().find(statement)) {
        node.content = readPicture(statement, arguments, inherited);
    } else if (library_.findSymbol(statement.keyword)) {
        node.content = SymbolContent{statement.keyword};
    } else {
        fail(statement.place, "there is no shape, picture, template or symbol '{}'", statement.keyword);
    }
    arguments.finish();
    return node;
}

void SceneReader::readChildren(const Statement& statement, const Inherited& inherited, SceneNode& parent) {
    for (auto child = statement.children.begin(); child != statement.children.end();) {
        if (child->isShape()) {
            // Adjacent shapes become one picture, while another statement between them splits the
            // run and so keeps the stacking order. Two shapes, a symbol and a shape give three
            // children.
            const auto end = std::find_if_not(child, statement.children.end(), std::mem_fn(&Statement::isShape));
            parent.children.push_back(readShapes({child, end}, inherited));
            child = end;
            continue;
        }
        if (child->keyword == "pressable") {
            parent.pressable = true;
        } else if (child->keyword != "play" || statement.keyword != "armature") {
            const SceneNode& node =
                parent.children.emplace_back(readNode(*child, Arguments(*child), inherited, child->isGroup()));
            // Lets a press on an unnamed part count for its parent. Groups have read their own
            // children by now, so the flag climbs through unnamed groups and stops at the first
            // named one.
            parent.pressable |= node.name.empty() && node.pressable;
        }
        ++child;
    }
}

// Needs at least one shape, since the node takes its place from the first.
SceneNode SceneReader::readShapes(std::span<const Statement> shapes, const Inherited& inherited) {
    Drawing drawing(library_.pictures());
    for (const Statement& shape : shapes) {
        drawing.add(shape, inherited.pen);
    }
    SceneNode node;
    node.place = shapes.front().place;
    node.content.emplace<PictureContent>().entry =
        atlas_.add({node.place, drawing.markup(), std::nullopt}, std::min(inherited.density, MAX_DENSITY), false);
    return node;
}

PictureContent SceneReader::readPicture(const Statement& use, Arguments& arguments, Inherited inherited) {
    const Palette& palette = library_.pictures().palette();
    // `readNode` comes here only after the same lookup has succeeded, so the result is not null.
    const Picture& picture = *library_.pictures().find(use);
    PictureContent content;
    content.size = arguments.size();
    content.anchor = readAnchor(arguments);
    content.tiled = arguments.flag("tile");
    content.bare = arguments.flag("bare");
    if (const std::optional<std::string> tint = arguments.option("tint")) {
        // Resolved before the pen is adjusted, so the tint sees the recolouring inherited from the
        // groups and not what this use adds.
        content.tint = palette.resolve(*tint, use, inherited.pen.recolouring).average();
    }
    inherited.pen.adjust(arguments, use, palette);

    // The declaration's options are read anew for each use. They describe the picture as drawn,
    // while the options of the use say how it is shown.
    Arguments declared(picture.declaration, 1);
    const std::optional<Rect> box = readBox(picture.declaration, declared);
    const std::optional<double> resolution = declared.numberOption("res");
    if (const std::optional<std::string> slice = declared.option("slice")) {
        content.slice = fourNumbers(picture.declaration.place, *slice);
    }
    declared.option("o");
    declared.finish();
    if (!box && (content.slice || content.tiled)) {
        fail(picture.declaration.place, "a picture needs a size to be sliced or tiled");
    }

    Drawing drawing(library_.pictures());
    drawing.add(picture, inherited.pen);
    const bool exact = content.slice || content.tiled;
    // A declared resolution wins. Otherwise sliced and tiled pictures are drawn at 1 whatever
    // their scale, and others follow the tree: a scale of 6 gives 5.1, capped to 4.
    const double density = resolution.value_or(exact ? 1 : std::min(inherited.density, MAX_DENSITY));
    content.entry = atlas_.add({picture.declaration.place, drawing.markup(), box}, density, exact);
    return content;
}

TextContent SceneReader::readText(const Statement& use, Arguments& arguments, const Pen& pen) const {
    const auto colour = [&](const std::string& word) {
        return library_.pictures().palette().resolve(word, use, pen.recolouring).from;
    };
    TextContent text;
    text.box = arguments.require(arguments.size(), "a box such as 400x80");
    text.size = arguments.require(arguments.number(), "a letter size");
    text.anchor = readAnchor(arguments);
    text.wraps = arguments.flag("wrap");
    text.font = arguments.option("font").value_or(TEXT_FONT);
    text.sample = arguments.quoted().value_or("");
    text.colour = colour(arguments.bareWord().value_or("#fff"));
    text.edgeColour = colour(arguments.option("edge").value_or("ink"));
    // An explicit "o" wins, even 0, and is in the units of the letter size rather than in ems. By
    // default a light text of size 50 gets an outline of 5.5 and a dark one none.
    text.outline = arguments.numberOption("o").value_or(isLight(text.colour) ? text.size * TEXT_OUTLINE : 0);
    if (!library_.hasFont(text.font)) {
        fail(use.place, "there is no font '{}'", text.font);
    }
    return text;
}

ArmatureContent SceneReader::readArmature(const Statement& use) const {
    const ArmatureContent content{use.word(0), Arguments(use, 1).option("label").value_or("")};
    // Checks the reference while the place of the use is at hand for the message.
    library_.requireArmature(use.place, content.name, content.label);
    return content;
}

} // namespace rollgrave::packer
