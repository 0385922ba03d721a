#pragma once

#include "engine/display/DisplayObject.h"
#include "packer/art/ArtLibrary.h"

namespace rollgrave::preview {

/// One thing on a contact sheet: a single picture, or the frames of a strip.
struct Exhibit {
    std::string caption;
    std::vector<DisplayObjectPtr> frames;
};

/// Builds what the arguments of the preview tool ask for, from art that is loaded already.
class Exhibits {
public:
    Exhibits(const packer::ArtLibrary& library, packer::Folders folders, int stripLength)
        : library_(library), folders_(std::move(folders)), stripLength_(stripLength) {}

    /// Throws `packer::SourceError` for an argument that matches nothing and is no line of art either.
    std::vector<Exhibit> collect(const std::vector<std::string>& arguments);

private:
    void addMatches(const std::string& argument);
    void addStrips(const std::string& armature, const std::string& labelPattern);
    void drawSketches();

    const packer::ArtLibrary& library_;
    packer::Folders folders_;
    int stripLength_;
    std::vector<Exhibit> exhibits_;
};

} // namespace rollgrave::preview
