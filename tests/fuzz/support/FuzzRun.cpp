#include "support/FuzzRun.h"

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>

namespace rollgrave::fuzz {

StillHost::StillHost() {
    std::string pattern = (std::filesystem::temp_directory_path() / "rollgrave-fuzz-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
        throw std::runtime_error("cannot make a temporary folder for the storage");
    }
    storage_ = pattern;
}

void StillHost::attach(Runtime& runtime) {
    // Nothing here may be lost to a crash, and not flushing makes each write far quicker.
    runtime.storage().setFlushing(false);
}

std::string StillHost::applicationFolder() const {
    if (const char* folder = std::getenv("ROLLGRAVE_APPLICATION_FOLDER")) {
        return folder;
    }
    return FUZZ_APPLICATION_FOLDER;
}

namespace {

StillHost& host() {
    // It lives to the end of the program, whose last input may still be running as static objects go; only its
    // storage folder is removed then.
    static StillHost* host = new StillHost();
    static const int removal = std::atexit([] {
        std::error_code ignored;
        std::filesystem::remove_all(host->storageFolder(), ignored);
    });
    (void)removal;
    return *host;
}

std::optional<Runtime>& current() {
    static auto* runtime = new std::optional<Runtime>();
    return *runtime;
}

} // namespace

Runtime& run() {
    return current() ? *current() : newRun();
}

Runtime& newRun() {
    endRun();
    return current().emplace(host());
}

void endRun() {
    if (current()) {
        current()->exit();
        current().reset();
    }
}

} // namespace rollgrave::fuzz
