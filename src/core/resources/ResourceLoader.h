#pragma once

#include "core/resources/ResourceEntry.h"
#include "engine/runtime/Callback.h"

namespace rollgrave::core {

class ResourceManager;

/// One job for the `ResourceManager`: loads files into the store, then registers their symbols and skeletal sets.
/// What is missing or damaged is logged and left out; the job always completes.
class ResourceLoader {
public:
    struct Options {
        /// Gets the loaded share; its last call, with 1, comes after `onLoad`. Never called when nothing is to load.
        std::function<void(double)> onProgress;
        Callback onLoad;
        std::vector<std::string> animNames; ///< The skeletal sets among the files.
        bool absolutePath = false;          ///< The urls already begin with the resource base.
    };

    ResourceLoader(ResourceEntries partsRelative, Options options);

    const ResourceEntries& getPartsRelative() const { return partsRelative_; }
    /// The addresses that are requested, in the order of the entries.
    const std::vector<std::string>& getPartsUrls() const { return urls_; }
    /// Whether both name the same urls in the same order, whatever their versions.
    bool isEqual(const ResourceLoader& other) const { return hash_ == other.hash_; }

private:
    friend class ResourceManager;

    /// `onDone` runs just before the job's own `onLoad`, and may destroy the job.
    void load(const ResourceManager& manager, const Callback& onDone) const;

    ResourceEntries partsRelative_;
    Options options_;
    std::vector<std::string> urls_;
    std::string hash_;
};

} // namespace rollgrave::core
