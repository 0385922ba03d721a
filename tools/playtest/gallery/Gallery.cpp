#include "playtest/gallery/Gallery.h"

#include "core/Game.h"
#include "engine/base/Text.h"
#include "engine/display/Stage.h"
#include "model/tables/StaticData.h"
#include "playtest/PlayerSetup.h"
#include "playtest/Probe.h"
#include "playtest/gallery/TextFit.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <fmt/format.h>
#include <fstream>

namespace rollgrave::playtest {

namespace {

/// Long enough for entrances to end and for delayed buttons to fade in.
constexpr double POSING_SECONDS = 3.5;

/// Stage px of the tablet's screen held upright, across and down.
constexpr int TABLET_SHORT_SIDE = 1536;
constexpr int TABLET_LONG_SIDE = 2048;
/// What is pictured on the tablet as well: its own layouts of the map, a common level, a boss, a bonus level and a few
/// windows.
constexpr std::array TABLET_VIEWS{"map-1",         "level-1",         "field-boss-1",  "panels-bonus",
                                  "panels-volley", "GameEnterWindow", "GameWinWindow", "BankWindow"};

/// Writes the boxes that the windows draw each text in, or adds a failure where those packed for the language differ.
void compareTextBoxes(const TextBoxes& boxes, const std::string& file, std::vector<std::string>& failures) {
    const Value found = boxes.table();
    const std::string& language = boxes.language();
    if (!file.empty()) {
        std::ofstream out(file, std::ios::binary);
        out << TextBoxes::toSource(found);
        if (!out.flush()) {
            failures.push_back(fmt::format("cannot write {}", file));
        }
        return;
    }
    if (const std::vector<std::string> keys = TextBoxes::differences(boxes.packed(), found); !keys.empty()) {
        constexpr std::size_t NAMED = 8;
        const std::vector<std::string> named(keys.begin(), keys.begin() + std::min(keys.size(), NAMED));
        failures.push_back(
            fmt::format("the windows draw the texts of {} keys, such as '{}', in other boxes than "
                        "the language update's check measures them in; write them again with "
                        "`playtest --check-texts --lang {} --write-text-boxes content/texts/boxes/{}.json`",
                        keys.size(), join(named, "', '"), language, language));
    }
}

} // namespace

int areaBossLevel(int area) {
    const model::Area* found = core::Game::getStaticData().getAreas().getById(area);
    if (!found || !found->getBoss()) {
        throw Failure(fmt::format("the design has no boss that closes area {}", area));
    }
    return found->getBoss()->getBossLevel();
}

int firstBonusLevel() {
    const std::vector<model::BonusLevel>& bonuses = core::Game::getStaticData().getBonusLevels().getAll();
    if (bonuses.empty()) {
        throw Failure("the design has no bonus level");
    }
    return bonuses.front().getId();
}

Gallery::Gallery() {
    addScreens(*this);
    addFieldSights(*this);
    addSandboxScreens(*this);
    addLevelWindows(*this);
    addResultWindows(*this);
    addShopWindows(*this);
    addTesterScreens(*this);
    addTabletViews();
}

void Gallery::addTabletViews() {
    for (const std::string_view name : TABLET_VIEWS) {
        const auto found = std::ranges::find(exhibits_, name, &Exhibit::name);
        if (found == exhibits_.end()) {
            throw std::logic_error(fmt::format("the gallery has no picture \"{}\" to draw on the tablet", name));
        }
        Exhibit copy = *found;
        copy.name = fmt::format("tablet-{}", name);
        copy.tablet = true;
        exhibits_.push_back(std::move(copy));
    }
}

void Gallery::addMoment(std::string name, Staging staging, int level) {
    exhibits_.push_back({std::move(name), std::move(staging), level});
}

void Gallery::addScreen(std::string name, Staging staging, int level) {
    const auto stageAndPose = [staging = std::move(staging)](Session& session) {
        staging(session);
        session.wait(POSING_SECONDS);
    };
    addMoment(std::move(name), stageAndPose, level);
}

void Gallery::addWindow(std::string name, Staging staging, int level) {
    const auto openWindow = [className = split(name, "-").front(), staging = std::move(staging)](Session& session) {
        staging(session);
        session.waitUntil(className, [&] { return topWindowName() == className; });
    };
    addScreen(std::move(name), openWindow, level);
    exhibits_.back().window = true;
}

std::vector<std::string> Gallery::names() const {
    std::vector<std::string> names;
    for (const Exhibit& exhibit : exhibits_) {
        names.push_back(exhibit.name);
    }
    return names;
}

Session::Options Gallery::optionsFor(const Session::Options& options, const Exhibit& exhibit) {
    Session::Options chosen = options;
    if (exhibit.tablet) {
        chosen.screenWidth = TABLET_SHORT_SIDE;
        chosen.screenHeight = TABLET_LONG_SIDE;
    }
    return chosen;
}

void Gallery::checkTexts(const Session::Options& options, const Exhibit& exhibit, TextBoxes& boxes) {
    // Each run of the game that the staging starts traces its texts.
    Session session(optionsFor(options, exhibit), [&boxes] { boxes.traceTranslations(); });
    giveLevel(session, exhibit.level);
    closeAllWindows(session);
    exhibit.staging(session);
    std::vector<std::string> spills;
    for (const std::string_view way : {"upright", "turned"}) {
        if (way == "turned") {
            session.rotate();
            session.wait(POSING_SECONDS);
        }
        // The whole stage, for the texts of the screen that the window hides as well.
        boxes.note(core::Game::getStage());
        if (const DisplayObjectPtr window = topWindowNode()) {
            for (const std::string& spill : spilledTexts(*window)) {
                spills.push_back(fmt::format("{}: {}", way, spill));
            }
        }
    }
    if (!spills.empty()) {
        throw Failure(join(spills, "; "));
    }
}

void Gallery::draw(const Session::Options& options, const Request& request) const {
    if (!request.checkTexts) {
        std::filesystem::create_directories(request.folder);
    }
    std::vector<std::string> failures;
    TextBoxes boxes;
    for (const Exhibit& exhibit : exhibits_) {
        if (!contains(exhibit.name, request.filter)) {
            continue;
        }
        if (request.checkTexts && !exhibit.window) {
            continue;
        }
        try {
            if (request.checkTexts) {
                checkTexts(options, exhibit, boxes);
                continue;
            }
            Session session(optionsFor(options, exhibit));
            giveLevel(session, exhibit.level);
            closeAllWindows(session);
            // Turned before it is staged, so that a sight is posed turned just as it is upright; a staging that
            // starts the game again brings it back upright, and it is turned after it then.
            const auto isUpright = [] { return core::Game::width() < core::Game::height(); };
            if (request.turned) {
                session.rotate();
            }
            exhibit.staging(session);
            if (request.turned && isUpright()) {
                session.rotate();
                session.wait(POSING_SECONDS);
            }
            session.saveScreenshot(fmt::format("{}/{}.png", request.folder, exhibit.name), request.scale);
        } catch (const std::exception& error) {
            failures.push_back(fmt::format("{}: {}", exhibit.name, error.what()));
        }
    }
    if (request.checkTexts && request.filter.empty()) {
        compareTextBoxes(boxes, request.textBoxesFile, failures);
    }
    if (!failures.empty()) {
        throw Failure(join(failures, "\n"));
    }
}

} // namespace rollgrave::playtest
