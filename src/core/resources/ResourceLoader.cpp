/*
 * Turns a list of entries into request addresses, queues those not loaded yet in the asset store,
 * and parses what needs parsing once the queue has finished. Symbol files come first, then
 * particle effects, then skeletal sets, and only after them is the job reported as complete. The
 * parse helpers signal a missing or damaged file by throwing FormatError, which parseEach logs
 * before it goes on with the next name.
 */
#include "core/resources/ResourceLoader.h"

#include "core/log/Log.h"
#include "core/resources/ResourceManager.h"
#include "core/resources/Resources.h"
#include "core/resources/ResourcesList.h"
#include "core/util/Utils.h"
#include "engine/base/Amf3.h"
#include "engine/base/Digest.h"
#include "engine/base/Text.h"
#include "engine/display/assets/AssetFetch.h"

namespace rollgrave::core {
namespace {

/// Has `parse` take up each named asset; one that is missing or damaged does not stop the others.
void parseEach(const std::vector<std::string>& names, void (*parse)(Resources&, const std::string&)) {
    for (const std::string& name : names) {
        try {
            parse(Resources::require(), name);
        } catch (const FormatError& error) {
            logE(fmt::format("Skipped {}: {}", name, error.what()));
        }
    }
}

const Bytes& loadedBytes(const AssetManager& assets, const std::string& name) {
    const Bytes* bytes = assets.getByteArray(name);
    if (!bytes) {
        throw FormatError("its file did not arrive");
    }
    return *bytes;
}

void parseSymbolFile(Resources& resources, const std::string& name) {
    resources.addSymbols(loadedBytes(resources.getAssetManager(), name));
}

void parseParticleEffects(Resources& resources, const std::string& name) {
    AssetManager& assets = resources.getAssetManager();
    const XmlElement* effects = assets.getXml(name);
    if (!effects) {
        throw FormatError("its file did not arrive");
    }
    // The effects are filed under their own names here, so the list itself can be dropped
    // afterwards. The pointer to it is dead after the removal.
    resources.addParticleEffects(*effects);
    assets.removeXml(name);
}

// A set named "hero" takes its atlas description and its picture from "hero_texture", and its
// skeleton from "hero", either as a decoded object or as AMF3 bytes. The raw skeleton is removed
// once the factory has parsed it.
void parseSkeletalSet(Resources& resources, const std::string& name) {
    AssetManager& assets = resources.getAssetManager();
    const Value* atlas = assets.getObject(name + "_texture");
    const TexturePtr texture = assets.getTexture(name + "_texture");
    if (!atlas || !texture) {
        throw FormatError("its atlas did not arrive");
    }
    const Value* skeleton = assets.getObject(name);
    resources.getFactory().parseTextureAtlasData(*atlas, texture);
    resources.getFactory().parseSkeletonData(skeleton ? *skeleton : decodeAmf3(loadedBytes(assets, name)));
    assets.removeObject(name);
    assets.removeByteArray(name);
}

} // namespace

// Fills urls_ in step with partsRelative_, so that one index serves both; load relies on this. The
// hash takes in the urls alone, which is why a job with other versions or asset names still counts
// as equal.
ResourceLoader::ResourceLoader(ResourceEntries partsRelative, Options options)
    : partsRelative_(std::move(partsRelative)), options_(std::move(options)) {
    std::string identity;
    for (const ResourceEntry& entry : partsRelative_) {
        identity += entry.url;
        const std::string base = options_.absolutePath ? entry.url : ResourceManager::getAsset(entry.url);
        urls_.push_back(fmt::format("{}?v={}?name={}", base, entry.v, entry.name.value_or(Utils::getFileName(base))));
    }
    hash_ = md5Hex(identity);
}

void ResourceLoader::load(const ResourceManager& manager, const Callback& onDone) const {
    AssetManager& assets = Resources::require().getAssetManager();
    std::vector<std::string> symbolFiles;
    std::vector<std::string> effectFiles;
    for (std::size_t index = 0; index < urls_.size(); ++index) {
        if (const ResourceEntry& entry = partsRelative_[index]; !manager.isPartLoaded(entry.url)) {
            const std::string name = entry.name.value_or(assetNameOf(urls_[index]));
            assets.enqueue(urls_[index], name);
            // The effects test looks at the entry's own url, because the request address has the
            // version and name appended and would not end in the file name.
            if (contains(urls_[index], "_symbols")) {
                symbolFiles.push_back(name);
            } else if (entry.url.ends_with(ResourcesList::PARTICLE_EFFECTS)) {
                effectFiles.push_back(name);
            }
        }
    }
    // Copies both callbacks instead of using the job, since onDone removes the job from the
    // manager's queue and so destroys it. The files already count as loaded when onLoad runs.
    const auto complete = [onDone, onLoad = options_.onLoad] {
        onDone();
        if (onLoad) {
            onLoad();
        }
    };
    // With nothing queued, for instance when all files were loaded before, the job completes
    // inside this call and parses nothing. No member may be touched after complete.
    if (assets.numQueuedAssets() == 0) {
        complete();
        return;
    }
    // The options are captured by value because onProgress is still called with the last share
    // after complete has destroyed the job.
    assets.loadQueue([complete, symbolFiles, effectFiles, options = options_](double share) {
        if (share >= 1) {
            parseEach(symbolFiles, parseSymbolFile);
            parseEach(effectFiles, parseParticleEffects);
            parseEach(options.animNames, parseSkeletalSet);
            complete();
        }
        if (options.onProgress) {
            options.onProgress(share);
        }
    });
}

} // namespace rollgrave::core
