/*
 * Keeps one pack per id in a registry of the run and loads its files through the resource manager.
 * The end of loading is announced on the game's event bus, where the waiting callers of load
 * listen for it.
 */
#include "core/resources/ResourcePack.h"

#include "core/Game.h"
#include "core/resources/ResourceManager.h"
#include "engine/runtime/Runtime.h"

namespace rollgrave::core {
namespace {

using PackPtr = std::shared_ptr<ResourcePack>;
using PackRegistry = std::map<std::string, PackPtr>;

} // namespace

ResourcePack::ResourcePack(std::string id, ResourceEntries resources, std::vector<std::string> animNames)
    : id_(std::move(id)), resources_(std::move(resources)), animNames_(std::move(animNames)),
      state_(resources_.empty() ? State::Loaded : State::NotLoaded) {}

PackPtr ResourcePack::of(const std::string& id, ResourceEntries resources, std::vector<std::string> animNames) {
    PackPtr& pack = runState<PackRegistry>()[id];
    if (!pack) {
        // The constructor is private, which rules out std::make_shared.
        pack.reset(new ResourcePack(id, std::move(resources), std::move(animNames)));
    }
    return pack;
}

PackPtr ResourcePack::getById(const std::string& id) {
    const auto found = runState<PackRegistry>().find(id);
    return found != runState<PackRegistry>().end() ? found->second : nullptr;
}

void ResourcePack::load(Callback callback) {
    if (isLoaded()) {
        if (callback) {
            callback();
        }
        return;
    }
    // Listening starts before the job is queued, because a job with nothing to load may announce
    // its end during that very call. The handle is shared so that the listener can cancel itself.
    const auto listener = std::make_shared<Handle>();
    *listener = scope_.listen(Game::getInstance(), EVENT_LOADED, [this, listener, callback](Event& event) {
        // By id, because the job of a pack that was freed while loading also serves its successor.
        if (const auto pack = event.payload<PackPtr>(); pack && pack->id_ == id_) {
            listener->cancel();
            state_ = State::Loaded;
            // The state is now Loaded, so this call only runs the callback.
            load(callback);
        }
    });
    // Only the call that finds NotLoaded queues the job; calls made during loading just add a
    // listener.
    if (std::exchange(state_, State::Loading) == State::NotLoaded) {
        const auto announce = [pack = shared_from_this()] {
            Game::getInstance().dispatchEvent(UserDataEvent(EVENT_LOADED, pack));
        };
        Game::getResourceManager().load(ResourceLoader(resources_, {.onLoad = announce, .animNames = animNames_}));
    }
}

void ResourcePack::free() {
    // A pack already taken out of the registry must not unload the files of its successor. The
    // local pointer also keeps this pack alive through the erase.
    if (const PackPtr registered = getById(id_); registered.get() == this) {
        Game::getResourceManager().unload(resources_);
        state_ = State::NotLoaded;
        runState<PackRegistry>().erase(id_);
    }
}

} // namespace rollgrave::core
