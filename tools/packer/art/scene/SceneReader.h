#pragma once

#include "packer/art/ArtLibrary.h"
#include "packer/art/drawing/Drawing.h"
#include "packer/art/pixels/Atlas.h"
#include "packer/art/scene/SceneNode.h"

#include <span>

namespace rollgrave::packer {

/// Reads the body of a symbol or armature into a tree, checks its references, and adds its pictures to an atlas.
class SceneReader {
public:
    SceneReader(const ArtLibrary& library, Atlas& atlas) : library_(library), atlas_(atlas) {}

    SceneNode read(const Statement& declaration);

private:
    struct Inherited {
        Pen pen;
        double density; ///< Pixels per unit for pictures at this point of the tree.
    };

    SceneNode readNode(const Statement& statement, Arguments arguments, Inherited inherited, bool isGroup);
    void readChildren(const Statement& statement, const Inherited& inherited, SceneNode& parent);
    SceneNode readShapes(std::span<const Statement> shapes, const Inherited& inherited);
    PictureContent readPicture(const Statement& use, Arguments& arguments, Inherited inherited);
    TextContent readText(const Statement& use, Arguments& arguments, const Pen& pen) const;
    ArmatureContent readArmature(const Statement& use) const;

    const ArtLibrary& library_;
    Atlas& atlas_;
};

/// The box that "WxH" or "box=x,y,w,h" gives a picture, if any.
std::optional<Rect> readBox(const Statement& statement, Arguments& arguments);

} // namespace rollgrave::packer
