/*
 * Reads the SVG and art files of a job once, on construction, and sorts the expanded statements
 * into pictures, colours, images, fonts and bundles, which the queries then only look up. A symbol
 * or armature is stored in one bundle and indexed by keyword and name. Order matters: a bundle
 * must be declared before an "into" or a member needs it, and cycles are sought only once every
 * member is in place.
 */
#include "packer/art/ArtLibrary.h"

#include "packer/art/language/Expander.h"
#include "packer/core/Files.h"

namespace rollgrave::packer {
namespace {

constexpr const char* ART_FOLDER = "art";

/// The order in which a file's statements need the others': the setup, the kit, then the rest.
int readingRank(const std::string& file) {
    return file == "art/setup.art" ? 0 : (file.starts_with("art/kit/") ? 1 : 2);
}

} // namespace

ArtLibrary::ArtLibrary(Job& job, std::vector<Line> extraFile) {
    for (const std::string& file : job.list(ART_FOLDER, ".svg")) {
        pictures_.addSvgFile(file, job.read(file));
    }
    std::vector<std::string> files = job.list(ART_FOLDER, ".art");
    // The sort is stable, so files of equal rank keep the order in which the job listed them.
    std::ranges::stable_sort(files, {}, readingRank);
    Expander expander;
    for (const std::string& file : files) {
        expander.addFile(job.outline(file));
    }
    expander.addFile(std::move(extraFile));
    for (Statement& statement : expander.expand()) {
        declare(std::move(statement));
    }
    // A member may use one that is declared later, so this waits for the last declaration. The
    // bundles no longer grow here, which keeps the pointers in the path valid.
    for (const Bundle& bundle : bundles_) {
        for (const Statement& member : bundle.members) {
            std::vector<const Statement*> path{&member};
            refuseCycles(member, path);
        }
    }
}

bool ArtLibrary::hasFont(const std::string& name) const {
    return std::ranges::any_of(fonts_, [&](const Statement& font) { return fileStem(font.word(0)) == name; });
}

// An empty label asks only for the armature. A "play" child names its labels in one word, split at
// commas: "idle,walk" satisfies both "idle" and "walk".
void ArtLibrary::requireArmature(const Place& place, const std::string& name, const std::string& label) const {
    const Statement* armature = findMember("armature", name);
    if (!armature) {
        fail(place, "there is no armature '{}'", name);
    }
    const auto playsLabel = [&](const Statement& child) {
        return child.keyword == "play" && std::ranges::count(split(child.word(0), ','), label) > 0;
    };
    if (!label.empty() && std::ranges::none_of(armature->children, playsLabel)) {
        fail(place, "the armature '{}' has no label '{}'", name, label);
    }
}

void ArtLibrary::declare(Statement statement) {
    const std::string keyword = statement.keyword;
    if (keyword == "pic") {
        pictures_.declare(statement);
    } else if (keyword == "colour") {
        pictures_.palette().declare(statement);
    } else if (keyword == "symbol" || keyword == "armature") {
        addMember(std::move(statement));
    } else if (keyword == "image" || keyword == "font") {
        (keyword == "image" ? images_ : fonts_).push_back(std::move(statement));
    } else if (keyword == "pack" || keyword == "set") {
        bundles_.push_back({statement, statement.word(0), statement.word(1), {}});
    } else if (keyword == "into") {
        const auto bundle = std::ranges::find(bundles_, statement.word(0), &Bundle::name);
        if (bundle == bundles_.end()) {
            fail(statement.place, "there is no pack or set '{}'", statement.word(0));
        }
        // Holds for the members that this file declares from here on, until another "into" of the
        // same kind replaces it. Packs and sets have separate entries, so one file can fill both.
        destinations_[{statement.home, bundle->isSkeletal()}] = static_cast<size_t>(bundle - bundles_.begin());
    } else {
        fail(statement.place, "'{}' declares nothing", statement.isGroup() ? "this line" : keyword);
    }
}

void ArtLibrary::addMember(Statement statement) {
    if (const Statement* other = findMember(statement.keyword, statement.word(0))) {
        fail(statement.place, "'{}' is already declared at {}", statement.word(0), other->place.toString());
    }
    const bool skeletal = statement.keyword == "armature";
    const auto first = std::ranges::find(bundles_, skeletal, &Bundle::isSkeletal);
    if (first == bundles_.end()) {
        fail(statement.place, "no {} is declared to hold it", skeletal ? "set" : "pack");
    }
    // Keeps the destination that an "into" has set; without one, the file's members go to the
    // first bundle of the fitting kind.
    const size_t bundle = destinations_.try_emplace({statement.home, skeletal}, first - bundles_.begin()).first->second;
    // The size before the push is the index of the new member. Indices stay right when the vectors
    // reallocate, as pointers would not.
    members_[{statement.keyword, statement.word(0)}] = {bundle, bundles_[bundle].members.size()};
    bundles_[bundle].members.push_back(std::move(statement));
}

const Statement* ArtLibrary::findMember(const std::string& keyword, const std::string& name) const {
    const auto found = members_.find({keyword, name});
    return found == members_.end() ? nullptr : &bundles_[found->second.bundle].members[found->second.member];
}

// Walks depth first, with the chain of members being entered in `path`. If a plays b and b plays
// a, the path is a, b when a turns up again, and the walk fails there instead of recursing for
// ever.
void ArtLibrary::refuseCycles(const Statement& statement, std::vector<const Statement*>& path) const {
    for (const Statement& child : statement.children) {
        if (child.keyword == "play" || child.isShape()) {
            continue;
        }
        refuseCycles(child, path);
        const Statement* target = child.keyword == "anim"
                                      ? findMember("armature", child.word(0))
                                      : (pictures_.find(child) ? nullptr : findSymbol(child.keyword));
        // A null target is never found, as only real members are pushed.
        if (std::ranges::count(path, target) > 0) {
            fail(child.place, "'{}' contains itself", target->word(0));
        }
        if (target) {
            path.push_back(target);
            refuseCycles(*target, path);
            path.pop_back();
        }
    }
}

} // namespace rollgrave::packer
