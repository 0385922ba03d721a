#include "packer/versions/Versions.h"

#include <cmath>
#include <fmt/ranges.h>

namespace rollgrave::packer {

void planVersions(Plan& plan) {
    plan.add("files_version", [](Job& job) {
        std::vector<std::string> members;
        for (const Line& line : job.outline("versions.txt")) {
            const double version = line.number(1);
            if (version < 1 || version != std::floor(version)) {
                fail(line.place, "a version is a whole number from 1 up");
            }
            members.push_back(fmt::format("\"{}\": {:.0f}", unquote(line.word(0)), version));
        }
        job.write("files_version.json", fmt::format("{{{}}}\n", fmt::join(members, ", ")));
    });
}

} // namespace rollgrave::packer
