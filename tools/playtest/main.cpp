#include "playtest/Script.h"
#include "playtest/gallery/Gallery.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

using namespace rollgrave;
using namespace rollgrave::playtest;

namespace {

void runScript(const Session::Options& options, const std::string& path) {
    std::ifstream file;
    if (path != "-") {
        file.open(path);
        if (!file) {
            throw Failure("cannot read " + path);
        }
    }
    Session session(options);
    Script().run(session, path == "-" ? std::cin : file, path);
    session.exit();
}

} // namespace

int main(int argc, char** argv) {
    Session::Options options;
    std::string scriptPath;
    std::string galleryFolder;
    std::string galleryFilter;
    double galleryScale = 0.5;

    CLI::App commandLine("Plays Rollgrave by script on a virtual clock; docs/playtest.md lists the commands.",
                         "playtest");
    options.host.addTo(commandLine);
    commandLine.add_option("--seed", options.seed, "The seed of everything random")->type_name("N");
    commandLine.add_option("--clock", options.unixSeconds, "The time at the start")->type_name("UNIX_SECONDS");
    commandLine.add_flag("--quiet", options.quiet, "Keep the game's log off standard error");
    auto* script =
        commandLine.add_option("script", scriptPath, "A file with one command a line, or - for standard input");
    auto* gallery = commandLine.add_option("--gallery", galleryFolder, "Draw every screen and window into this folder")
                        ->type_name("DIR")
                        ->excludes(script)
                        ->excludes("--storage");
    commandLine.add_option("--only", galleryFilter, "Only the pictures whose name contains this")->needs(gallery);
    commandLine.add_option("--scale", galleryScale, "Of the gallery's pictures")
        ->needs(gallery)
        ->check(CLI::Range(0.1, 2.0));

    return host::runProgram(commandLine, argc, argv, [&] {
        if (*gallery) {
            options.quiet = true;
            Gallery().draw(options, galleryFolder, galleryFilter, galleryScale);
        } else if (*script) {
            runScript(options, scriptPath);
        } else {
            throw Failure("name a script, - for standard input, or --gallery DIR");
        }
    });
}
