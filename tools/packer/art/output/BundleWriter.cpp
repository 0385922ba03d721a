/*
 * Turns one bundle into its output files. writeBundle() makes the atlas and reads every member
 * into a scene, with the reader sharing that atlas, then hands both to the writer for a pack or
 * for a skeletal set. Each of these builds the atlas image first, then lists its regions, and last
 * describes the scenes. The scenes stay in the order of the bundle's members, since the writers
 * pair the two by index.
 */
#include "packer/art/output/BundleWriter.h"

#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "packer/art/output/FontWriter.h"
#include "packer/art/output/SkeletonWriter.h"
#include "packer/art/output/SymbolWriter.h"
#include "packer/art/scene/SceneReader.h"

namespace rollgrave::packer {
namespace {

// Goes through JSON text because the document is an nlohmann value, while encodeAmf3() takes what
// the engine's own parseJson() returns.
void writeAmf(Job& job, const std::string& file, const Document& document) {
    job.write(file, encodeAmf3(parseJson(document.dump())));
}

void writePack(const Bundle& pack, const std::vector<SceneNode>& scenes, Atlas& atlas, Job& job) {
    const std::string stem = pack.stem();
    job.write(stem + "_0.png", atlas.build(job));

    // The description refers to the image by the pack's name, whereas the files are written under
    // its stem, so the two must go on ending in the same "_0.png".
    std::string xml = fmt::format("<atlas image=\"{}_0.png\">\n", pack.name);
    for (const Atlas::Entry& entry : atlas.entries()) {
        xml += fmt::format(R"(<region name="{}" x="{}" y="{}" width="{}" height="{}"/>)"
                           "\n",
                           entry.name, entry.place.x, entry.place.y, entry.place.width, entry.place.height);
    }
    job.write(stem + "_0.xml", xml + "</atlas>\n");

    SymbolWriter symbols(atlas);
    for (size_t i = 0; i < scenes.size(); ++i) {
        symbols.add(pack.members[i].word(0), scenes[i]);
    }
    writeAmf(job, stem + "_symbols", symbols.descriptions());
}

void writeSkeletalSet(const Bundle& set, const std::vector<SceneNode>& scenes, Atlas& atlas, const ArtLibrary& library,
                      Job& job) {
    // The pages of the set's fonts must be in the atlas before it is built below. Fonts that name
    // no set or another one are passed over.
    for (const Statement& font : library.fonts()) {
        if (Arguments(font).option("set") == set.name) {
            writeFont(font, job, atlas);
        }
    }
    const std::string stem = set.stem();
    job.write(stem + "_tex.png", atlas.build(job));

    Document regions = Document::array();
    for (const Atlas::Entry& entry : atlas.entries()) {
        regions.push_back({{"name", entry.name},
                           {"x", entry.place.x},
                           {"y", entry.place.y},
                           {"width", entry.place.width},
                           {"height", entry.place.height}});
    }
    // A braced list of pairs that each begin with a string becomes a JSON object, and ordered_json
    // keeps its keys in the order written here.
    const Document description = {{"name", set.name},
                                  {"image", set.name + "_tex.png"},
                                  {"width", atlas.width()},
                                  {"height", atlas.height()},
                                  {"regions", regions}};
    job.write(stem + "_tex.json", description.dump());

    Document armatures = Document::array();
    for (size_t i = 0; i < scenes.size(); ++i) {
        armatures.push_back(describeArmature(set.members[i], scenes[i], atlas, library));
    }
    writeAmf(job, stem + "_ske.amf", {{"name", set.name}, {"armatures", armatures}});
}

} // namespace

void writeBundle(const Bundle& bundle, const ArtLibrary& library, Job& job) {
    Arguments arguments(bundle.declaration, 2);
    // Both sides are cut to whole numbers when the atlas is made.
    const Point limit = arguments.require(arguments.size(), "the largest size of its texture");
    arguments.finish();
    Atlas atlas(bundle.declaration.place, bundle.name, static_cast<int>(limit.x), static_cast<int>(limit.y));

    // All members are read before either writer runs, because the writers start by building the
    // atlas.
    SceneReader reader(library, atlas);
    std::vector<SceneNode> scenes;
    for (const Statement& member : bundle.members) {
        scenes.push_back(reader.read(member));
    }
    if (bundle.isSkeletal()) {
        writeSkeletalSet(bundle, scenes, atlas, library, job);
    } else {
        writePack(bundle, scenes, atlas, job);
    }
}

} // namespace rollgrave::packer
