/*
 * Loads what the game needs as a chain of promise steps, from the social connection to the player.
 * runStep starts a step and goes on to the next when its promise resolves; a rejection ends the
 * chain and tells the preloader. Steps hand results on through members: the design update begun in
 * loadResources is awaited in getAllData, and the profile from loadSocialProfile is given to the
 * user in acceptUser. Callbacks are guarded by scope_, which start clears before it begins again
 * from the first step.
 */
#include "app/loading/DataLoaderMobile.h"

#include "app/loading/ServerConnection.h"
#include "core/Game.h"
#include "core/data/FileLoader.h"
#include "core/log/Log.h"
#include "core/ports/DataFilePort.h"
#include "core/ports/MobilePort.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/Resources.h"
#include "core/resources/ResourcesList.h"
#include "core/settings/MobileSettings.h"
#include "core/settings/Settings.h"
#include "core/text/Localization.h"
#include "engine/animation/tween/Tween.h"
#include "engine/base/Json.h"
#include "engine/base/Text.h"
#include "model/protocol/AMF.h"
#include "model/protocol/Queries.h"
#include "model/user/UserData.h"
#include "social/Social.h"
#include "social/adapter/actions/GeneralActions.h"
#include "social/adapter/actions/MobileActions.h"

namespace rollgrave::app {
namespace {

using core::Game;
using social::Social;
namespace ResourcesList = core::ResourcesList;

constexpr int RESOURCES_DONE_PERCENT = 80;
constexpr double LONGEST_UPDATE_WAIT_SECONDS = 3;
constexpr double FINAL_PROGRESS_SECONDS = 0.1;

// Merges the lists in the order given, then applies the versions once to the whole.
core::ResourceEntries joined(std::initializer_list<core::ResourceEntries> lists) {
    core::ResourceEntries entries;
    for (const core::ResourceEntries& list : lists) {
        entries.insert(entries.end(), list.begin(), list.end());
    }
    return ResourcesList::applyVersions(std::move(entries));
}

// An object with an "error" member is a refusal by the server, not a table, although it is a
// container too.
bool isTable(const Value& answer) {
    return answer.isContainer() && !answer.has("error");
}

bool acceptDesignData(const Value& data) {
    // A stored copy has been judged when it was taken, the shipped one once for the build. Asked of every answer, so
    // that the table handed out is never taken for one that comes later.
    const bool judged = core::FileLoader::getInstance().wasJudged(core::FileLoader::DATA_FILE, data);
    if (!isTable(data)) {
        return false;
    }
    // Both refusals come before the first change of settings or static data, so a rejected design
    // leaves those as they were.
    if (const std::string problem =
            judged ? "" : core::DataFilePort::get().problemInTable(core::FileLoader::DATA_FILE, data);
        !problem.empty()) {
        core::logE("the design cannot be played: " + problem);
        return false;
    }
    core::Settings::init(data["sett"]);
    // A reference to the setting itself, taken after Settings::init, so the change to plain http
    // for local builds lasts beyond this function.
    std::string& partsUrl = core::Settings::get().PARTS_URL;
    if (core::BUILD_LOCAL()) {
        partsUrl = replaceFirst(partsUrl, "https", "http");
    }
    Game::initStaticData(data);
    core::log("partsurl = " + data["partsurl"].toText());
    core::log("settings parts url = " + partsUrl);
    Game::initResourceManager(joined({ResourcesList::all(), ResourcesList::sounds()}));
    return true;
}

} // namespace

void DataLoaderMobile::start() {
    // Drops the callbacks of an earlier attempt, which could otherwise advance a second chain
    // beside the new one.
    scope_.clear();
    onProgress(0);
    runStep(0);
}

void DataLoaderMobile::runStep(std::size_t index) {
    struct Step {
        std::string_view name;
        Promise (DataLoaderMobile::*run)();
    };
    // Static, because the rejection callback below keeps a reference to its step after runStep has
    // returned. The order matters: later steps use what earlier ones leave in members and
    // settings.
    static constexpr std::array STEPS{
        Step{"loadSocial", &DataLoaderMobile::loadSocial},
        Step{"getBackendServer", &DataLoaderMobile::getBackendServer},
        Step{"loadSocialProfile", &DataLoaderMobile::loadSocialProfile},
        Step{"loadResources", &DataLoaderMobile::loadResources},
        Step{"getAllData", &DataLoaderMobile::getAllData},
        Step{"getLang", &DataLoaderMobile::getLang},
        Step{"getLevels", &DataLoaderMobile::getLevels},
        Step{"getUserFromServer", &DataLoaderMobile::getUserFromServer},
        Step{"onCompleteLoad", &DataLoaderMobile::onCompleteLoad},
    };
    // With nine steps, indexes 0 to 8 run a step and index 9 reports completion.
    if (index == STEPS.size()) {
        onComplete();
        return;
    }
    const Step& step = STEPS[index];
    core::log(fmt::format("[DLM] {}", step.name));
    (this->*step.run)().then(scope_.guard([this, index] { runStep(index + 1); }),
                             scope_.guard([this, &step] { fail(step.name); }));
}

void DataLoaderMobile::fail(std::string_view step) {
    core::logE(fmt::format("[DLM] ERROR {}", step));
    if (const auto screen = preloader()) {
        screen->onLoadFailed();
    }
}

// Turns a query with a callback into a promise that resolves only if `accept` returns true. The
// query is a plain function pointer, so lambdas passed here cannot capture and must look up their
// arguments, such as the locale, when called.
Promise DataLoaderMobile::ask(void (*query)(std::function<void(const Value&)>),
                              std::function<bool(const Value&)> accept) {
    const Deferred accepted;
    query(scope_.guard([accepted, accept = std::move(accept)](const Value& answer) {
        // Counts unless the answer is taken: so also when `accept` throws.
        Scope attempt;
        attempt.defer([&accepted] { accepted.reject(); });
        if (accept(answer)) {
            accepted.resolve();
        }
    }));
    return accepted.promise();
}

Promise DataLoaderMobile::loadSocial() {
    // A provider that is already there means an earlier attempt connected, so a restart skips the
    // connection and its progress.
    if (Social::provider()) {
        return Promise::resolved();
    }
    core::FileLoader::init("swf/");
    if (const auto screen = preloader()) {
        screen->updateServer(core::MobileSettings::getFBMobileAppUrl());
    }
    return connectToServer().then(scope_.guard([this] { incProgress(); }));
}

Promise DataLoaderMobile::getBackendServer() {
    const auto query = [](model::AnswerCallback onAnswer) {
        model::Queries::getBackendServer(Game::getBuildSettings().isLocalParts(), std::move(onAnswer));
    };
    return ask(query, [this](const Value&) {
        incProgress();
        return true;
    });
}

Promise DataLoaderMobile::loadSocialProfile() {
    const Deferred loaded;
    requestProfile(loaded);
    return loaded.promise().then(scope_.guard([this] {
        // The port gets a null pointer when the answer held no profile; otherwise the pointer
        // leads into profile_ and is good only until that is assigned again.
        core::MobilePort::get().onUserInfoLoaded(profile_ ? &*profile_ : nullptr);
        if (const auto screen = preloader()) {
            screen->refreshUid();
        }
        incProgress();
    }));
}

// An error does not reject `loaded`: it logs the player out and, once that is done, asks again one
// frame later, with no limit on the tries. The step therefore waits for an answer instead of
// failing.
void DataLoaderMobile::requestProfile(const Deferred& loaded) {
    const auto keep = [this, loaded](const social::SocialResult& result) {
        profile_ = result.profile();
        loaded.resolve();
    };
    const auto retry = [this, loaded] { scope_.delayedFrames(1, [this, loaded] { requestProfile(loaded); }); };
    const auto logOut = [this, retry](const social::SocialError& error) {
        core::logE(error.object["error"]);
        Social::request(social::Logout(), scope_.guard(retry));
    };
    Social::request(social::UserInfo(), scope_.guard(keep), scope_.guard(logOut));
}

Promise DataLoaderMobile::loadResources() {
    // Begun before the resources so that both load side by side; getAllData waits for it later.
    dataUpdate_ = core::FileLoader::getInstance().loadDataUpdate();
    core::ResourceManager& manager = Game::initResourceManager(
        joined({ResourcesList::all(), ResourcesList::sounds(), ResourcesList::commonSounds()}));
    // On a restart the update and the resource manager are renewed above, but the assets are not
    // loaded a second time.
    if (resourcesLoaded_) {
        return Promise::resolved();
    }
    core::Resources::require().getAssetManager().setGenerateHitMask(false);
    const auto showShare = [this, first = getProgress()](double share) {
        // Maps the loader's share onto the stretch from the current progress to 80: from 10, a
        // share of 0.5 shows 10 + 35 = 45. The max keeps the bar from running backwards if it
        // already stands above 80.
        onProgress(first + static_cast<int>(share * std::max(0, RESOURCES_DONE_PERCENT - first)));
    };
    const Deferred loaded;
    manager.load(core::ResourceLoader(manager.getNeedToLoadAssets(), {.onProgress = scope_.guard(showShare),
                                                                      .onLoad = loaded.resolver(),
                                                                      .animNames = ResourcesList::anims(),
                                                                      .absolutePath = true}));
    return loaded.promise().then(scope_.guard([this] { resourcesLoaded_ = true; }));
}

Promise DataLoaderMobile::getAllData() {
    const Deferred loaded;
    // The three seconds count from this step, not from the start of the update, so a slow update
    // delays the start by no more than that after the resources are in. The design is then asked
    // for either way.
    Promise::any({dataUpdate_, Promise::delay(LONGEST_UPDATE_WAIT_SECONDS)}).then(scope_.guard([this, loaded] {
        loaded.follow(ask(model::Queries::getData, acceptDesignData));
    }));
    return loaded.promise();
}

Promise DataLoaderMobile::getLang() {
    const auto query = [](model::AnswerCallback onAnswer) {
        model::Queries::getLang(core::Settings::get().LOCALE, std::move(onAnswer));
    };
    return ask(query, [](const Value& table) {
        core::Localization::init(table);
        return true;
    });
}

Promise DataLoaderMobile::getLevels() {
    // The device's server answers with the table's bytes, which are read a level at a time; another server may
    // answer with the table itself.
    return ask(model::Queries::getLevels, [](const Value& levels) {
        // Bytes are let through unexamined here; if they are malformed, the FormatError caught
        // below fails the step.
        if (!levels.isBytes() && !isTable(levels)) {
            return false;
        }
        try {
            // The right side is evaluated before the assignment, so a table that fails to parse
            // leaves the previous levels in place.
            Game::levels() = levels.isBytes() ? core::FileLoader::getInstance().levelsOf(levels.bytes())
                                              : core::LevelRecords::fromValue(levels);
        } catch (const FormatError& error) {
            core::logE(fmt::format("the level table cannot be read: {}", error.what()));
            return false;
        }
        return true;
    });
}

Promise DataLoaderMobile::getUserFromServer() {
    core::log("start get user from server");
    return ask(model::Queries::getUserData, [this](const Value& answer) {
        // Declared outside the call so that it outlives acceptUser, as the value read in place may
        // refer to it.
        Value kept;
        return acceptUser(model::AMF::readInPlace(answer, kept, false));
    });
}

bool DataLoaderMobile::acceptUser(const Value& answer) {
    if (answer["error"].truthy()) {
        core::logE("User data init ERROR ", toJson(answer));
        return false;
    }
    // A player without a social profile gets an empty one. The user must exist before saveUserName
    // is sent.
    Game::initUser(answer).setSocialProfile(profile_.value_or(social::Profile()));
    incProgress();
    core::log("User data inited");
    model::Queries::saveUserName();
    return true;
}

Promise DataLoaderMobile::onCompleteLoad() {
    const Deferred shown;
    // Runs the bar from wherever it stands to 100 in a tenth of a second; the step resolves when
    // the tween ends, so onComplete follows the full bar. Fractions are cut off, so 99.9 still
    // shows 99.
    tweenValue(scope_, getProgress(), 100, FINAL_PROGRESS_SECONDS, [this](double percent) {
        onProgress(static_cast<int>(percent));
    }).onComplete(shown.resolver());
    return shown.promise();
}

Promise DataLoaderMobile::loadFriends() {
    const Deferred loaded;
    // Both callbacks share the one promise: the first resolves it, the second rejects it.
    Game::initFriends(loaded.resolver(), [loaded] { loaded.reject(); });
    return loaded.promise();
}

} // namespace rollgrave::app
