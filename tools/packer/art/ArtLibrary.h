#pragma once

#include "packer/art/drawing/PictureBook.h"
#include "packer/core/Job.h"

namespace rollgrave::packer {

/// A graphics pack or a skeletal set, with the symbols or armatures that go into it.
struct Bundle {
    Statement declaration;
    std::string name;
    std::string folder;
    std::vector<Statement> members;

    /// The start of its files' paths.
    std::string stem() const { return folder + "/" + name; }
    bool isSkeletal() const { return declaration.keyword == "set"; }
};

/// Everything that the files below "art/" declare.
class ArtLibrary {
public:
    /// `extraFile` is read after the others, as if it were one of them.
    explicit ArtLibrary(Job& job, std::vector<Line> extraFile = {});

    const PictureBook& pictures() const { return pictures_; }
    const std::vector<Bundle>& bundles() const { return bundles_; }
    const std::vector<Statement>& images() const { return images_; }
    const std::vector<Statement>& fonts() const { return fonts_; }

    bool hasFont(const std::string& name) const;
    const Statement* findSymbol(const std::string& name) const { return findMember("symbol", name); }

    /// Fails at `place` unless the armature exists and, when one is given, has the label.
    void requireArmature(const Place& place, const std::string& name, const std::string& label) const;

private:
    struct MemberIndex {
        size_t bundle;
        size_t member;
    };

    void declare(Statement statement);
    void addMember(Statement statement);
    const Statement* findMember(const std::string& keyword, const std::string& name) const;
    void refuseCycles(const Statement& statement, std::vector<const Statement*>& path) const;

    PictureBook pictures_;
    std::vector<Bundle> bundles_;
    std::vector<Statement> images_;
    std::vector<Statement> fonts_;
    std::map<std::pair<std::string, std::string>, MemberIndex> members_; ///< By keyword and name.
    std::map<std::pair<std::string, bool>, size_t> destinations_;        ///< By file and whether skeletal.
};

} // namespace rollgrave::packer
