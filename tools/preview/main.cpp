/*
 * Packs the art, loads it into a headless run, lays the requested subjects out on a contact sheet
 * and saves a screenshot of it as a PNG. Each stage depends on the one before, so errors in
 * packing end the run before anything is loaded. Problems from packing, from the run and from
 * exceptions come together in one list, which is printed and decides the exit code.
 */
#include "engine/display/Display.h"
#include "host/Paths.h"
#include "host/headless/HeadlessHost.h"
#include "host/render/SdlPictureCodec.h"
#include "packer/Steps.h"
#include "packer/core/Packer.h"
#include "preview/ContactSheet.h"
#include "preview/PackedArt.h"

#include <CLI/CLI.hpp>

namespace {

using namespace rollgrave;

/// Long enough for emitters to fill with particles.
constexpr double WARM_UP_SECONDS = 0.6;

struct Options {
    std::vector<std::string> subjects;
    std::string output = "preview.png";
    int frames = 7;
    int cell = 1000;
};

/// Gives what went wrong.
std::vector<std::string> drawSheet(const Options& options) {
    const packer::Folders folders{CONTENT_DIR, host::executableFolder() + "/swf", {}};
    if (auto report = packer::pack(packer::allSteps(), {folders.content, folders.output, PACKER_SOURCE_DIR});
        !report.errors.empty()) {
        return report.errors;
    }
    packer::Job job(folders, "");
    const packer::ArtLibrary library(job);

    // Declared before the runtime that is built on it, so it is also destroyed after it.
    host::HeadlessHost host;
    Runtime run(host);
    preview::loadPackedArt(library, folders.output);
    const auto sheet = Display::current().stage().addChild(create<preview::ContactSheet>(options.cell));
    // collect returns its vector by value and the loop keeps that alive; the temporary Exhibits
    // object is not needed by then.
    for (const preview::Exhibit& exhibit :
         preview::Exhibits(library, folders, options.frames).collect(options.subjects)) {
        sheet->add(exhibit);
    }
    // Only now is the sheet's size final. It is made of whole numbers, as tiles are rounded down
    // and gaps and captions are whole, so the casts lose nothing.
    Display::current().resize(static_cast<int>(sheet->size().x), static_cast<int>(sheet->size().y));
    host.run(WARM_UP_SECONDS);
    host::savePng(host.screenshot(), options.output);
    // The picture is already written here, so a run with problems can leave a PNG and still count
    // as failed.
    return host.takeProblems();
}

} // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App app("Draws the game's art to a PNG, packing what has changed first.");
    app.add_option("subjects", options.subjects,
                   "symbols, armatures, armature:label, image files (all may hold *), or lines of art")
        ->required();
    app.add_option("-o,--output", options.output, "the file to write")->capture_default_str();
    app.add_option("--frames", options.frames, "frames in a strip")->check(CLI::Range(1, 14))->capture_default_str();
    app.add_option("--cell", options.cell, "the largest cell, in pixels")
        ->check(CLI::Range(32, 4000))
        ->capture_default_str();
    // The macro returns from main on bad arguments and on --help, before anything is packed.
    CLI11_PARSE(app, argc, argv);

    std::vector<std::string> problems;
    try {
        problems = drawSheet(options);
    } catch (const std::exception& error) {
        // An exception joins the list like any other problem, so it is printed and fails the run
        // in the same way.
        problems.emplace_back(error.what());
    }
    for (const std::string& problem : problems) {
        fmt::print(stderr, "error: {}\n", problem);
    }
    return problems.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}
