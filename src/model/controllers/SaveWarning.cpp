#include "model/controllers/SaveWarning.h"

#include "core/Game.h"
#include "core/log/Log.h"
#include "core/text/Localization.h"
#include "engine/runtime/Runtime.h"
#include "model/ports/Windows.h"

#include <set>

namespace rollgrave::model {
namespace {

struct WriteTrouble {
    std::set<std::string, std::less<>> failingFiles;
};

void tell() {
    Windows::get().showMessage(core::tr("attention"), core::tr("progress_not_saved"));
}

} // namespace

void SaveWarning::noteWrite(std::string_view file, bool written) {
    std::set<std::string, std::less<>>& failing = runState<WriteTrouble>().failingFiles;
    if (written) {
        if (const auto found = failing.find(file); found != failing.end()) {
            failing.erase(found);
            // plain: a write that failed before has come through
            core::log(fmt::format("{} is written again", file));
        }
        return;
    }
    if (failing.contains(file)) {
        return;
    }
    core::logE(fmt::format("progress cannot be saved: {} was not written", file));
    // One window for all the files that fail together.
    if (failing.emplace(file), failing.size() == 1) {
        // Before the game has loaded there are no windows; a failure that is over by then has cost nothing.
        core::Game::whenLoaded().then([] {
            if (isFailing()) {
                tell();
            }
        });
    }
}

bool SaveWarning::isFailing() {
    return !runState<WriteTrouble>().failingFiles.empty();
}

void SaveWarning::noteRefusal() {
    tell();
}

} // namespace rollgrave::model
