/*
 * Turns the command line into one of three jobs: drawing or checking the gallery, letting bots
 * survey the levels, or playing a script. The parser fills the option structs declared in main,
 * and the callback given to host::runProgram reads them and starts the job. Rules about which
 * options go together are declared on the parser, so the callback only has to look at which job
 * was named.
 */
#include "playtest/Script.h"
#include "playtest/bot/Survey.h"
#include "playtest/gallery/Gallery.h"

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

using namespace rollgrave;
using namespace rollgrave::playtest;

namespace {

// The file is opened before the session is built, so a wrong path fails before the game starts.
// For "-" the stream stays unopened and the commands come from standard input.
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
    // Reached only when the script ran to its end, as an exception from run skips it.
    session.exit();
}

} // namespace

int main(int argc, char** argv) {
    // CLI11 keeps references to these variables and writes into them while it parses, so they have
    // to live as long as commandLine.
    Session::Options options;
    std::string scriptPath;
    Gallery::Request pictures;
    SurveyPlan surveyPlan;

    CLI::App commandLine("Plays Rollgrave by script on a virtual clock; docs/playtest.md lists the commands.",
                         "playtest");
    // The exclusions of --storage further down look that option up by name at once, and CLI11
    // throws if it is not registered yet, so the host's options come first.
    options.host.addTo(commandLine);
    commandLine.add_option("--seed", options.seed, "The seed of everything random")->type_name("N");
    commandLine.add_option("--clock", options.unixSeconds, "The time at the start")->type_name("UNIX_SECONDS");
    commandLine.add_flag("--quiet", options.quiet, "Keep the game's log off standard error");
    // Each --expect takes exactly one text and is repeated for more. Otherwise, in "--expect
    // offline run.txt", the option could swallow the script's path too.
    commandLine
        .add_option("--expect", options.expectedProblems,
                    "A part of a warning or error that the run provokes on purpose, such as the failed requests of "
                    "--offline; any other ends it as a failure")
        ->type_name("TEXT")
        ->allow_extra_args(false);
    auto* script =
        commandLine.add_option("script", scriptPath, "A file with one command a line, or - for standard input");
    auto* gallery =
        commandLine.add_option("--gallery", pictures.folder, "Draw every screen and window into this folder")
            ->type_name("DIR")
            ->excludes(script)
            ->excludes("--storage");
    // Not tied to --gallery, so the filter can be given with --check-texts as well.
    commandLine.add_option("--only", pictures.filter, "Only the pictures whose name contains this");
    commandLine.add_option("--scale", pictures.scale, "Of the gallery's pictures")
        ->needs(gallery)
        ->check(CLI::Range(0.1, 2.0));
    commandLine.add_flag("--turned", pictures.turned, "Turn the device before each picture")->needs(gallery);
    auto* texts = commandLine.add_flag("--check-texts", pictures.checkTexts,
                                       "Instead of pictures, check that no text of a window leaves its box or the "
                                       "screen, upright and turned");
    commandLine
        .add_option("--write-text-boxes", pictures.textBoxesFile,
                    "Write where the windows draw each text into this file, for the language update's check, rather "
                    "than compare them with those packed")
        ->type_name("FILE")
        ->needs(texts);
    auto* surveys = commandLine.add_flag("--survey")
                        ->description("Let bots play the levels, and print how hard each is")
                        ->excludes(script)
                        ->excludes(gallery)
                        ->excludes("--storage");
    // The delimiter splits "7,20-30" into "7" and "20-30"; the range is still unexpanded at this
    // point.
    commandLine.add_option("--levels", surveyPlan.levels, "Only these, such as 7,20-30")
        ->delimiter(',')
        ->needs(surveys);
    commandLine.add_option("--blind", surveyPlan.blindPlays, "Plays with random shots")->needs(surveys);
    commandLine.add_option("--casual", surveyPlan.casualPlays, "Plays by the casual bot")->needs(surveys);
    commandLine.add_option("--expert", surveyPlan.expertTries, "Tries that the expert has")->needs(surveys);

    return host::runProgram(commandLine, argc, argv, [&] {
        // An option tests true when it was given on the command line. --check-texts needs no
        // --gallery, so either one leads to the gallery code.
        if (*gallery || *texts) {
            // Overrides the command line: the gallery and the survey run quiet even without
            // --quiet.
            options.quiet = true;
            Gallery().draw(options, pictures);
        } else if (*surveys) {
            options.quiet = true;
            survey(options, surveyPlan, std::cout);
        } else if (*script) {
            runScript(options, scriptPath);
        } else {
            // The parser requires none of the three jobs, so a command line that names none ends
            // here.
            throw Failure("name a script, - for standard input, --gallery DIR or --survey");
        }
    });
}
