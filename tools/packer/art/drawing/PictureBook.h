#pragma once

#include "packer/art/drawing/Palette.h"

namespace rollgrave::packer {

/// A picture declared by name: either a "pic" statement or a group of an SVG file.
struct Picture {
    Statement declaration;
    std::string markup; ///< Only for a picture from an SVG file.
};

/// Everything that a drawing can refer to by name.
class PictureBook {
public:
    void declare(const Statement& pic);

    /// Each element with an id directly under the root is a picture; the definitions are shared among all files.
    void addSvgFile(const std::string& file, std::string_view text);

    /// The picture that a statement's keyword names, or null.
    const Picture* find(const Statement& user) const;
    /// The markup of the SVG element with this id, or null.
    const std::string* findDefinition(const std::string& id, const Statement& user) const;

    const Names<Picture>& all() const { return pictures_; }
    Palette& palette() { return palette_; }
    const Palette& palette() const { return palette_; }

private:
    Palette palette_;
    Names<Picture> pictures_;
    Names<std::string> definitions_;
};

} // namespace rollgrave::packer
