#pragma once

#include "packer/art/drawing/PictureBook.h"
#include "packer/art/language/Arguments.h"

#include <set>

namespace rollgrave::packer {

/// What shapes inherit from the groups around them.
struct Pen {
    double outline = 5;
    Recolouring recolouring;

    /// Takes "o=" and every "colour=other" among the options that are left.
    void adjust(Arguments& arguments, const Statement& statement, const Palette& palette);
};

/// Turns shapes, groups and named pictures into SVG markup. Equal statements give equal markup.
class Drawing {
public:
    explicit Drawing(const PictureBook& book) : book_(book) {}

    void add(const Statement& statement, const Pen& pen);
    void add(const Picture& picture, const Pen& pen);

    /// The contents of an <svg> element.
    std::string markup() const { return "<defs>" + definitions_ + "</defs>" + body_; }

private:
    void addChildren(const Statement& statement, const Pen& pen);
    void addShape(const Statement& shape, Arguments& arguments, Pen pen);
    void addShading(const std::string& outline, double depth);
    void addLabel(const Statement& label, Arguments& arguments, Pen pen);
    void addStroke(const std::string& outline, const std::string& paint, double width, const std::string& extra = "");
    std::string linkReferences(std::string markup, const Statement& user, const Pen& pen);
    std::string define(const std::string& id, std::string definition);

    std::string paintReference(const Paint& paint);
    Paint resolve(std::string_view word, const Statement& user, const Pen& pen) const;

    const PictureBook& book_;
    std::string definitions_;
    std::string body_;
    std::set<std::string> definedIds_;
    int clipCount_ = 0;
    int pictureDepth_ = 0;
};

} // namespace rollgrave::packer
