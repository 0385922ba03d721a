/*
 * Resolves each argument of the preview tool to exhibits, in the order given. An argument is first
 * matched against the names of packed symbols, armatures and images, or as an armature with a
 * label. One that matches nothing gets an exhibit without frames, whose caption is the argument
 * itself. When all arguments are through, these empty exhibits are packed together as lines of
 * art, loaded and filled in. The packed art has to be in the resources beforehand, because the
 * frames are built from there.
 */
#include "preview/Exhibits.h"

#include "engine/display/Image.h"
#include "engine/display/text/TextField.h"
#include "engine/runtime/Runtime.h"
#include "host/headless/TemporaryFolder.h"
#include "packer/art/output/BundleWriter.h"
#include "preview/PackedArt.h"
#include "toolkit/Lookups.h"

#include <fnmatch.h>

namespace rollgrave::preview {
namespace {

// fnmatch gives 0 for a match. Without flags, "*" also matches across slashes, and a pattern
// without wildcards matches only the exact name.
bool matchesPattern(const std::string& name, const std::string& pattern) {
    return fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

/// Walks a built clip and its description side by side.
void showSampleTexts(DisplayObject& node, const Value& item) {
    if (auto* text = dynamic_cast<TextField*>(&node)) {
        // Without a sample, the field shows its own name, or its parent's if it is merely called
        // "text".
        text->setText(item["sample"].textOr(node.name() == "text" ? node.parent()->name() : node.name()));
        return;
    }
    // An item that places another symbol by path does not describe that symbol's children; they
    // stand in the symbol's own clip data.
    const Value* stored =
        item["type"] == "symbol" && item.has("path") ? toolkit::clipData(item["path"].toText()) : &item;
    if (const auto* container = dynamic_cast<Container*>(&node)) {
        for (int i = 0; i < container->numChildren(); ++i) {
            // Child and item are paired by index, so the built clip must hold its children in the
            // order of the items in its first frame.
            showSampleTexts(*container->getChildAt(i), (*stored)["frames"][0]["items"][i]);
        }
    }
}

DisplayObjectPtr symbolWithSamples(const std::string& name) {
    DisplayObjectPtr symbol = toolkit::makeDisplayObject(name);
    showSampleTexts(*symbol, *toolkit::clipData(name));
    return symbol;
}

DisplayObjectPtr armatureAt(const std::string& name, const std::string& label, double seconds) {
    const toolkit::ClipAnimPtr clip = toolkit::makeAnimNoCache(name, 1, label);
    clip->stopAnimation();
    // Tick by tick, so that nested armatures start when they would in the game.
    for (double left = seconds; left > 0; left -= Runtime::TICK_SECONDS) {
        // The last step is only what remains: with a tick of 0.04, a time of 0.1 goes as 0.04,
        // 0.04 and 0.02. A time of 0 takes no step.
        clip->getArmature().advanceTime(std::min(left, Runtime::TICK_SECONDS));
    }
    return clip;
}

} // namespace

std::vector<Exhibit> Exhibits::collect(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        const size_t before = exhibits_.size();
        addMatches(argument);
        if (exhibits_.size() == before) {
            // Keeps the argument's place in the order; the missing frames mark it for
            // drawSketches.
            exhibits_.push_back({argument, {}});
        }
    }
    drawSketches();
    // Leaves the member empty, so that another call starts afresh.
    return std::exchange(exhibits_, {});
}

// One argument may add many exhibits. The whole argument is tried as a name first; only then does
// "hero:walk*" mean the labels "walk*" of the armature "hero". If no label matches, nothing is
// added, and collect takes the argument for a line of art.
void Exhibits::addMatches(const std::string& argument) {
    const size_t colon = argument.find(':');
    for (const packer::Bundle& bundle : library_.bundles()) {
        for (const packer::Statement& member : bundle.members) {
            const std::string name = member.word(0);
            if (matchesPattern(name, argument)) {
                exhibits_.push_back(
                    {name, {bundle.isSkeletal() ? armatureAt(name, "cur", 0) : symbolWithSamples(name)}});
            } else if (bundle.isSkeletal() && colon != std::string::npos &&
                       matchesPattern(name, argument.substr(0, colon))) {
                addStrips(name, argument.substr(colon + 1));
            }
        }
    }
    for (const packer::Statement& image : library_.images()) {
        if (const std::string file = image.word(0); matchesPattern(file, argument)) {
            exhibits_.push_back(
                {file, {create<Image>(Texture::fromFile(readPackedFile(folders_.output + "/" + file)))}});
        }
    }
}

void Exhibits::addStrips(const std::string& armature, const std::string& labelPattern) {
    for (const AnimationData& animation : toolkit::animData(armature)->animations) {
        if (!matchesPattern(animation.name, labelPattern)) {
            continue;
        }
        Exhibit& strip = exhibits_.emplace_back(Exhibit{armature + ":" + animation.name, {}});
        // The last frame of a loop would only repeat the first.
        const int steps =
            std::max(1, animation.playTimes == AnimationController::FOREVER ? stripLength_ : stripLength_ - 1);
        // With seven frames, a one-shot animation of 1.2 seconds has 6 steps and is shown at 0,
        // 0.2 and so on up to its end at 1.2. A loop of 1.4 seconds has 7 steps and stops at 1.2
        // as well. The lower limit of 1 avoids a division by zero for a strip of one frame.
        for (int frame = 0; frame < stripLength_; ++frame) {
            strip.frames.push_back(armatureAt(armature, animation.name, animation.duration * frame / steps));
        }
    }
}

/// Packs the exhibits that are still without frames as symbols of a throw-away pack; their captions are lines of art.
void Exhibits::drawSketches() {
    // The address makes the name unique and lets the last loop find the symbol again, so exhibits_
    // must not grow or move in between.
    const auto symbolOf = [](const Exhibit& exhibit) { return fmt::format("sketch_{}", fmt::ptr(&exhibit)); };
    std::string symbols;
    for (const Exhibit& exhibit : exhibits_) {
        symbols += exhibit.frames.empty() ? fmt::format("symbol {} > {}\n", symbolOf(exhibit), exhibit.caption) : "";
    }
    if (symbols.empty()) {
        return;
    }
    // Has to stay until loadBundle has read the files written into it.
    const host::TemporaryFolder scratch;
    // Content comes from the real folder but the results go to the scratch one, so the art packed
    // earlier is not overwritten.
    packer::Job job({folders_.content, scratch.path(), scratch.path()}, "");
    const packer::ArtLibrary library(
        job, packer::readOutline("arguments", "pack sketches sketches 4096x4096\ninto sketches\n" + symbols));
    packer::writeBundle(library.bundles().back(), library, job);
    // The symbols can be built only after their pack is loaded, hence the second loop over the
    // exhibits.
    loadBundle(library.bundles().back(), scratch.path());
    for (Exhibit& exhibit : exhibits_) {
        if (exhibit.frames.empty()) {
            exhibit.frames.push_back(symbolWithSamples(symbolOf(exhibit)));
        }
    }
}

} // namespace rollgrave::preview
