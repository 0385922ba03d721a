#pragma once

#include "packer/art/output/Document.h"
#include "packer/art/scene/SceneGeometry.h"

namespace rollgrave::packer {

/// Turns scenes into the stored descriptions that the game builds its clips from.
class SymbolWriter {
public:
    explicit SymbolWriter(const Atlas& atlas) : atlas_(atlas) {}

    void add(const std::string& name, const SceneNode& scene);

    const Document& descriptions() const { return descriptions_; }

private:
    Document describeContainer(const SceneNode& group, const Matrix& transform);
    void addItems(const SceneNode& node, const Matrix& parent, double parentAlpha, Document& items);
    Document describeLeaf(const SceneNode& leaf, const Matrix& transform);
    Document describePicture(const PictureContent& picture, const Matrix& transform);

    /// Only an item that refers to a stored description takes a name and an alpha, so every inner clip is stored.
    Document reference(Document description, const Matrix& transform);

    const Atlas& atlas_;
    Document descriptions_ = Document::array();
    std::set<std::string> storedParts_;
};

} // namespace rollgrave::packer
