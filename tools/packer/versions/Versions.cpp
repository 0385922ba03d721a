/*
 * Checks the list of file versions and writes it as one JSON object, with its entries in the order
 * of the source. A bad version stops the step at its line, while files without a version are
 * gathered and named together.
 */
#include "packer/versions/Versions.h"

#include "core/data/FileLoader.h"

#include <algorithm>
#include <cmath>
#include <fmt/ranges.h>

namespace rollgrave::packer {

void planVersions(Plan& plan) {
    plan.add("files_version", [](Job& job) {
        std::vector<std::string> members;
        std::vector<std::string> files;
        for (const Line& line : job.outline("versions.txt")) {
            const double version = line.number(1);
            // Comparing with the floor refuses fractions: 2.5 is not 2. The check also makes the
            // rounding format below exact, so 3 is written as 3, without a decimal point.
            if (version < 1 || version != std::floor(version)) {
                fail(line.place, "a version is a whole number from 1 up");
            }
            files.push_back(unquote(line.word(0)));
            members.push_back(fmt::format("\"{}\": {:.0f}", files.back(), version));
        }
        std::vector<std::string> missing;
        std::ranges::copy_if(core::FileLoader::getAllNeedFiles(), std::back_inserter(missing),
                             [&](const std::string& file) { return std::ranges::count(files, file) == 0; });
        if (!missing.empty()) {
            fail({"versions.txt", 0}, "no version for {}, which the game loads", fmt::join(missing, ", "));
        }
        job.write("files_version.json", fmt::format("{{{}}}\n", fmt::join(members, ", ")));
    });
}

} // namespace rollgrave::packer
