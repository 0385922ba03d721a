// In the builds without libFuzzer, a fuzz target replays the inputs that it is given, as files or folders of files,
// and fails on the first one that takes too long or too much memory, as libFuzzer would.
//
// With "--seeds FOLDER FILE...", it writes seeds for the fuzzers instead: each AMF3 file whole, each member of it on
// its own, and each of those as JSON too, since a fuzzer mutates small inputs far faster than a whole table.

#include "engine/base/Amf3.h"
#include "engine/base/Json.h"
#include "support/FuzzRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <sys/resource.h>
#include <vector>

namespace {

/// Under the sanitizers an input takes several times as long as optimised, and libFuzzer allows 1200 seconds.
constexpr double MOST_SECONDS = 20;
/// libFuzzer's own default.
constexpr long MOST_MEGABYTES = 2048;

long peakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss / 1024;
}

std::vector<std::filesystem::path> inputsOf(const std::vector<std::string>& arguments) {
    std::vector<std::filesystem::path> inputs;
    for (const std::filesystem::path argument : arguments) {
        if (!std::filesystem::is_directory(argument)) {
            inputs.push_back(argument);
            continue;
        }
        for (const auto& entry : std::filesystem::recursive_directory_iterator(argument)) {
            if (entry.is_regular_file()) {
                inputs.push_back(entry.path());
            }
        }
    }
    std::ranges::sort(inputs);
    return inputs;
}

std::vector<std::uint8_t> contentOf(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error(path.string() + " cannot be read");
    }
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void save(const std::filesystem::path& path, std::string_view content) {
    std::ofstream file(path, std::ios::binary);
    if (!file.write(content.data(), static_cast<std::streamsize>(content.size()))) {
        throw std::runtime_error(path.string() + " cannot be written");
    }
}

void writeSeeds(const std::filesystem::path& folder, const std::vector<std::string>& files) {
    using namespace rollgrave;
    std::filesystem::create_directories(folder);
    for (const std::filesystem::path file : files) {
        const Value table = decodeAmf3(contentOf(file));
        const std::string stem = file.stem().string();
        const auto write = [&folder](const std::string& name, const Value& value) {
            save(folder / (name + ".amf"), asText(encodeAmf3(value)));
            save(folder / (name + ".json"), toJson(value));
        };
        write(stem, table);
        for (const auto& [key, member] : table) {
            write(stem + "-" + key, member);
        }
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string_view(argv[1]) == "--seeds")
        try {
            writeSeeds(argv[2], std::vector<std::string>(argv + 3, argv + argc));
            return 0;
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    const std::vector<std::filesystem::path> inputs = inputsOf(std::vector<std::string>(argv + 1, argv + argc));
    if (inputs.empty()) {
        std::fprintf(stderr, "usage: %s INPUT_OR_FOLDER...: at least one input is needed\n", argv[0]);
        return 2;
    }
    for (const std::filesystem::path& input : inputs) {
        const std::vector<std::uint8_t> bytes = contentOf(input);
        const auto start = std::chrono::steady_clock::now();
        LLVMFuzzerTestOneInput(bytes.data(), bytes.size());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        if (seconds > MOST_SECONDS) {
            std::fprintf(stderr, "%s took %.1f s, more than %.0f\n", input.c_str(), seconds, MOST_SECONDS);
            return 1;
        }
        if (const long megabytes = peakMegabytes(); megabytes > MOST_MEGABYTES) {
            std::fprintf(stderr, "%s took the program to %ld MB, more than %ld\n", input.c_str(), megabytes,
                         MOST_MEGABYTES);
            return 1;
        }
        std::printf("%s: %.3f s, %ld MB at most so far\n", input.c_str(), seconds, peakMegabytes());
    }
    return 0;
}
