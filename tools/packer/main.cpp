/*
 * Packs a content folder into an output folder from the command line. Wrong arguments, reported
 * errors and standard exceptions go to stderr and end in a failing exit code, which a build can
 * stop on.
 */
#include "packer/Steps.h"
#include "packer/core/Packer.h"

#include <cstdlib>

int main(int argc, char** argv) {
    using namespace rollgrave::packer;
    if (argc != 3) {
        fmt::print(stderr, "usage: packer CONTENT_DIR OUT_DIR\n");
        return EXIT_FAILURE;
    }
    try {
        const PackReport report = pack(allSteps(), {argv[1], argv[2], PACKER_SOURCE_DIR});
        for (const std::string& error : report.errors) {
            fmt::print(stderr, "error: {}\n", error);
        }
        return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
