/*
 * Runs loading jobs strictly one at a time from a queue and records the urls of finished ones, so
 * that later jobs skip them. The methods load, unlock and onJobDone all end in startNext, which
 * alone decides whether the front job may begin.
 */
#include "core/resources/ResourceManager.h"

#include "core/log/Log.h"
#include "core/resources/Resources.h"
#include "core/settings/Settings.h"
#include "core/util/Utils.h"
#include "engine/base/Text.h"

namespace rollgrave::core {

std::string ResourceManager::getAsset(std::string_view name) {
    return Settings::getResourceUrl(name);
}

void ResourceManager::load(ResourceLoader job) {
    // The running job is still in the queue, so it is compared too. A job equal to a finished one
    // is accepted.
    if (std::ranges::none_of(jobs_, [&](const ResourceLoader& other) { return other.isEqual(job); })) {
        jobs_.push_back(std::move(job));
        startNext();
    }
}

void ResourceManager::unlock() {
    locked_ = false;
    startNext();
}

void ResourceManager::unload(const ResourceEntries& entries) {
    Resources* resources = Resources::getInstance();
    if (!resources) {
        return;
    }
    AssetManager& assets = resources->getAssetManager();
    for (const ResourceEntry& entry : entries) {
        // An entry does not say what kind of asset it became, so its name is removed from each
        // store.
        const std::string name = Utils::getFileName(entry.name.value_or(entry.url));
        resources->getFactory().removeSkeletonData(name);
        resources->getFactory().removeTextureAtlasData(name);
        assets.removeByteArray(name);
        assets.removeObject(name);
        assets.removeSound(name);
        assets.removeTexture(name);
        assets.removeTextureAtlas(name);
        assets.removeXml(name);
        // Forgetting the url lets a later job request the file again.
        loadedUrls_.erase(entry.url);
    }
}

void ResourceManager::updateFromServer(const ResourceEntries& list) {
    log("partsUrl = " + Settings::get().PARTS_URL);
    all_ = Settings::getRealUrls(list);
}

ResourceEntries ResourceManager::getNeedToLoadAssets(int level) const {
    ResourceEntries needed = all_;
    // For level 5, an entry of level 5 stays and one of level 7 goes.
    std::erase_if(needed, [level](const ResourceEntry& entry) { return entry.level > level || entry.afterAll; });
    return needed;
}

void ResourceManager::startNext() {
    if (!locked_ && !running_ && !jobs_.empty()) {
        // Set before the call, because a job with nothing to load finishes inside it and onJobDone
        // clears the flag again. Set afterwards, it would stay true and block the queue.
        running_ = true;
        jobs_.front().load(*this, [this] { onJobDone(); });
    }
}

void ResourceManager::onJobDone() {
    log("loaded resource " + join(jobs_.front().getPartsUrls(), ","), fmt::format("queue size = {}", jobs_.size() - 1));
    for (const ResourceEntry& entry : jobs_.front().getPartsRelative()) {
        loadedUrls_.insert(entry.url);
    }
    // Destroys the finished job, so its urls have to be logged and recorded first.
    jobs_.pop_front();
    running_ = false;
    startNext();
}

} // namespace rollgrave::core
