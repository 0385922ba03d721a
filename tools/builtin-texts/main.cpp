#include "packer/core/Files.h"
#include "packer/texts/BuiltInSource.h"

#include <cstdlib>

/// Checks every text of the content, as the packer will, so that one run names every fault; then bakes the texts that
/// show before any language table has loaded into a C++ source of the core. The source is rewritten only when it
/// changes, so that editing another text compiles nothing.
int main(int argc, char** argv) {
    using namespace rollgrave::packer;
    if (argc != 3) {
        fmt::print(stderr, "usage: builtin_texts CONTENT_DIR OUT_FILE\n");
        return EXIT_FAILURE;
    }
    const std::string content = argv[1];
    const std::string output = argv[2];
    try {
        TextsByKey texts;
        SourceFaults faults;
        for (const std::string& name : listFiles(content + "/texts", ".texts")) {
            const std::string file = "texts/" + name;
            faults.collect([&] { readTexts(readLines(file, readFile(content + "/" + file).value_or("")), texts); });
        }
        faults.raise();
        const std::string source = writeBuiltInTexts("texts/built_in.texts", texts);
        if (readFile(output) != source) {
            writeFile(output, source);
        }
        return EXIT_SUCCESS;
    } catch (const SourceError& error) {
        for (const std::string& fault : error.faults()) {
            fmt::print(stderr, "error: {}\n", fault);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "error: {}\n", error.what());
    }
    return EXIT_FAILURE;
}
